// Discarding an item, and a member's attempt to identify one, which may put its curse on them.
#include <string>
#include <vector>

#include "camp/chara_parts.hpp"
#include "camp/item_slot_list.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/items.hpp"
#include "scenario/settings.hpp"
#include "scenario/terms.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

using namespace chara_colour;

namespace {

constexpr int kRefusalHundredths = 60;
constexpr int kGridRows = 5;
constexpr int kIdentifiedFlag = 10000;
constexpr int kCursedAndIdentified = 12000;
// A draw above this never identifies: it may only find the curse.
constexpr int kHighestIdentifyingDraw = 95;
constexpr int kFailureBand = 20;

// The unidentified items in slot order, drawn as their own grid; their slots.
std::vector<int> ShowUnidentifiedItems(Game& game, int record) {
  auto& screen = game.screen();
  screen.FillBox(136, 242, 526, 390, kBlack);
  BlankRows(screen, 11, 22, 10, 66);
  screen.SetTextColour(kYellowText);
  const auto& t = game.state.tables;
  std::vector<int> slots;
  for (int slot = 1; slot <= SlotCount(game); ++slot) {
    const Number v = SlotValue(game, record, slot);
    if (slot_code::Item(v) == 0 || v > 9999) continue;
    const int n = static_cast<int>(slots.size());
    slots.push_back(slot);
    DrawFramedBox(screen, GridBoxX(n), GridBoxY(n), GridBoxX(n) + 164, GridBoxY(n) + 32);
    const int column = 15 + 24 * (n / kGridRows);
    const int row = 14 + 2 * (n % kGridRows);
    PrintAt(screen, column, row, kYellowText, GridKeyLabel(n));
    if (HeldAsEquipped(v)) PrintAt(screen, column + 3, row, "*");
    const int name = t.settings.Get(setting::kItemUnidentifiedOff) == 1 ? 0 : 1;
    PrintAt(screen, column + 4, row, t.item_names.At(slot_code::Item(v), name) + "?");
  }
  DrawBackBox(game, kItemGridBackBox, 54, 11);
  return slots;
}

// The identification chance: 50 + 2 x INT((K x 2 - R) x 10 / R) + L, with K the member's
// third ability, R the reference ability and L the level.
Number IdentifyChance(const Game& game, int record) {
  const auto& t = game.state.tables;
  const Number k = static_cast<Number>(StoredAbility(t.characters, record, 2));
  const Number r = game.state.control[ca::kReferenceAbility];
  // A scenario without a reference value leaves the ability out rather than divide by it.
  const Number ability_term = r > 0 ? Int(Divide(Checked((k * 2 - r) * 10.0), r)) : 0;
  return Checked(50.0 + 2.0 * ability_term + t.characters.Get(record, character_field::kLevel));
}

// The curse strikes: the first item of the cursed item's type loses its equipped mark, and
// the cursed item is worn, identified, for good.
void PutCurseOn(Game& game, int record, int slot) {
  const auto& t = game.state.tables;
  PrintAt(game.screen(), 21, 11, kWhiteText, "  " + game.state.terms[term::kItem] + "の呪いにかかった  ");
  PauseOrWaitForInput(game);
  const int item = slot_code::Item(SlotValue(game, record, slot));
  const int type = t.items.Get(item, item::kType);
  for (int s = 1; s <= SlotCount(game); ++s) {
    const Number v = SlotValue(game, record, s);
    if (v < 1 || t.items.Get(slot_code::Item(v), item::kType) != type) continue;
    SetSlotValue(game, record, s, slot_code::WithHeld(v, slot_code::kCarried));
    break;
  }
  SetSlotValue(game, record, slot, static_cast<Number>(kCursedAndIdentified + item));
}

}  // namespace

void DiscardItem(CharaVisit& visit) {
  Game& game = visit.game;
  auto& screen = game.screen();
  const auto& terms = game.state.terms;
  const int record = CurrentRecord(game);
  ShowItemSlots(visit, SlotListMode::kGiveOrDiscard);
  for (;;) {
    PrintBlanksAt(screen, 14, 11, 40);
    PrintAt(screen, 21, 11, kWhiteText, "どの" + terms[term::kItem] + "を捨てますか ?");
    const int slot = ChooseOnItemGrid(game, visit.listed_items);
    if (slot == 0) break;
    if (HeldAsEquipped(SlotValue(game, record, slot))) {
      PrintAt(screen, 14, 11, kMagentaText, terms[term::kEquip] + "している" + terms[term::kItem] + "は捨てられません");
      PauseHundredths(game, kRefusalHundredths);
      continue;
    }
    visit.chosen_slot = slot;
    RemoveItemFromSlot(game.state.tables, record, slot);
    break;
  }
  ShowSheetAgain(game);
}

void IdentifyItem(CharaVisit& visit) {
  Game& game = visit.game;
  auto& screen = game.screen();
  const auto& t = game.state.tables;
  const int record = CurrentRecord(game);
  const std::vector<int> slots = ShowUnidentifiedItems(game, record);
  if (slots.empty()) {
    ShowSheetAgain(game);
    return;
  }
  PrintAt(screen, 21, 11, kWhiteText,
          "どの" + game.state.terms[term::kItem] + "を" + game.state.terms[term::kIdentify] + "しますか ?");
  const int k = ChooseOnItemGrid(game, static_cast<int>(slots.size()));
  if (k == 0) {
    ShowSheetAgain(game);
    return;
  }
  const int slot = slots[static_cast<std::size_t>(k - 1)];
  visit.chosen_slot = slot;
  PrintBlanksAt(screen, 23, 22, 50);
  PrintBlanksAt(screen, 27, 23, 40);
  const Number r = ScaledDraw(game, 100);
  const Number v = SlotValue(game, record, slot);
  bool curse_test = r > kHighestIdentifyingDraw;
  if (!curse_test) {
    const Number chance = IdentifyChance(game, record);
    if (r < chance) {
      SetSlotValue(game, record, slot, static_cast<Number>(kIdentifiedFlag + Mod(v, 10000)));
      ShowSheetAgain(game);
      return;
    }
    curse_test = !(r < chance + kFailureBand);
  }
  const int item = slot_code::Item(v);
  if (curse_test && t.items.Get(item, item::kCursed) != 0 && t.items.Get(item, item::kType) != item_type::kCarried) {
    PutCurseOn(game, record, slot);
  } else {
    PrintAt(screen, 21, 11, kWhiteText, "    " + game.state.terms[term::kIdentify] + "の試みは失敗した    ");
    TMWAIT(game);
  }
  ShowSheetAgain(game);
}

}  // namespace tavro
