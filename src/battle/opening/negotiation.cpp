// The first group's offer to negotiate, the party's answer, the alignments it turns and
// whether the negotiation succeeds.
#include "battle/battle_screen.hpp"
#include "battle/battle_steps.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_frame.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/control_array.hpp"
#include "scenario/monsters.hpp"
#include "scenario/settings.hpp"

namespace tavro {

namespace {

constexpr int kGood = 1;
constexpr int kNeutral = 2;
constexpr int kEvil = 3;
constexpr int kOfferBase = 36;
constexpr int kLabelColour = 13;

bool AlignmentsUsed(const Battle& battle) {
  return battle.game.state.tables.settings.Get(setting::kAlignments) != 0;
}

// The offer threshold: each good member raises it by one, each evil member lowers it, dead
// members counting like the others.
int OfferThreshold(const Battle& battle) {
  if (!AlignmentsUsed(battle)) return kOfferBase;
  const ScenarioTables& tables = battle.game.state.tables;
  int sum = 0;
  for (int m = 1; m <= PartySize(tables.party); ++m) {
    sum += tables.characters.Get(MemberRecord(tables.party, m), character_field::kAlignment) - kNeutral;
  }
  return kOfferBase - sum;
}

void DrawOffer(Battle& battle) {
  auto& screen = battle.screen();
  screen.SetTextColour(kBattleTextColour);
  PrintAt(screen, 24, 8, ShownMonsterName(battle.game, 0) + " は交渉を求めています");
  PrintBlanksAt(screen, 24, 10, 50);
  PrintAt(screen, 32, 10, "どうしますか ?");
  DrawFramedBox(screen, 180, 220, 296, 276);
  DrawFramedBox(screen, 334, 220, 450, 276);
  screen.DrawText(166, 239, 1, 1, kLabelColour, "1");
  screen.DrawText(206, 230, 2, 2, kLabelColour, "戦う");
  screen.DrawText(320, 239, 1, 1, kLabelColour, "2    交渉する");
}

// True to negotiate, false to fight. Clicks outside the strip of the two boxes and other keys
// are passed over; the strip between the boxes belongs to the nearer choice.
bool AskNegotiate(Battle& battle) {
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(battle.game);
    if (got.click) {
      const int x = ToInteger(battle.control(ca::kClickX));
      const int y = ToInteger(battle.control(ca::kClickY));
      if (x < 180 || x > 450 || y < 220 || y > 276) continue;
      return x >= 305;
    }
    if (got.key == "1") return false;
    if (got.key == "2") return true;
  }
}

// Each member of alignment `from` turns to `to` with a chance of 3 in 20; one draw per member.
void ShiftAlignments(Battle& battle, int from, int to) {
  ScenarioTables& tables = battle.tables();
  for (int m = 1; m <= PartySize(tables.party); ++m) {
    const int record = MemberRecord(tables.party, m);
    const Number turn = battle.Draw();
    if (tables.characters.Get(record, character_field::kAlignment) == from && turn * 20 < 3) {
      tables.characters.Set(record, character_field::kAlignment, to);
    }
  }
}

}  // namespace

BattleStep OfferNegotiation(Battle& battle) {
  Game& game = battle.game;
  const ScenarioTables& tables = battle.tables();
  const int monster = GroupMonster(game, 0);
  if (tables.monsters.Get(monster, monster::kNoNegotiation) == 1) return BattleStep::kAddFurtherGroups;
  if (battle.Draw() * 280 > static_cast<Number>(OfferThreshold(battle) - battle.values.battle_floor)) {
    return BattleStep::kAddFurtherGroups;
  }

  battle.values.surprise_state = surprise::kNone;
  DrawOffer(battle);
  const bool negotiate = AskNegotiate(battle);
  auto& screen = battle.screen();
  screen.FillBox(166, 220, 450, 276, 0);
  BlankRows(screen, 8, 10, 14, 50);
  if (!negotiate) {
    if (AlignmentsUsed(battle)) ShiftAlignments(battle, kGood, kEvil);
    return BattleStep::kAddFurtherGroups;
  }
  if (AlignmentsUsed(battle)) ShiftAlignments(battle, kEvil, kGood);
  screen.Locate(24, 10);
  if (static_cast<Number>(tables.settings.Get(setting::kNegotiationChance)) > battle.Draw() * 100) {
    screen.Print("交渉がうまくいった");
    TMWAIT(game);
    // The party walks on from its command input, whatever element 11 held before the battle.
    battle.control(ca::kBattleOutcome) = 0;
    return BattleStep::kClearMonsterCell;
  }
  screen.Print("交渉は決裂した");
  TMWAIT(game);
  PrintBlanksAt(screen, 24, 10, 30);
  return BattleStep::kAddFurtherGroups;
}

}  // namespace tavro
