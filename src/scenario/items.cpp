// Item records: composite fields, the carry, usability and equip rules, and the item editor's
// row operations with the renumbering of the items characters hold.
#include "scenario/items.hpp"

#include "scenario/tables.hpp"

namespace tavro {

namespace item_type {

int HandsUsed(int type) {
  switch (type) {
    case kWeapon:
    case kShield:
      return 1;
    case kLargeWeapon:
    case kLargeShield:
      return 2;
    default:
      return 0;
  }
}

}  // namespace item_type

namespace {

int ItemRow(int item) { return CheckedIndex(item, 0, kLastItem, "item"); }

constexpr ItemField kCriticalDigit17 = MakeField<ItemTag>(17, 4, 1);
constexpr ItemField kCriticalDigit18 = MakeField<ItemTag>(18, 4, 1);
constexpr ItemField kCarryItemDigits = MakeField<ItemTag>(26, 0, 4);
constexpr MonsterField kSpellBlockCell = MakeField<MonsterTag>(21, 2, 2);
constexpr MonsterField kCorrosionResistanceCell =
    MakeField<MonsterTag>(25, 0, 2, item::kComplementPercent);

ItemField ClassDigit(int class_slot) {
  CheckedIndex(class_slot, 0, kClassCount - 1, "class slot");
  return MakeField<ItemTag>(1 + class_slot / 5, 4 - class_slot % 5, 1);
}

ItemField KindFlag(int kind) {
  CheckedIndex(kind, 0, kMonsterKindCount - 1, "monster kind");
  if (kind == 13) return MakeField<ItemTag>(4, 4, 1);
  if (kind == 14) return MakeField<ItemTag>(14, 4, 1);
  return MakeField<ItemTag>(8 + (kind + 2) / 5, (12 - kind) % 5, 1);
}

}  // namespace

int ItemPrice(const ItemTable& items, int item) {
  return items.Get(item, item::kPriceHigh) * 10000 + items.Get(item, item::kPriceLow);
}

void SetItemPrice(ItemTable& items, int item, int price) {
  CheckedIndex(price, 0, 50000000, "item price");
  items.Set(item, item::kPriceHigh, price / 10000);
  items.Set(item, item::kPriceLow, price % 10000);
}

int CriticalHitFrequency(const ItemTable& items, int item) {
  const bool high = items.Get(item, kCriticalDigit17) != 0;
  const bool low = items.Get(item, kCriticalDigit18) != 0;
  if (!high) return low ? 1 : 2;
  return low ? 4 : 3;
}

void SetCriticalHitFrequency(ItemTable& items, int item, int code) {
  CheckedIndex(code, 1, 4, "critical-hit frequency");
  items.Set(item, kCriticalDigit17, code >= 3 ? 1 : 0);
  items.Set(item, kCriticalDigit18, code == 1 || code == 4 ? 1 : 0);
}

int LowestCriticalChance(int frequency_code) {
  static constexpr int kChance[] = {10, 30, 55, 95};
  return kChance[CheckedIndex(frequency_code, 1, 4, "critical-hit frequency") - 1];
}

bool ClassBarredFromItem(const ItemTable& items, int item, int class_slot) {
  return ClassEquipDigit(items, item, class_slot) == 1;
}

int ClassEquipDigit(const ItemTable& items, int item, int class_slot) {
  return items.Get(item, ClassDigit(class_slot));
}

void SetClassBarredFromItem(ItemTable& items, int item, int class_slot, bool barred) {
  items.Set(item, ClassDigit(class_slot), barred ? 1 : 0);
}

bool ProtectsAgainstKind(const ItemTable& items, int item, int kind) {
  return items.Get(item, KindFlag(kind)) != 0;
}

void SetProtectsAgainstKind(ItemTable& items, int item, int kind, bool on) {
  items.Set(item, KindFlag(kind), on ? 1 : 0);
}

bool WorksWhenCarried(const ItemTable& items, int item, CarryEffect effect) {
  const int bit = static_cast<int>(effect);
  const bool set = (items.Get(item, item::kCarryEffects) >> bit & 1) != 0;
  return set != CarryBitInverted(effect);
}

// Inverted so that a blank item keeps its spell resistance and its hit-point change working
// while carried.
bool CarryBitInverted(CarryEffect effect) {
  return effect == CarryEffect::kSpellResist || effect == CarryEffect::kHitPointsPerStep;
}

int ItemSpellBlock(const ScenarioTables& tables, int item) {
  if (ItemRow(item) == 0) return 0;
  return tables.monsters.Get(item - 1, kSpellBlockCell);
}

void SetItemSpellBlock(ScenarioTables& tables, int item, int spell) {
  CheckedIndex(item, 1, kLastItem, "item");
  tables.monsters.Set(item - 1, kSpellBlockCell, spell);
}

int ItemCorrosionResistance(const ScenarioTables& tables, int item) {
  if (ItemRow(item) == 0) return 0;
  return tables.monsters.Get(item - 1, kCorrosionResistanceCell);
}

void SetItemCorrosionResistance(ScenarioTables& tables, int item, int chance) {
  CheckedIndex(item, 1, kLastItem, "item");
  tables.monsters.Set(item - 1, kCorrosionResistanceCell, chance);
}

bool AlignmentBarred(int restriction, int alignment) {
  // Alignments 1 good, 2 neutral, 3 evil: bit a of each code marks a barred alignment. The
  // rule names the alignments each code bars, so a code outside 0-6, which only a hand-edited
  // file holds, bars nobody, as 0 does.
  static constexpr int kBarred[] = {0, 0b1100, 0b1010, 0b0110, 0b1000, 0b0010, 0b0100};
  if (restriction < 0 || restriction > 6 || alignment < 1 || alignment > 3) return false;
  return (kBarred[restriction] >> alignment & 1) != 0;
}

namespace {

// Race r is barred when INT(bits / 2^r) MOD 2 is 1. The race is a digit, -9 to 9: a negative
// one doubles the bits, which leaves an even number; a negative mask's odd quotients give -1.
bool RaceBarred(int race_bits, int race) {
  if (race < 0) return false;
  return (race_bits >> race) % 2 == 1;  // the shift of a negative mask is the floor
}

}  // namespace

bool ItemEffectWorks(const ScenarioTables& tables, Number slot_code, CarryEffect effect) {
  const int item = slot_code::Item(slot_code);
  if (slot_code::Held(slot_code) != 0) return true;
  if (tables.items.Get(item, item::kType) == item_type::kCarried) return true;
  return WorksWhenCarried(tables.items, item, effect);
}

bool ItemBreathReductionWorks(const ScenarioTables& tables, Number slot_code, CarryEffect effect) {
  if (slot_code::Held(slot_code) != 0) return true;
  return WorksWhenCarried(tables.items, slot_code::Item(slot_code), effect);
}

int RestrictionsBarring(const ScenarioTables& tables, int record, int item) {
  const SystemSettings& settings = tables.settings;
  const CharacterRecords& records = tables.characters;
  int barring = 0;
  if (settings.Get(setting::kAlignments) == 1 &&
      AlignmentBarred(tables.items.Get(item, item::kAlignmentRestriction),
                      records.Get(record, character_field::kAlignment))) {
    barring |= 1;
  }
  if (settings.Get(setting::kSexes) == 1) {
    // 1 male only bars sex 1; 2 female only bars sex 0; any other code bars nobody.
    const int limit = tables.items.Get(item, item::kSexRestriction);
    const int sex = records.Get(record, character_field::kSex);
    if ((limit == 1 && sex == 1) || (limit == 2 && sex == 0)) barring |= 2;
  }
  if (settings.Get(setting::kNoRaces) != 1 &&
      RaceBarred(tables.items.Get(item, item::kRaceEquipBits), records.Get(record, character_field::kRace))) {
    barring |= 4;
  }
  return barring;
}

int RestrictionsRefusing(const ScenarioTables& tables, int record, int item) {
  // EquipRestrictionOutcome: a set bit 0 refuses an alignment-barred wearer, while set bits
  // 1 and 2 curse sex- and race-barred wearers; the alignment bit reads the other way round.
  const int outcome = tables.items.Get(item, item::kEquipRestrictionOutcome);
  return RestrictionsBarring(tables, record, item) & (outcome ^ 0b110);
}

bool ItemUsable(const ScenarioTables& tables, int record, Number slot_code, CarryEffect effect) {
  return ItemEffectWorks(tables, slot_code, effect) &&
         RestrictionsBarring(tables, record, slot_code::Item(slot_code)) == 0;
}

EquipVerdict EquipRule(const ScenarioTables& tables, int record, int item, int free_hands) {
  ItemRow(item);
  const int type = tables.items.Get(item, item::kType);
  if (item == 0 || item == kBrokenItem || type == item_type::kCarried) return EquipVerdict::kRefused;
  const int class_slot = tables.characters.Get(record, character_field::kClass);
  if (ClassBarredFromItem(tables.items, item, class_slot)) return EquipVerdict::kRefused;
  if (item_type::HandsUsed(type) > free_hands) return EquipVerdict::kRefused;
  if (RestrictionsRefusing(tables, record, item) != 0) return EquipVerdict::kRefused;
  const int barring = RestrictionsBarring(tables, record, item);
  if (barring != 0 || tables.items.Get(item, item::kCursed) == 1) return EquipVerdict::kAllowedCursing;
  return EquipVerdict::kAllowed;
}

int FreeHands(const ScenarioTables& tables, int record) {
  const int race = tables.characters.Get(record, character_field::kRace);
  int hands = Hands(tables, race);
  const int slots = ItemSlotCount(tables.settings);
  for (int slot = 1; slot <= slots; ++slot) {
    const Number code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
    if (slot_code::Held(code) == 0) continue;
    hands -= item_type::HandsUsed(tables.items.Get(slot_code::Item(code), item::kType));
  }
  return hands < 0 ? 0 : hands;
}

bool CarriesShoesTermMarker(const ItemTable& items) {
  return DigitField(items.Cell(kShoesTermItem, item::kPriceLow.cell), 0, 3) == 120;
}

namespace {

void ClearItemData(ScenarioTables& tables, int item) {
  auto& row = tables.items.Row(item);
  for (int col = 0; col <= 25; ++col) row[static_cast<std::size_t>(col)] = 0;
  tables.items.Set(item, kCarryItemDigits, 0);
  tables.item_names.At(item, 0).clear();
  tables.item_names.At(item, 1).clear();
  tables.initial_shop_stock.Cell(item) = 0;
  tables.shop_stock.At(item) = 0;
  if (item >= 1) {
    SetItemSpellBlock(tables, item, 0);
    SetItemCorrosionResistance(tables, item, 100);
  }
}

// Moves the item of row from onto row to; column 26 digit 4 and columns 27-30 stay.
void MoveItemData(ScenarioTables& tables, int from, int to) {
  for (int col = 0; col <= 25; ++col) tables.items.Cell(to, col) = tables.items.Cell(from, col);
  tables.items.Set(to, kCarryItemDigits, tables.items.Get(from, kCarryItemDigits));
  tables.item_names.At(to, 0) = tables.item_names.At(from, 0);
  tables.item_names.At(to, 1) = tables.item_names.At(from, 1);
  tables.initial_shop_stock.Cell(to) = tables.initial_shop_stock.Cell(from);
  tables.shop_stock.At(to) = tables.shop_stock.At(from);
  SetItemSpellBlock(tables, to, ItemSpellBlock(tables, from));
  SetItemCorrosionResistance(tables, to, ItemCorrosionResistance(tables, from));
}

// Visits every used item slot of every record; the visitor returns the new item number of the
// slot, or -1 to remove the slot's item.
template <class Renumber>
void RenumberHeldItems(ScenarioTables& tables, Renumber renumber) {
  const int slots = ItemSlotCount(tables.settings);
  for (int record = 0; record < kCharacterCount; ++record) {
    for (int slot = 1; slot <= slots;) {
      Number& code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
      const int item = slot_code::Item(code);
      if (item == 0) {
        ++slot;
        continue;
      }
      const int renumbered = renumber(item);
      if (renumbered < 0) {
        RemoveItemFromSlot(tables, record, slot);
        continue;
      }
      code = slot_code::WithItem(code, renumbered);
      ++slot;
    }
  }
}

}  // namespace

void WriteBlankItem(ScenarioTables& tables, int item) {
  ItemRow(item);
  ClearItemData(tables, item);
  tables.items.Cell(item, 0) = 5008;
  tables.items.Cell(item, 5) = 50;
  tables.items.Cell(item, 6) = 5050;
  tables.items.Cell(item, 13) = 100;
}

void WriteBlankItemTable(ScenarioTables& tables) {
  for (int item = 0; item <= kLastItem; ++item) {
    WriteBlankItem(tables, item);
    // A new scenario also clears the cells that stay with the row index.
    for (int col = 26; col < ItemTable::kCols; ++col) tables.items.Cell(item, col) = 0;
  }
  tables.items.Cell(0, 0) = 5006;
  tables.item_names.At(kBrokenItem, 0) = "Broken Item";
  tables.item_names.At(kBrokenItem, 1) = "Broken Item";
}

void CopyItem(ScenarioTables& tables, int from, int to) {
  CheckedIndex(from, 1, kLastItem, "item to copy");
  CheckedIndex(to, 1, kLastItem, "item to copy onto");
  MoveItemData(tables, from, to);
  // What characters hold of the overwritten item is no longer what they equipped.
  for (int record = 0; record < kCharacterCount; ++record) {
    for (int slot = 1; slot <= ItemSlotCount(tables.settings); ++slot) {
      Number& code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
      if (slot_code::Item(code) == to) code = slot_code::WithHeld(code, slot_code::kCarried);
    }
  }
}

void DeleteItem(ScenarioTables& tables, int item) {
  CheckedIndex(item, 2, kLastItem, "item to delete");
  for (int row = item; row < kLastItem; ++row) MoveItemData(tables, row + 1, row);
  WriteBlankItem(tables, kLastItem);
  RenumberHeldItems(tables, [item](int held) {
    if (held == item) return -1;
    return held > item ? held - 1 : held;
  });
}

void InsertItem(ScenarioTables& tables, int item) {
  CheckedIndex(item, 2, kLastItem, "item to insert at");
  for (int row = kLastItem; row > item; --row) MoveItemData(tables, row - 1, row);
  WriteBlankItem(tables, item);
  // Item 360 falls off the table; a slot holding it would name row 361, so it is dropped.
  RenumberHeldItems(tables, [item](int held) {
    if (held == kLastItem) return -1;
    return held >= item ? held + 1 : held;
  });
}

}  // namespace tavro
