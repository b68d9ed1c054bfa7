// Every round's start: the battle music, the list of the groups, the swamp and the initiative
// of every member and monster; then the party's status rows and the start of the orders.
#include "battle/battle_screen.hpp"
#include "battle/battle_steps.hpp"
#include "common/grid_text.hpp"
#include "common/music.hpp"
#include "common/party_lines.hpp"
#include "magic/spell_frame.hpp"
#include "scenario/control_array.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/settings.hpp"

namespace tavro {

namespace {

constexpr const char* kBattleScene = "FIGHT";
constexpr int kMostInitiative = 300;
constexpr int kHighestRandomWeight = 15;
constexpr int kFirstRandomWeight = 5;
constexpr int kLastPartyRow = 23;
// Petrified members below this StatusCode still stand for the monsters' targets.
constexpr int kStandingBelow = 13000;

void ShowGroupList(Battle& battle) {
  const GameState& state = battle.state();
  auto& screen = battle.screen();
  screen.SetTextColour(kBattleTextColour);
  for (int g = 0; g < kMonsterGroups; ++g) {
    const int row = g + 1;
    PrintBlanksAt(screen, 14, row, 50);
    const int count = ToInteger(state.group_counts.Cell(g));
    if (state.monster_group_kinds.Cell(g) < 0 || count < 1) continue;
    PrintAt(screen, 24, row, ShownMonsterName(battle.game, g));
    int able = 0;
    for (int i = 0; i < count; ++i) {
      if (state.monster_instances.Get(g, i, instance_field::kState) == monster_state::kFree) ++able;
    }
    PrintAt(screen, 44, row, WholeNumberText(count) + " (行動可能 " + WholeNumberText(able) + ")");
  }
}

// A swamp in either slot of the party's square holds the party unless it floats high enough.
int PartyInSwamp(Battle& battle) {
  FightValues& v = battle.values;
  const ScenarioTables& tables = battle.tables();
  const int square = tables.party.Get(party_field::kSquare);
  v.battle_x = SquareX(square);
  v.battle_y = SquareY(square);
  const bool swamp = FeatureCodeAt(tables.map_cells, v.battle_x, v.battle_y, 0) == feature::kSwamp ||
                     FeatureCodeAt(tables.map_cells, v.battle_x, v.battle_y, 1) == feature::kSwamp;
  return swamp && tables.party.Get(party_field::kFloating) < 2 ? 1 : 0;
}

// The round's random weight: fixed by the scenario, or 5 growing by one with chance 7 in 10
// per draw, up to 15.
int RandomWeight(Battle& battle) {
  const int weight = InitiativeWeight(battle.tables().settings);
  if (weight != kRandomInitiativeWeight) return weight;
  int w = kFirstRandomWeight;
  while (w < kHighestRandomWeight && battle.Draw() * 10 > 3) ++w;
  return w;
}

Number CappedInitiative(Number value) {
  return value > kMostInitiative ? static_cast<Number>(kMostInitiative) : value;
}

void RollInitiative(Battle& battle) {
  GameState& state = battle.state();
  const Number weight = static_cast<Number>(RandomWeight(battle));
  const int size = PartySize(battle.tables().party);
  for (int p = 0; p < size; ++p) {
    const Number loss = battle.values.in_swamp == 1 ? Int(battle.Draw() * 4) : 0;
    const Number agility = state.battle_members.At(p, battle_field::kAbilities + 4);
    state.initiative.Cell(initiative::kPartyRow, p) =
        CappedInitiative(2 * agility + Int(battle.Draw() * weight) - loss);
  }
  for (int g = 0; g < kMonsterGroups; ++g) {
    const int count = ToInteger(state.group_counts.Cell(g));
    for (int i = 0; i < count; ++i) {
      state.initiative.Cell(initiative::MonsterRow(g), i) =
          CappedInitiative(2 * state.monster_agility.Cell(g, i) + Int(battle.Draw() * weight));
    }
  }
}

// The word of a member's state in his order column; none for a well member, poisoned or not.
int StateWord(int status) {
  if (status == status::kLost) return status_name::kLost;
  if (status == status::kSoul) return status_name::kSoul;
  if (status == status::kDead) return status_name::kDead;
  if (status >= status::kPetrified) return status_name::kPetrified;
  if (status::Paralysed(status)) return status_name::kParalysed;
  if (status::Asleep(status)) return status_name::kAsleep;
  return 0;
}

void ShowPartyStates(Battle& battle) {
  Game& game = battle.game;
  const ScenarioTables& tables = battle.tables();
  auto& screen = battle.screen();
  screen.SetTextColour(kBattleTextColour);
  const int size = PartySize(tables.party);
  for (int p = 1; p <= size; ++p) PrintBlanksAt(screen, 67, 15 + p, 12);
  const int largest = tables.settings.Get(setting::kPartySize);
  for (int row = 16 + size; row <= 15 + largest && row <= kLastPartyRow; ++row) {
    PrintBlanksAt(screen, 0, row, 79);
  }
  screen.FillBox(180, 138, 444, 240, 0);
  battle.values.group_target_cursor = {};
  for (int p = 1; p <= size; ++p) {
    const int record = MemberRecord(tables.party, p);
    // A file's protection may lie anywhere in 32 bits: the difference is the game's, in single
    // precision.
    const double armour = static_cast<double>(battle.state().battle_members.At(p - 1, battle_field::kArmourClass)) -
                          tables.characters.Get(record, character_field::kProtection);
    PrintAt(screen, 49, 15 + p, PlainNumberText(armour));
    if (const int word = StateWord(tables.characters.Get(record, character_field::kStatus)); word != 0) {
      PrintAt(screen, 70, 15 + p, StatusName(game, word));
    }
  }
}

// Members with hit points whose condition passes the test.
template <class Test>
int CountMembers(const Battle& battle, Test test) {
  const ScenarioTables& tables = battle.game.state.tables;
  int count = 0;
  for (int p = 1; p <= PartySize(tables.party); ++p) {
    const int record = MemberRecord(tables.party, p);
    if (tables.characters.Get(record, character_field::kHitPoints) > 0 &&
        test(tables.characters.Get(record, character_field::kStatus))) {
      ++count;
    }
  }
  return count;
}

}  // namespace

BattleStep BeginRound(Battle& battle) {
  if (battle.control(ca::kMusicOff) != 1) {
    // Sent every round: from the second on the open is refused and the piece plays on.
    OpenMusic(battle.game, kBattleScene);
    PlayMusic(battle.game);
  }
  ShowGroupList(battle);
  battle.values.in_swamp = PartyInSwamp(battle);
  RollInitiative(battle);
  return BeginOrders(battle);
}

BattleStep BeginOrders(Battle& battle) {
  FightValues& v = battle.values;
  ShowPartyStates(battle);
  v.standing_count = CountMembers(battle, [](int status) { return status < kStandingBelow; });
  if (v.surprise_state == surprise::kPartySurprised) {
    for (int p = 0; p < PartySize(battle.tables().party); ++p) {
      battle.state().battle_members.At(p, battle_field::kCommand) = member_command::kNone;
    }
    return BattleStep::kChooseMonsterActions;
  }
  v.orderable_count = CountMembers(battle, [](int status) { return status::Able(status); });
  v.escape_member = 0;
  v.escape_chosen = 0;
  v.win_chosen = 0;
  v.order_position = 1;
  return BattleStep::kAskMemberOrder;
}

}  // namespace tavro
