// ShowChestMenu, the chest's hub, and ChooseMember, the member choice of its steps.
#include <string>

#include "battle/battle_screen.hpp"
#include "battle/chest/chest.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/member_buttons.hpp"
#include "common/wait.hpp"
#include "magic/spell_frame.hpp"
#include "scenario/control_array.hpp"
#include "scenario/settings.hpp"
#include "scenario/spells.hpp"

namespace tavro {

namespace {

constexpr int kPromptColour = 7;
constexpr int kPointsMode = 2;
// The effect codes in the spell table for identifying and for disarming a chest trap.
constexpr int kIdentifyEffect = 17;
constexpr int kDisarmEffect = 18;

// Pairs each entry's click rectangle with the grid position of its text.
struct MenuBox {
  ClickBox box;
  int column, row;
};
// The six entries sit in two columns: even entries on the left and odd ones on the right, on rows
// 7, 10 and 13.
constexpr MenuBox kMenu[6] = {
    {{224, 115, 384, 155}, 26, 7},  {{416, 115, 576, 155}, 50, 7},  {{224, 169, 384, 209}, 26, 10},
    {{416, 169, 576, 209}, 50, 10}, {{224, 223, 384, 263}, 26, 13}, {{416, 223, 576, 263}, 50, 13},
};
constexpr ClickBox kChooseBackBox{524, 76, 609, 120};

// The scenario's first spell of a school with the effect, in use; nothing found is all 0.
ChestSpell FindChestSpell(const ScenarioTables& tables, int first, int effect) {
  // Searches 40 spells starting at first; the menu passes 1 for the identify spell and 41 for the
  // disarm spell.
  for (int s = first; s < first + 40; ++s) {
    if (tables.spells.Get(s, spell::kInUse) != 1 || tables.spells.Get(s, spell::kEffect) != effect) continue;
    // Gives the cost in points mode and the level otherwise, which is the same reading MayCast
    // uses.
    const bool points = tables.settings.Get(setting::kSpellPayment) == kPointsMode;
    return {s, tables.spells.Get(s, spell::kParameter1),
            points ? tables.spells.Get(s, spell::kCost) : tables.spells.Get(s, spell::kLevel)};
  }
  return {};
}

bool SomeoneMayIdentify(Battle& battle) {
  for (int p = 1; p <= PartySize(battle.tables().party); ++p) {
    // Slot p + 1 holds the same per-member identify flag that the identify step sets.
    if (battle.control(p + 1) == 0) return true;
  }
  return false;
}

void DrawMenuBox(Battle& battle, int entry, const std::string& text) {
  const MenuBox& b = kMenu[entry];
  DrawFramedBox(battle.screen(), b.box);
  PrintAt(battle.screen(), b.column, b.row, text);
}

// The entry a click or key names: 0-5, or -1 for nothing.
int ReadEntry(Battle& battle, const WaitOutcome& got) {
  if (!got.click) {
    // The key "0" is matched as text; other keys go through KeyValue and are kept only in the
    // range 1 to 5.
    if (got.key == "0") return 0;
    const int v = KeyValue(got.key);
    return v >= 1 && v <= 5 ? v : -1;
  }
  const int x = ToInteger(battle.control(ca::kClickX));
  const int y = ToInteger(battle.control(ca::kClickY));
  // Clicks outside the rectangle that covers all six boxes are rejected at once.
  if (x < 224 || x > 576 || y < 115 || y > 263) return -1;
  // A box that is not drawn takes its click all the same.
  for (int entry = 0; entry < 6; ++entry) {
    if (kMenu[entry].box.Contains(x, y)) return entry;
  }
  return -1;
}

// Indexed by the menu entry.
constexpr ChestStep kNextStep[6] = {ChestStep::kFinishChest,       ChestStep::kForceChest,
                                    ChestStep::kDisarmTrapByHand,  ChestStep::kIdentifyTrapByHand,
                                    ChestStep::kCastIdentifySpell, ChestStep::kCastDisarmSpell};

}  // namespace

void ChooseMember(Battle& battle) {
  auto& screen = battle.screen();
  const int size = PartySize(battle.tables().party);
  DrawFramedBox(screen, kChooseBackBox);
  PrintAt(screen, 64, 5, kBattleTextColour, "0    戻る");
  HYOJI4(battle.game);
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(battle.game);
    if (!got.click) {
      // "O" and "o" go back as well as "0".
      if (got.key == "0" || got.key == "O" || got.key == "o") {
        battle.values.chosen_position = 0;
        return;
      }
      const int v = KeyValue(got.key);
      // Keys above the party size are ignored.
      if (v >= 1 && v <= size) {
        battle.values.chosen_position = v;
        return;
      }
      continue;
    }
    const int x = ToInteger(battle.control(ca::kClickX));
    const int y = ToInteger(battle.control(ca::kClickY));
    if (kChooseBackBox.Contains(x, y)) {
      battle.values.chosen_position = 0;
      return;
    }
    // Clicks outside the area of the member buttons are ignored.
    if (x < 214 || x > 480 || y < 144 || y > 262) continue;
    for (int i = 0; i < size; ++i) {
      // Buttons run in columns of four, so member 6 (i = 5) is at column 1, row 1, in the box
      // 359,174 to 480,202.
      const int c = i / 4;
      const int r = i % 4;
      if (ClickBox{214 + 145 * c, 144 + 30 * r, 335 + 145 * c, 172 + 30 * r}.Contains(x, y)) {
        battle.values.chosen_position = i + 1;
        return;
      }
    }
  }
}

ChestStep ShowChestMenu(Battle& battle) {
  Game& game = battle.game;
  FightValues& v = battle.values;
  auto& screen = battle.screen();
  BlankRows(screen, 0, 15, 4, 75);
  screen.FillBox(192, 40, 639, 283, 0);
  PrintAt(screen, 35, 4, kPromptColour, Term(game, term::kChest) + "をどうしますか ?");
  v.picture_stage = picture_stage::kNone;
  screen.SetTextColour(kBattleTextColour);
  const std::string trap = Term(game, term::kTrap);
  const std::string spell = Term(game, term::kSpell);
  DrawMenuBox(battle, 0, "0  その場に放置する");
  DrawMenuBox(battle, 1, "1  強引に開ける");
  DrawMenuBox(battle, 2, "2  " + trap + "を解除する");
  // The entry is only drawn when a member can still identify, but key 3 is accepted even when it
  // is not drawn.
  if (SomeoneMayIdentify(battle)) DrawMenuBox(battle, 3, "3  " + trap + "の判別を試みる");
  // Both spells are searched again each time the menu shows, and the cast steps read them from the
  // fight values.
  v.chest_identify_spell = FindChestSpell(battle.tables(), 1, kIdentifyEffect);
  if (v.chest_identify_spell.spell != 0) DrawMenuBox(battle, 4, "4  判別の" + spell + "を唱える");
  v.chest_disarm_spell = FindChestSpell(battle.tables(), 41, kDisarmEffect);
  if (v.chest_disarm_spell.spell != 0) DrawMenuBox(battle, 5, "5  解除の" + spell + "を唱える");
  for (;;) {
    const int entry = ReadEntry(battle, WaitKeyOrClick(game));
    if (entry < 0) continue;
    if (entry == 0) return ChestStep::kFinishChest;
    // Entries 4 and 5 are ignored when their spell's level or cost is 0.
    if (entry == 4 && v.chest_identify_spell.level_or_cost == 0) continue;
    if (entry == 5 && v.chest_disarm_spell.level_or_cost == 0) continue;
    // The identify steps use this value to colour their mark.
    v.chest_choice = entry;
    BlankRows(screen, 2, 13, 4, 75);
    screen.FillBox(224, 115, 576, 263, 0);
    return kNextStep[entry];
  }
}

}  // namespace tavro
