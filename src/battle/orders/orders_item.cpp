// The item of a member's order: the list of what he carries, the item's spell as his order.
#include <string>

#include "battle/battle_screen.hpp"
#include "battle/orders/orders.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_frame.hpp"
#include "platform/clock.hpp"
#include "scenario/control_array.hpp"
#include "scenario/items.hpp"
#include "scenario/settings.hpp"
#include "scenario/spells.hpp"

namespace tavro {

namespace {

constexpr int kPromptColour = 7;
constexpr int kRefusalColour = 3;
constexpr int kLabelColour = 13;
constexpr int kRefusalPause = 20;
constexpr int kBack = -1;

constexpr ClickBox kBackBox{417, 104, 476, 128};

// Box place i (0-9): places 0-4 down the left column, 5-9 down the right.
ClickBox PlaceOf(int i) {
  const int c = i / 5;
  const int r = i % 5;
  return {145 + 155 * c, 134 + 30 * r, 289 + 155 * c, 162 + 30 * r};
}

int Record(Battle& battle) { return MemberRecord(battle.tables().party, battle.values.order_position); }
Number SlotCode(Battle& battle, int slot) {
  return battle.tables().characters.Cell(Record(battle), character_field::ItemSlot(slot).cell);
}

// Items stand in the slots from the first on, so the n-th listed item is in slot n and its box
// at place n - 1.
void DrawItems(Battle& battle) {
  const ScenarioTables& tables = battle.tables();
  auto& screen = battle.screen();
  int& listed = battle.values.offered_item_slots;
  listed = 0;
  screen.SetTextColour(kBattleTextColour);
  const bool names_known = tables.settings.Get(setting::kItemUnidentifiedOff) == 1;
  for (int i = 0; i < tables.settings.Get(setting::kItemSlots); ++i) {
    const Number code = SlotCode(battle, i + 1);
    const int item = slot_code::Item(code);
    if (item == 0) continue;
    const ClickBox p = PlaceOf(i);
    DrawFramedBox(screen, p);
    ++listed;
    screen.DrawText(p.x1 - 17, p.y1 + 6, 1, 1, kLabelColour, JoinedNumberText(listed));
    const int column = code > 9999 || names_known ? 0 : 1;
    screen.DrawText(p.x1 + 7, p.y1 + 6, 1, 1, kLabelColour, tables.item_names.At(item, column));
  }
  DrawFramedBox(screen, kBackBox);
  PrintAt(screen, 50, 6, kBattleTextColour, "0   戻る");
  screen.FillBox(500, 246, 604, 276, 0);
  PrintBlanksAt(screen, 61, 14, 18);
}

void ShowPrompt(Battle& battle) {
  PrintAt(battle.screen(), 19, 6, kPromptColour, "どの" + Term(battle.game, term::kItem) + "を使いますか ?");
}

// The slot the player names, kBack, or 0 for an input that names nothing.
int ReadSlot(Battle& battle, const WaitOutcome& got) {
  const int listed = battle.values.offered_item_slots;
  if (!got.click) {
    if (got.key == "0" || got.key == "O" || got.key == "o") return kBack;
    const int v = KeyValue(got.key);
    return v >= 1 && v <= listed ? v : 0;
  }
  const int x = ToInteger(battle.control(ca::kClickX));
  const int y = ToInteger(battle.control(ca::kClickY));
  if (kBackBox.Contains(x, y)) return kBack;
  if (x < 145 || x > 444 || y < 134 || y > 282) return 0;
  for (int i = 0; i < listed; ++i) {
    if (PlaceOf(i).Contains(x, y)) return i + 1;
  }
  return 0;
}

}  // namespace

BattleStep ChooseBattleItem(Battle& battle) {
  Game& game = battle.game;
  const ScenarioTables& tables = battle.tables();
  auto& screen = battle.screen();
  DrawItems(battle);
  for (;;) {
    ShowPrompt(battle);
    int slot = 0;
    while (slot == 0) slot = ReadSlot(battle, WaitKeyOrClick(game));
    if (slot == kBack) {
      screen.FillBox(128, 104, 476, 283, 0);
      PrintBlanksAt(screen, 70, 15 + battle.values.order_position, 8);
      return BattleStep::kShowOrderMenu;
    }
    const Number code = SlotCode(battle, slot);
    const int item = slot_code::Item(code);
    const int spell = tables.items.Get(item, item::kSpellOnUse);
    if (spell == 0) continue;
    // An item that works only while equipped is refused when merely carried; a cursed one is
    // equipped.
    if (tables.items.Get(item, item::kType) != item_type::kCarried && slot_code::Held(code) == slot_code::kCarried &&
        !WorksWhenCarried(tables.items, item, CarryEffect::kSpellOnUse)) {
      PrintAt(screen, 19, 6, kRefusalColour, Term(game, term::kEquip) + "していないと使えません");
      game.clock().Sleep(kRefusalPause);
      screen.SetTextColour(kBattleTextColour);
      continue;
    }
    // An empty spell record, or a spell number beyond the two schools, is refused like no spell.
    if (spell > kLastSchoolSpell || tables.spells.Cell(spell, 0) == 0) continue;
    battle.state().battle_members.At(battle.values.order_position - 1, battle_field::kCommand) =
        static_cast<Number>(slot * 10 + member_command::kItem);
    screen.FillBox(142, 104, 476, 283, 0);
    battle.values.chosen_spell = spell;
    return BattleStep::kCommitSpellOrder;
  }
}

}  // namespace tavro
