// AttemptEscape: whether the party gets away from the battle, and where it goes.
#include <array>

#include "battle/orders/orders.hpp"
#include "common/grid_text.hpp"
#include "scenario/control_array.hpp"
#include "scenario/monsters.hpp"
#include "scenario/settings.hpp"
#include "view/views.hpp"

namespace tavro {

namespace {

constexpr int kSureRate = 100;
// Members below this StatusCode wake when the party gets away; the dead stay as they are.
constexpr int kWakesBelow = 12000;

bool FlightBarred(Battle& battle) {
  const GameState& state = battle.state();
  for (int g = 0; g < kMonsterGroups; ++g) {
    const Number kind = state.monster_group_kinds.Cell(g);
    if (kind < 0) continue;
    if (battle.tables().monsters.Get(ToInteger(kind), monster::kNoEscape) != 0) return true;
  }
  return false;
}

// Each member in marching order, whatever his condition, gives the party a chance: his agility
// or the party's best luck; the first who gets away ends the test.
bool SomeoneGetsAway(Battle& battle) {
  const Number scale = battle.control(ca::kReferenceAbility) + 2;
  const int size = PartySize(battle.tables().party);
  for (int p = 1; p <= size; ++p) {
    const Number a = battle.Draw() * scale;
    const Number b = battle.Draw() * scale;
    const Number agility = battle.state().battle_members.At(p - 1, battle_field::kAbilities + 4) -
                           2 * battle.values.in_swamp;
    if (!(agility < a && battle.values.best_surprise_skill < b)) return true;
  }
  return false;
}

// Compass direction 1-4 (north, east, south, west) to the facing the party then has and the
// step it makes.
struct Step {
  int dx, dy;
};
constexpr std::array<Step, 4> kSteps = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

// Back to the square the party came from, the two positions changing places. A follow-up
// battle, or a previous position on another floor (stairs, an elevator, a transfer, a new
// descent), keeps the party where it is: no floor change happens without its floor load.
void MoveBack(Battle& battle, int battle_floor_facing, int battle_square) {
  PartyState& party = battle.tables().party;
  const int previous = party.Get(party_field::kPreviousFloorFacing);
  if (battle.control(ca::kAlarmFlag) != 0 || FloorOf(previous) != FloorOf(battle_floor_facing)) return;
  party.Set(party_field::kFloorFacing, previous);
  party.Set(party_field::kSquare, party.Get(party_field::kPreviousSquare));
  party.Set(party_field::kPreviousFloorFacing, battle_floor_facing);
  party.Set(party_field::kPreviousSquare, battle_square);
}

// A random side whose edge is open or a door; false when all four are closed.
bool MoveToNeighbour(Battle& battle, int battle_floor_facing, int battle_square) {
  PartyState& party = battle.tables().party;
  std::array<bool, 4> marked{};
  for (;;) {
    if (marked[0] && marked[1] && marked[2] && marked[3]) return false;
    const int d = ToInteger(Int(battle.Draw() * 4)) + 1;
    if (marked[static_cast<std::size_t>(d - 1)]) continue;
    battle.control(ca::kCompassDirection) = static_cast<Number>(d);
    CALC3(battle.game);
    const int wall_class = ToInteger(battle.control(ca::kWallClassOut));
    if (wall_class != static_cast<int>(WallClass::kDoor) && wall_class != static_cast<int>(WallClass::kOpen)) {
      marked[static_cast<std::size_t>(d - 1)] = true;
      continue;
    }
    const Step step = kSteps[static_cast<std::size_t>(d - 1)];
    const int x = (SquareX(battle_square) + step.dx + kGridSize) % kGridSize;
    const int y = (SquareY(battle_square) + step.dy + kGridSize) % kGridSize;
    party.Set(party_field::kSquare, SquareCode(x, y));
    party.Set(party_field::kFloorFacing, FloorFacing(FloorOf(battle_floor_facing), d - 1));
    party.Set(party_field::kPreviousFloorFacing, battle_floor_facing);
    party.Set(party_field::kPreviousSquare, battle_square);
    return true;
  }
}

void WakeTheParty(Battle& battle) {
  ScenarioTables& tables = battle.tables();
  for (int p = 1; p <= PartySize(tables.party); ++p) {
    const int record = MemberRecord(tables.party, p);
    const int s = tables.characters.Get(record, character_field::kStatus);
    if (s < kWakesBelow) tables.characters.Set(record, character_field::kStatus, s / 100 * 100 + 1);
  }
}

}  // namespace

BattleStep AttemptEscape(Battle& battle) {
  for (int row = 0; row < kBattleMemberRows; ++row) {
    Number& hiding = battle.state().battle_members.At(row, battle_field::kHiding);
    if (hiding > hide_state::kMayHide) hiding = hide_state::kMayHide;
  }
  bool away = battle.values.surprise_state == surprise::kMonstersUnaware;
  if (!away) {
    if (FlightBarred(battle)) return BattleStep::kStartRoundAfterFailedEscape;
    const int rate = battle.tables().settings.Get(setting::kEscapeBase);
    if (rate != kSureRate && battle.Draw() * 100 > rate) return BattleStep::kStartRoundAfterFailedEscape;
    away = rate == kSureRate || SomeoneGetsAway(battle);
  }
  if (!away) return BattleStep::kStartRoundAfterFailedEscape;

  PartyState& party = battle.tables().party;
  const int floor_facing = party.Get(party_field::kFloorFacing);
  const int square = party.Get(party_field::kSquare);
  if (battle.tables().settings.Get(setting::kEscapeToRandomSquare) == 0) {
    MoveBack(battle, floor_facing, square);
  } else if (!MoveToNeighbour(battle, floor_facing, square)) {
    return BattleStep::kStartRoundAfterFailedEscape;
  }
  WakeTheParty(battle);
  auto& screen = battle.screen();
  PrintBlanksAt(screen, 27, 8, 20);
  PrintBlanksAt(screen, 29, 11, 20);
  battle.control(ca::kBattleOutcome) = 0;
  return BattleStep::kEndBattle;
}

}  // namespace tavro
