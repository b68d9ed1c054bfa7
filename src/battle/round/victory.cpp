// A round the party survived: the battle goes on while a group is left; otherwise the victory
// with its experience share, the chest, and an alarm's follow-up battle or the end.
#include <cstdint>

#include "battle/battle_screen.hpp"
#include "battle/battle_steps.hpp"
#include "battle/chest/chest.hpp"
#include "common/grid_text.hpp"
#include "common/party_order.hpp"
#include "common/wait.hpp"
#include "magic/spell_frame.hpp"
#include "scenario/characters.hpp"
#include "scenario/control_array.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// The kill count the character view shows as "GREAT".
constexpr int kMostKills = 30001;
constexpr int kFollowUpKind = 3;
// An identification effect of this power lasts one battle.
constexpr int kOneBattleIdentify = 1;

// Sleepers without another condition wake; kill counts are capped.
void WakeAndCapKills(Battle& battle) {
  ScenarioTables& tables = battle.tables();
  const int size = PartySize(tables.party);
  for (int p = 1; p <= size; ++p) {
    const int record = MemberRecord(tables.party, p);
    const int status = tables.characters.Get(record, character_field::kStatus);
    if (status == status::kWell + 10 || status == status::kWell + 1010) {
      tables.characters.Set(record, character_field::kStatus, status - 10);
    }
    if (tables.characters.Get(record, character_field::kKills) > kMostKills) {
      tables.characters.Set(record, character_field::kKills, kMostKills);
    }
  }
}

int CountAble(const ScenarioTables& tables) {
  int able = 0;
  for (int p = 1; p <= PartySize(tables.party); ++p) {
    if (status::Able(tables.characters.Get(MemberRecord(tables.party, p), character_field::kStatus))) ++able;
  }
  return able;
}

// Every able member gets the same share of the battle's experience; what is left over is lost.
void ShareExperience(Battle& battle) {
  Game& game = battle.game;
  ScenarioTables& tables = battle.tables();
  auto& screen = battle.screen();
  const std::int32_t share = battle.state().exp_pool[exp_pool::kBattleWinnings] / battle.values.able_count;
  screen.SetTextColour(kBattleTextColour);
  PrintAt(screen, 28, 9, Term(game, term::kParty) + "のメンバーは");
  PrintAt(screen, 26, 11,
          "それぞれ " + WholeNumberText(share) + " の" + Term(game, term::kExperience) + "を得た");
  for (int p = 1; p <= PartySize(tables.party); ++p) {
    const int record = MemberRecord(tables.party, p);
    if (!status::Able(tables.characters.Get(record, character_field::kStatus))) continue;
    std::int32_t& experience = tables.purse.At(record, purse::kExperience);
    experience = PurseAfterGain(experience, static_cast<double>(share));
  }
  TMWAIT(game);
}

}  // namespace

BattleStep CheckBattleOver(Battle& battle) {
  Game& game = battle.game;
  GameState& state = battle.state();
  auto& screen = battle.screen();
  screen.FillBox(1, 1, 135, 270, 0);
  screen.FillBox(510, 1, 638, 270, 0);
  for (int g = 0; g < kMonsterGroups; ++g) {
    if (state.group_counts.Cell(g) > 0) return BattleStep::kStartNextRound;
  }

  screen.FillBox(140, 14, 500, 93, 0);
  for (int row = 0; row < kBattleMemberRows; ++row) {
    state.battle_members.At(row, battle_field::kSpellsSealed) = 0;
  }
  BlankRows(screen, 0, 14, 0, 80);
  WakeAndCapKills(battle);
  CCHEC4(game);
  RedrawPartyPanel(game);
  battle.values.able_count = CountAble(battle.tables());
  if (battle.values.able_count > 0) ShareExperience(battle);

  PartyState& party = battle.tables().party;
  if (EffectValue(party.Get(party_field::kIdentification)) == kOneBattleIdentify) {
    party.Set(party_field::kIdentification, 0);
  }
  if (battle.values.able_count > 0) {
    battle.control(ca::kBattleCarry) += static_cast<Number>(battle.values.able_count * 10);
    OpenChest(battle);
  }
  battle.control(ca::kBattleOutcome) = 0;
  if (battle.control(ca::kAlarmFlag) == 1) {
    battle.values.battle_kind = kFollowUpKind;
    return BattleStep::kPlayEncounterSound;
  }
  return BattleStep::kEndBattle;
}

}  // namespace tavro
