// The spell of a member's order: the school and the grid, the cost warning, the order line and
// the way on to the target the spell's effect and scope ask for.
#include <string>

#include "battle/battle_screen.hpp"
#include "battle/orders/orders.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_frame.hpp"
#include "magic/spell_grid.hpp"
#include "platform/cp932.hpp"
#include "scenario/control_array.hpp"
#include "scenario/settings.hpp"
#include "scenario/spells.hpp"

namespace tavro {

namespace {

namespace mc = member_command;

constexpr int kPromptColour = 7;
constexpr int kPointsWordColour = 4;
constexpr int kPointsColour = 7;
constexpr int kAnswerColour = 13;
constexpr int kOrderColumn = 69;
constexpr int kOrderNameBytes = 10;
// Values of the spell payment setting. ShowPointsLine shows a single total only when the value is
// 2, and ShowPrompt speaks of levels only when it is 1.
constexpr int kPointsMode = 2;
constexpr int kLevelsMode = 1;
// Spell numbers up to 40 belong to the first school and higher ones to the second.
// CastableInBattle and Route both split the schools on this bound.
constexpr int kSpellsPerSchool = 40;
constexpr ClickBox kBackBox{396, 106, 452, 124};

int Record(Battle& battle) { return MemberRecord(battle.tables().party, battle.values.order_position); }
// Gives a writable reference into the ordering member's battle row. order_position counts from 1,
// so the row index is position - 1.
Number& OrderField(Battle& battle, int field) {
  return battle.state().battle_members.At(battle.values.order_position - 1, field);
}
int PaymentMode(Battle& battle) { return battle.tables().settings.Get(setting::kSpellPayment); }

// The member's points, or the charges of each level up to the school's highest.
void ShowPointsLine(Battle& battle, int school) {
  auto& screen = battle.screen();
  PrintAt(screen, 58, 6, kPointsWordColour, Term(battle.game, term::kSpellPoints));
  screen.SetTextColour(kPointsColour);
  // The purse keeps two cells per school from kHolyCurrent on, so school 0 reads kHolyCurrent and
  // school 1 reads kHolyCurrent + 2. In levels mode the same value is split per level by
  // ChargesAt.
  const std::int32_t purse = battle.tables().purse.At(Record(battle), purse::kHolyCurrent + 2 * school);
  if (PaymentMode(battle) == kPointsMode) {
    PrintAt(screen, 65, 6, WholeNumberText(purse));
    return;
  }
  const int top = battle.tables().settings.Get(school == 0 ? setting::kHolySpellTop : setting::kMagicSpellTop);
  // At most nine levels are shown. With a top of 3, level 1 goes at column 63, then a slash at 64
  // and level 2 at 65, then a slash at 66 and level 3 at 67.
  for (int k = 1; k <= top && k <= 9; ++k) {
    if (k >= 2) PrintAt(screen, 60 + 2 * k, 6, "/");
    PrintAt(screen, 61 + 2 * k, 6, std::to_string(ChargesAt(purse, k)));
  }
}

void ShowPrompt(Battle& battle) {
  Game& game = battle.game;
  auto& screen = battle.screen();
  // The loop calls this again after each refused choice, so blanking the first 57 columns of row 6
  // first clears whatever the last attempt left there.
  PrintBlanksAt(screen, 1, 6, 57);
  PrintAt(screen, 3, 6, kPromptColour, "どの" + Term(game, term::kSpell) + "を唱えますか ?");
  PrintAt(screen, 29, 6, kBattleTextColour,
          PaymentMode(battle) == kLevelsMode ? "緑字は" + Term(game, term::kSpell) + "レベル"
                                              : "緑字は必要" + Term(game, term::kSpellPoints));
  DrawFramedBox(screen, kBackBox);
  PrintAt(screen, 48, 6, "0  戻る");
}

// The grid place a click falls on, mirroring SPS's layout of N places; 0 for none.
int ClickedPlace(int x, int y, int places) {
  // The column width in characters shrinks as the school has more places: 12 for more than 32, 16
  // for 25 to 32, and 18 for up to 24.
  const int w = places > 32 ? 12 : places > 24 ? 16 : 18;
  for (int i = 0; i < places; ++i) {
    const int c = i / 8;
    const int r = i % 8;
    // Each column of eight places is w characters of 8 pixels plus a gap of 4 or 6 characters. For
    // example, with w = 16, column 1 starts at 8 * 20 = 160, and its boxes span x 170 to 303.
    const int left = 8 * c * (w < 18 ? w + 4 : w + 6);
    if (ClickBox{left + 10, 126 + 18 * r, left + 8 * w + 15, 142 + 18 * r}.Contains(x, y)) return i + 1;
  }
  return 0;
}

constexpr int kBack = -1;

// The place the player names: a grid place, kBack, or 0 for an input that names nothing.
int ReadPlace(Battle& battle, const WaitOutcome& got, int places) {
  // Only the 0 key means back. Every other key is turned into a place by SpellGridPosition.
  if (!got.click) return got.key == "0" ? kBack : SpellGridPosition(got.key);
  const int x = ToInteger(battle.control(ca::kClickX));
  const int y = ToInteger(battle.control(ca::kClickY));
  if (kBackBox.Contains(x, y)) return kBack;
  // 126 to 268 is the height of the eight rows, since row 7 ends at 126 + 18 * 7 + 16.
  if (y < 126 || y > 268) return 0;
  return ClickedPlace(x, y, places);
}

// First-school effects above 16, and the second school's 16 and above, work only outside battle.
bool CastableInBattle(int spell, int effect) {
  // For example, spell 45 with effect 16 is refused and spell 10 with effect 16 is allowed, while
  // effect 17 is refused in either school.
  return !(effect > 16 || (spell > kSpellsPerSchool && effect == 16));
}

// The cost warning of a spell that lowers the caster's level or is forgotten: true for YES.
bool ConfirmCost(Battle& battle, int memory) {
  Game& game = battle.game;
  auto& screen = battle.screen();
  BlankRows(screen, 6, 15, 10, 70);
  screen.FillBox(0, 106, 639, 283, 0);
  // An odd memory value warns of losing a level, and an even non-zero one warns of forgetting the
  // spell.
  PrintAt(screen, 27, 8, kPromptColour,
          memory % 2 == 1 ? Term(game, term::kLevel) + "が下がってもよろしいですか ?"
                          : std::string("呪文を忘れてもよろしいですか ?"));
  screen.SetTextColour(kBattleTextColour);
  DrawFramedBox(screen, 180, 190, 296, 246);
  DrawFramedBox(screen, 334, 190, 450, 246);
  screen.DrawText(190, 200, 2, 2, kAnswerColour, "ＹＥＳ");
  screen.DrawText(360, 200, 2, 2, kAnswerColour, "ＮＯ");
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(game);
    if (got.click) {
      const int x = ToInteger(battle.control(ca::kClickX));
      const int y = ToInteger(battle.control(ca::kClickY));
      // Clicks outside the span of both boxes are ignored. The split at x 315 falls in the gap
      // between YES (180-296) and NO (334-450), so a click in the gap counts for the nearer box.
      if (x < 180 || x > 450 || y < 190 || y > 246) continue;
      return x < 315;
    }
    // Enter counts as YES. A key in neither list loops back and waits again.
    for (const char* yes : {"Y", "y", "\r", "+", "5"}) {
      if (got.key == yes) return true;
    }
    for (const char* no : {"N", "n", "-", "0"}) {
      if (got.key == no) return false;
    }
  }
}

// Where the recorded order goes: the self-aimed spells take the caster's own record.
BattleStep Route(Battle& battle, int spell) {
  const ScenarioTables& tables = battle.tables();
  const bool first = spell <= kSpellsPerSchool;
  const int effect = tables.spells.Get(spell, spell::kEffect);
  const int scope = tables.spells.Get(spell, spell::kParameter1);
  // Effect 15, effects past the school's limit (above 12 in the first, above 13 in the second),
  // and scope 3 need no target, so the order is complete here.
  if (effect == 15) return BattleStep::kEndMemberOrder;
  if (first ? effect > 12 : effect > 13) return BattleStep::kEndMemberOrder;
  if (scope == 3) return BattleStep::kEndMemberOrder;
  // A spell is friendly when it is a first-school effect below 6 or a second-school effect above
  // 9. A friendly spell with scope 1 stores the caster's own character record, the same kind of
  // value ChooseTargetMember stores.
  const bool friendly = first ? effect < 6 : effect > 9;
  if (friendly && scope == 1) {
    OrderField(battle, battle_field::kTarget) = static_cast<Number>(Record(battle));
    return BattleStep::kEndMemberOrder;
  }
  return friendly ? BattleStep::kChooseTargetMember : BattleStep::kChooseTargetGroup;
}

}  // namespace

BattleStep ChooseBattleSpell(Battle& battle) {
  Game& game = battle.game;
  auto& screen = battle.screen();
  // SPS and SPK take their inputs from the control array. The caster's record and the rows for the
  // school and the grid are set before SPS runs.
  battle.control(ca::kCurrentCharacter) = static_cast<Number>(Record(battle));
  battle.control(ca::kSpellSchoolRow) = kBattleSchoolRow;
  battle.control(ca::kSpellGridRow) = kBattleGridRow;
  screen.FillBox(10, 140, 135, 270, 0);
  screen.FillBox(510, 1, 638, 270, 0);
  screen.FillBox(20, 246, 604, 276, 0);
  SPS(game);
  const int school = ToInteger(battle.control(ca::kSpellSchool));
  if (school == spell_school::kBack) {
    screen.FillBox(0, 142, 639, 206, 0);
    return BattleStep::kShowOrderMenu;
  }
  ShowPointsLine(battle, school);
  // The grid's place count is read from the control cell kFirstSchoolSpells plus the school
  // number.
  const int places = ToInteger(battle.control(ca::kFirstSchoolSpells + school));
  for (;;) {
    ShowPrompt(battle);
    int place = 0;
    while (place == 0) place = ReadPlace(battle, WaitKeyOrClick(game), places);
    if (place == kBack) {
      screen.FillBox(0, 106, 639, 283, 0);
      PrintBlanksAt(screen, 70, 15 + battle.values.order_position, 8);
      return BattleStep::kShowOrderMenu;
    }
    // SPK turns the chosen place into a spell number. If that number is 0, or the spell is not
    // castable in battle, the prompt is shown again without leaving the grid.
    battle.control(ca::kSpellChoice) = static_cast<Number>(place);
    SPK(game);
    const int spell = ToInteger(battle.control(ca::kSpellNumber));
    if (spell == 0) continue;
    if (!CastableInBattle(spell, battle.tables().spells.Get(spell, spell::kEffect))) continue;
    // The choice reaches CommitSpellOrder through chosen_spell, the same path ChooseBattleItem
    // uses.
    battle.values.chosen_spell = spell;
    return BattleStep::kCommitSpellOrder;
  }
}

BattleStep CommitSpellOrder(Battle& battle) {
  auto& screen = battle.screen();
  const int spell = battle.values.chosen_spell;
  const int memory = battle.tables().spells.Get(spell, spell::kMemory);
  // An item order, whose command ChooseBattleItem wrote as slot * 10 + kItem, skips the cost
  // warning.
  const bool item_order = member_command::Order(OrderField(battle, battle_field::kCommand)) == mc::kItem;
  // Refusing the cost clears the grid and the warning line, then returns to the school choice.
  if (memory != 0 && !item_order && !ConfirmCost(battle, memory)) {
    screen.FillBox(0, 106, 639, 283, 0);
    PrintBlanksAt(screen, 27, 8, 34);
    return BattleStep::kChooseBattleSpell;
  }
  // A cut inside a double-byte character drops its first half.
  PrintAt(screen, kOrderColumn, 15 + battle.values.order_position, kBattleTextColour,
          platform::Cp932Cut(battle.tables().spell_names.At(spell), kOrderNameBytes));
  // The spell is recorded after its name is shown. Route then decides whether a target must still
  // be chosen.
  OrderField(battle, battle_field::kSpell) = static_cast<Number>(spell);
  screen.FillBox(1, 106, 638, 283, 0);
  BlankRows(screen, 6, 15, 0, 80);
  return Route(battle, spell);
}

}  // namespace tavro
