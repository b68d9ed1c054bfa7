// HYOJI2 and IHYJ: a character's items as the facilities' price list and as the sheet's rows,
// with the price and weight rules the shop, the temple and the battle values share.
#include "common/item_lists.hpp"

#include <cmath>
#include <string>

#include "common/combat_values.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kYellowText = 6;
constexpr int kBlack = 0;
constexpr int kCharmAbility = 7;
// Above this price the product with the percentage would not fit 32 bits.
constexpr std::int64_t kDivideFirstFrom = 20000000;

Number SlotCode(const ScenarioTables& tables, int record, int slot) {
  return tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
}

// Cursed items count as worn here, so they are starred in the lists and weighed by EquippedWeight.
bool Worn(Number code) {
  const int held = slot_code::Held(code);
  return held == slot_code::kEquipped || held == slot_code::kCursed;
}

bool ShowsTrueName(const ScenarioTables& tables, Number code) {
  return slot_code::Identified(code) || tables.settings.Get(setting::kItemUnidentifiedOff) == 1;
}

bool WeightsUsed(const ScenarioTables& tables) {
  return tables.settings.Get(setting::kItemWeight) == 1;
}

// Selling boxes only unworn, priced items that are identified or shown under the unidentified-off
// rule. Identifying boxes unidentified priced items, and uncursing boxes every entry. A mode value
// outside the three gets no box.
bool ListEntryTakesBox(const ScenarioTables& tables, ItemListMode mode, Number code) {
  const int price = ItemPrice(tables.items, slot_code::Item(code));
  switch (mode) {
    case ItemListMode::kSell:
      if (Worn(code) || price == 0) return false;
      return !(tables.settings.Get(setting::kItemUnidentifiedOff) == 0 &&
               !slot_code::Identified(code));
    case ItemListMode::kIdentify: return !slot_code::Identified(code) && price != 0;
    case ItemListMode::kUncurse: return true;
  }
  return false;
}

}  // namespace

// The modifier is (charm - r / 2) * 20 / r. With r = 18, a charm of 18 gives 10, a charm of 9
// gives 0 and a charm of 0 gives -10.
Number CharmPriceModifier(const ScenarioTables& tables, int record, Number reference_ability) {
  // The rule is off when the scenario's in-use cell for ability 7 is 0.
  if (tables.settings.Cell(setting::AbilityInUseField(kCharmAbility).cell) == 0) return 0;
  // A scenario whose reference ability is 0 would divide by it; it gets no modifier.
  if (reference_ability == 0) return 0;
  const Number charm = static_cast<Number>(StoredAbility(tables.characters, record, kCharmAbility));
  const Number r = reference_ability;
  return Checked(static_cast<double>(Checked(static_cast<double>(charm - r / 2) * 20)) / r);
}

int PricePercentage(const ScenarioTables& tables, ItemListMode mode, Number charm_modifier) {
  // Selling raises the rate by the modifier, while identifying and uncursing lower it. For
  // example, a rate of 50 with a modifier of 10 gives INT(55) when selling and INT(45) otherwise.
  if (mode == ItemListMode::kSell) {
    const Number rate = tables.settings.Cell(setting::kShopBuyPercent.cell);
    return ToInteger(Int(Checked(static_cast<double>(rate * (100 + charm_modifier))) / 100.0));
  }
  const int element = mode == ItemListMode::kIdentify ? setting::kIdentifyPercent.cell
                                                      : setting::kUncursePercent.cell;
  const Number rate = tables.settings.Cell(element);
  return ToInteger(Int(Checked(static_cast<double>(rate * (100 - charm_modifier))) / 100.0));
}

// Below 20,000,000 the amount is worked out in whole numbers, the product divided exactly.
// From there the price is divided first, in floating point, and the quotient
// and the product are single-precision steps, each rounded before INT takes its floor.
std::int64_t PriceAtPercentage(std::int64_t item_price, int percentage) {
  // For example, a price of 1234 at 55 gives 67870 / 100 = 678.7, floored to 678.
  if (item_price < kDivideFirstFrom) {
    return static_cast<std::int64_t>(
        std::floor(static_cast<double>(item_price * percentage) / 100.0));
  }
  const Number hundredth = Divide(static_cast<double>(item_price), 100);
  return static_cast<std::int64_t>(Int(Checked(static_cast<double>(hundredth) * percentage)));
}

std::int64_t ServiceAmount(const ScenarioTables& tables, ItemListMode mode, int record,
                           Number reference_ability, int item) {
  const Number charm = CharmPriceModifier(tables, record, reference_ability);
  return PriceAtPercentage(ItemPrice(tables.items, item), PricePercentage(tables, mode, charm));
}

int EquippedWeight(const ScenarioTables& tables, int record) {
  int weight = 0;
  const int slots = ItemSlotCount(tables.settings);
  for (int slot = 1; slot <= slots; ++slot) {
    const Number code = SlotCode(tables, record, slot);
    if (Worn(code)) weight += tables.items.Get(slot_code::Item(code), item::kWeight);
  }
  return weight;
}

void HYOJI2(Game& game) {
  auto& screen = game.screen();
  const ScenarioTables& tables = game.state.tables;
  const int record = ToInteger(game.control(ca::kCurrentCharacter));
  const auto mode = static_cast<ItemListMode>(ToInteger(game.control(ca::kPriceListMode)));

  // Clearing rows 3-22 and blacking the box column removes any text and boxes left by a previous
  // mode or a longer list.
  for (int row = 3; row <= 22; ++row) PrintBlanksAt(screen, 0, row, 80);
  screen.FillBox(216, 67, 374, 419, kBlack);
  screen.SetTextColour(kYellowText);

  const int slots = ItemSlotCount(tables.settings);
  int listed = 0;
  for (int k = 0; k < slots; ++k) {
    const Number code = SlotCode(tables, record, k + 1);
    const int item = slot_code::Item(code);
    if (item == 0) continue;
    ++listed;
    // The row and the box both follow the slot index, not the count listed, so an empty slot
    // leaves a gap and each box stays level with its text.
    const int row = 2 * k + 4;
    if (Worn(code)) {
      PrintAt(screen, 28, row, "*");
    }
    if (ListEntryTakesBox(tables, mode, code)) {
      DrawFramedBox(screen, 216, 36 * k + 67, 374, 36 * k + 95);
    }
    // Entries 1 to 9 show their digit, and every entry from the tenth on shows " A".
    PrintAt(screen, 24, row, listed < 10 ? PlainNumberText(listed) : std::string(" A"));
    // Column 0 of the item names is the true name and column 1 the name shown while unidentified.
    PrintAt(screen, 29, row, tables.item_names.At(item, ShowsTrueName(tables, code) ? 0 : 1));
    const std::int64_t price =
        ServiceAmount(tables, mode, record, game.control(ca::kReferenceAbility), item);
    PrintAt(screen, 47, row, NumberField(static_cast<double>(price), 9));
  }
  game.control(ca::kListedItemCount) = static_cast<Number>(listed);
}

void IHYJ(Game& game) {
  auto& screen = game.screen();
  const ScenarioTables& tables = game.state.tables;
  const int record = ToInteger(game.control(ca::kCurrentCharacter));

  PrintBlanksAt(screen, 0, 7, 80);
  PrintBlanksAt(screen, 0, 8, 80);
  screen.SetTextColour(kYellowText);

  const int slots = ItemSlotCount(tables.settings);
  // Ten slots use 16-column cells from column 0; any other count uses 18-column cells from column
  // 6.
  const int left = slots == 10 ? 0 : 6;
  const int pitch = slots == 10 ? 16 : 18;
  const double per_row = slots / 2.0;
  for (int k = 0; k < slots; ++k) {
    const Number code = SlotCode(tables, record, k + 1);
    if (code < 1) continue;
    const int item = slot_code::Item(code);
    // The first half of the slots goes on row 7 and the second on row 8. For example, with ten
    // slots, k = 7 gives row 7 + INT(1.4) = 8 and column 1 + 16 * (7 MOD 5) = 33.
    const int row = 7 + static_cast<int>(Int(2.0 * k / slots));
    const int column = left + 1 + pitch * Mod(k, per_row);
    screen.Locate(column, row);
    if (ShowsTrueName(tables, code)) {
      // Names are cut to two columns less than the cell, which leaves room for the "?" and for the
      // worn star at column - 1.
      screen.Print(CutName(tables.item_names.At(item, 0), pitch - 2));
    } else {
      screen.Print(CutName(tables.item_names.At(item, 1), pitch - 2) + "?");
    }
    if (Worn(code)) {
      PrintAt(screen, column - 1, row, "*");
    }
  }
  // Equipped weight and carrying capacity appear on row 6 only when the item-weight setting is 1.
  if (WeightsUsed(tables)) {
    const auto& terms = game.state.terms;
    screen.Locate(17, 6);
    screen.Print(terms[term::kEquip] + terms[term::kItem] + "重量  " +
                 PlainNumberText(EquippedWeight(tables, record)) + "    " + terms[term::kEquip] +
                 "可能重量   " + PlainNumberText(CarryingCapacity(tables, record)));
  }
}

}  // namespace tavro
