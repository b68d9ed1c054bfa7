// The item services: selling and identification in the shop, uncursing in the temple.
#include "town/item_services.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/item_lists.hpp"
#include "common/party_upkeep.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "town/entry_chooser.hpp"
#include "town/town_parts.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace town_colour;

// The shop's back box in pixels; DrawBackBox frames it around the "0 戻る" label at text column 10,
// row 21, and ChooseListedItem treats a click inside it as the way back.
constexpr ClickBox kShopBackBox = {90, 367, 166, 407};
// The temple's back box, placed at the top right because the uncursing prompt uses row 1 at the
// left.
constexpr ClickBox kTempleBackBox = {456, 12, 504, 42};
constexpr int kHeadingY = 45;
// The time a refusal stays on screen before its line is blanked, in the clock's Sleep units.
constexpr int kRefusalPause = 50;
// The tenth row has no single digit key, so "A" or "a" chooses it, but only when exactly ten items
// are listed.
constexpr int kTenthItem = 10;

// The raw code in the slot's cell; slot_code decodes the item number, whether it is identified and
// how it is held.
Number SlotCode(const Game& game, int record, int slot) {
  return game.state.tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
}

std::int32_t& Gold(Game& game, int record) { return game.state.tables.purse.At(record, purse::kGold); }

// Lists the character's items in a mode and returns how many were listed.
int ListItems(Game& game, int record, ItemListMode mode) {
  // HYOJI2 takes its character and mode from the control array and leaves the count there, so both
  // must be set before the call and the count read after it.
  game.control(ca::kCurrentCharacter) = static_cast<Number>(record);
  game.control(ca::kPriceListMode) = static_cast<Number>(static_cast<int>(mode));
  HYOJI2(game);
  return ToInteger(game.control(ca::kListedItemCount));
}

// The amount is computed in 64 bits from the listing mode, the control array's reference ability
// and the slot's item number, so gold comparisons with it never overflow.
std::int64_t Amount(const Game& game, ItemListMode mode, int record, int slot) {
  return ServiceAmount(game.state.tables, mode, record, game.state.control[ca::kReferenceAbility],
                       slot_code::Item(SlotCode(game, record, slot)));
}

void ShowShopTitle(Game& game) {
  PrintBlanksAt(game.screen(), 0, 2, 78);
  game.screen().SetTextColour(kYellowText);
  PrintCentred(game, 0, game.state.terms[term::kShop]);
}

void DrawBackBox(Game& game, const ClickBox& box, int column, int row, const std::string& label) {
  DrawFramedBox(game.screen(), box);
  game.screen().SetTextColour(kYellowText);
  PrintAt(game.screen(), column, row, label);
}

void ShowGold(Game& game, int record) {
  game.screen().SetTextColour(kYellowText);
  PrintAt(game.screen(), 65, 6, game.state.terms[term::kGold]);
  PrintAt(game.screen(), 65, 8, WholeNumberText(Gold(game, record)));
}

// The second line goes two rows below the first and is skipped when empty.
void WritePrompt(Game& game, int column, int row, const std::string& first,
                 const std::string& second = "") {
  game.screen().SetTextColour(kWhiteText);
  PrintAt(game.screen(), column, row, first);
  if (!second.empty()) PrintAt(game.screen(), column, row + 2, second);
}

// The item slot (1 to listed) chosen by a key or a click on its row's box, or nothing for the
// back box or "0".
std::optional<int> ChooseListedItem(Game& game, const ClickBox& back, int listed) {
  // Keys and clicks that match nothing are ignored and the wait repeats. Row k's box spans y
  // 36k+31 to 36k+59, so row 1 covers 67 to 95 and row 2 covers 103 to 131, between x 216 and 374.
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const ClickAt click = LastClick(game);
      if (click.Within(back)) return std::nullopt;
      for (int k = 1; k <= listed; ++k) {
        if (click.Within({216, 36 * k + 31, 374, 36 * k + 59})) return k;
      }
      continue;
    }
    if (answer.key == "0") return std::nullopt;
    if ((answer.key == "A" || answer.key == "a") && listed == kTenthItem) return kTenthItem;
    const int k = KeyValue(answer.key);
    if (k >= 1 && k <= listed) return k;
  }
}

// The reason a slot cannot be sold, or "" when it can.
std::string SaleRefusal(const Game& game, Number code) {
  // The checks run in order: unidentified (only while the scenario's unidentified setting is 0),
  // then worn or cursed rather than carried, then a price of 0. Each reason starts with four
  // blanks and is completed by RefuseSale's "…は売れません".
  const auto& tables = game.state.tables;
  const auto& terms = game.state.terms;
  if (tables.settings.Get(setting::kItemUnidentifiedOff) == 0 && !slot_code::Identified(code)) {
    return "    " + terms[term::kIdentify] + "していない";
  }
  if (slot_code::Held(code) != slot_code::kCarried) return "    " + terms[term::kEquip] + "している";
  if (ItemPrice(tables.items, slot_code::Item(code)) == 0) return "    その";
  return "";
}

void RefuseSale(Game& game, const std::string& reason) {
  auto& screen = game.screen();
  screen.SetTextColour(kMagentaText);
  // The trailing blanks cover a longer earlier message on the same line; after the pause the line
  // is blanked and the colour is set back to yellow.
  PrintAt(screen, 10, 1, reason + game.state.terms[term::kItem] + "は売れません" + std::string(19, ' '));
  game.clock().Sleep(kRefusalPause);
  PrintBlanksAt(screen, 10, 1, 50);
  screen.SetTextColour(kYellowText);
}

// Whether uncursing marks a slot with "!": a worn item that is cursed, of a cursed kind, or of
// an alignment the member is barred from.
bool MarkedCursed(const Game& game, int record, Number code) {
  // Carried items are never marked. A worn item is marked if it is held cursed or its kind is
  // cursed, or, when the scenario's alignment setting is on, if its restriction bars the member's
  // alignment.
  const auto& tables = game.state.tables;
  const int held = slot_code::Held(code);
  if (held == slot_code::kCarried) return false;
  const int item = slot_code::Item(code);
  if (held == slot_code::kCursed || tables.items.Get(item, item::kCursed) != 0) return true;
  return tables.settings.Get(setting::kAlignments) != 0 &&
         AlignmentBarred(tables.items.Get(item, item::kAlignmentRestriction),
                         tables.characters.Get(record, character_field::kAlignment));
}

}  // namespace

// Each pass lists the items again. A refused choice only rewrites the prompt and waits again
// without relisting, and the back box leaves at once.
void SellItems(Game& game, int record) {
  ScenarioTables& tables = game.state.tables;
  const std::string name_line = tables.character_names.At(record) + " は";
  ShowShopTitle(game);
  for (;;) {
    game.screen().DrawText(240, kHeadingY, 1, 1, kYellow, "名称　  　　　　　　価格");
    const int listed = ListItems(game, record, ItemListMode::kSell);
    DrawBackBox(game, kShopBackBox, 10, 21, "0   戻る");
    WritePrompt(game, 4, 10, name_line, "どれを売りますか ?");
    // Stays 0 until a sellable slot is chosen; the inner loop only exits with one set.
    int slot = 0;
    for (;;) {
      const std::optional<int> chosen = ChooseListedItem(game, kShopBackBox, listed);
      if (!chosen) return;
      const std::string refusal = SaleRefusal(game, SlotCode(game, record, *chosen));
      if (refusal.empty()) {
        slot = *chosen;
        break;
      }
      RefuseSale(game, refusal);
      WritePrompt(game, 4, 10, name_line, "どれを売りますか ?");
    }
    // The item number and the price are read before RemoveItemFromSlot empties the slot. Read
    // afterwards, they would describe whatever the slot then holds.
    const int item = slot_code::Item(SlotCode(game, record, slot));
    const std::int64_t amount = Amount(game, ItemListMode::kSell, record, slot);
    RemoveItemFromSlot(tables, record, slot);
    auto& gold = Gold(game, record);
    // The gain goes through PurseAfterGain as a double, since the 64-bit amount may not fit the
    // 32-bit gold.
    gold = PurseAfterGain(gold, static_cast<double>(amount));
    ReturnToStock(tables.shop_stock, item);
    CCHEC5(game);
    // An empty first slot, item number 0, means nothing is left to sell, so the sale ends instead
    // of showing an empty list.
    if (slot_code::Item(SlotCode(game, record, 1)) == 0) return;
  }
}

void IdentifyItems(Game& game, int record) {
  const auto& terms = game.state.terms;
  for (;;) {
    ShowShopTitle(game);
    const int listed = ListItems(game, record, ItemListMode::kIdentify);
    game.screen().DrawText(392, kHeadingY, 1, 1, kYellow, terms[term::kIdentify] + "料");
    ShowGold(game, record);
    DrawBackBox(game, kShopBackBox, 10, 21, "0   戻る");
    WritePrompt(game, 4, 10, "どの" + terms[term::kItem] + "を", terms[term::kIdentify] + "しますか ?");
    // Choosing an item already identified, or one whose fee exceeds the gold, is ignored without a
    // message; only a paid identification relists.
    for (;;) {
      const std::optional<int> slot = ChooseListedItem(game, kShopBackBox, listed);
      if (!slot) return;
      const Number code = SlotCode(game, record, *slot);
      if (slot_code::Identified(code)) continue;
      const std::int64_t fee = Amount(game, ItemListMode::kIdentify, record, *slot);
      auto& gold = Gold(game, record);
      if (gold < fee) continue;
      // The slot's code is raised by 10000 in place, and then the fee is taken from the gold.
      game.state.tables.characters.Cell(record, character_field::ItemSlot(*slot).cell) = code + 10000;
      gold = PurseAfterPaying(gold, fee);
      break;
    }
  }
}

UncurseEnd UncurseItems(Game& game) {
  ScenarioTables& tables = game.state.tables;
  const auto& terms = game.state.terms;
  auto& screen = game.screen();
  for (;;) {
    // The old list area is cleared before each member choice, and again after any uncursing,
    // because the outer loop restarts.
    screen.FillBox(20, 20, 619, 411, kBlack);
    for (int row = 2; row <= 17; ++row) PrintBlanksAt(screen, 20, row, 50);
    // A party of one never sees the member choice and always uses position 1. Its back and empty
    // cases return to the temple menu rather than looping.
    const bool alone = PartySize(tables.party) == 1;
    int position = 1;
    if (!alone) {
      screen.SetTextColour(kYellowText);
      PrintCentred(game, 2, terms[term::kTemple]);
      // The back of the member choice has already closed the music, so uncursing goes straight to
      // the town.
      const std::optional<int> chosen = ChooseEnteringMember(game);
      if (!chosen) return UncurseEnd::kTown;
      position = *chosen;
    }
    screen.Clear();
    const int record = MemberRecord(tables.party, position);
    const int listed = ListItems(game, record, ItemListMode::kUncurse);
    // A member who carries nothing has nothing to show.
    if (listed == 0) {
      if (alone) return UncurseEnd::kTemple;
      continue;
    }
    screen.SetTextColour(kMagentaText);
    for (int k = 1; k <= listed; ++k) {
      // Row k's mark goes at text row 2k+2, beside the item listed on that row.
      if (MarkedCursed(game, record, SlotCode(game, record, k))) PrintAt(screen, 27, 2 * k + 2, "!");
    }
    screen.DrawText(392, kHeadingY, 1, 1, kYellow, terms[term::kPrayer] + "料");
    ShowGold(game, record);
    DrawBackBox(game, kTempleBackBox, 55, 1, "0  戻る");
    WritePrompt(game, 21, 1, "どの" + terms[term::kItem] + "を" + terms[term::kUncurse] + "しますか ?");
    for (;;) {
      const std::optional<int> slot = ChooseListedItem(game, kTempleBackBox, listed);
      if (!slot) {
        if (alone) return UncurseEnd::kTemple;
        break;
      }
      const std::int64_t fee = Amount(game, ItemListMode::kUncurse, record, *slot);
      auto& gold = Gold(game, record);
      // An unaffordable choice is ignored; a paid one removes the item, takes the fee, and starts
      // over with the member choice.
      if (fee > gold) continue;
      RemoveItemFromSlot(tables, record, *slot);
      gold = PurseAfterPaying(gold, fee);
      CCHEC5(game);
      break;
    }
  }
}

}  // namespace tavro
