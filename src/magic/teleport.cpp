// The teleport: to a chosen place outside battle, to a random square of the nearest admitting
// floor in battle, with the rock, surface and town outcomes.
#include "common/grid_text.hpp"
#include "common/return_to_town.hpp"
#include "common/wait.hpp"
#include "magic/spell_casting.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_effects.hpp"
#include "magic/teleport_grids.hpp"
#include "places/floor_change.hpp"
#include "scenario/control_array.hpp"
#include "scenario/tables.hpp"

namespace tavro {

namespace {

constexpr int kBlack = 0;
constexpr int kLastSquare = kGridSize - 1;

struct Position {
  int floor;
  int facing;
  int x;
  int y;
};

Position PartyPosition(const Game& game) {
  const auto& party = game.state.tables.party;
  const int floor_facing = party.Get(party_field::kFloorFacing);
  const int square = party.Get(party_field::kSquare);
  return {FloorOf(floor_facing), FacingOf(floor_facing), SquareX(square), SquareY(square)};
}

void KeepPreviousPosition(Game& game) {
  auto& party = game.state.tables.party;
  party.Set(party_field::kPreviousFloorFacing, party.Get(party_field::kFloorFacing));
  party.Set(party_field::kPreviousSquare, party.Get(party_field::kSquare));
}

// The party stands on its arrival square, which is also its previous position.
void Arrive(Game& game, int x, int y, int outcome) {
  game.state.tables.party.Set(party_field::kSquare, SquareCode(x, y));
  KeepPreviousPosition(game);
  game.control(ca::kSpellOutcome) = static_cast<Number>(outcome);
}

void ShowTeleportFailed(Game& game) {
  auto& screen = game.screen();
  screen.FillBox(10, 329, 626, 429, kBlack);
  for (int row = 14; row <= 22; ++row) PrintBlanksAt(screen, 0, row, 79);
  PrintAt(screen, 24, 12, "移動に失敗した");
  TMWAIT(game);
}

bool TeleportBlocked(const Game& game, int floor) {
  return game.state.tables.floor_access_rules.Get(floor - 1, floor_access::kTeleportBlocked) == 1;
}

void TeleportToDestination(Game& game, const Position& from, const TeleportDestination& to) {
  auto& tables = game.state.tables;
  if (to.up == 0 && to.north == 0 && to.east == 0) return;
  const int x = from.x + to.east;
  const int y = from.y + to.north;
  // The map does not wrap for a teleport: beyond its edge lies rock, tested before the floor.
  if (x < 0 || x > kLastSquare || y < 0 || y > kLastSquare) {
    game.control(ca::kSpellOutcome) = spell_outcome::kInRock;
    return;
  }
  if (to.up == 0) {
    if (TeleportBlocked(game, from.floor)) return ShowTeleportFailed(game);
    return Arrive(game, x, y, spell_outcome::kTeleported);
  }
  const int destination = from.floor - to.up;
  if (destination < 1) {
    KIKAN(game);
    if (destination < 0) game.control(ca::kSpellOutcome) = spell_outcome::kAboveSurface;
    return;
  }
  if (destination > FloorCount(tables.settings)) {
    game.control(ca::kSpellOutcome) = spell_outcome::kInRock;
    return;
  }
  if (!FloorAdmitsTeleport(tables, destination)) return ShowTeleportFailed(game);
  // The position before the move is kept while the floor loads: a missing floor's save puts
  // the party back there.
  KeepPreviousPosition(game);
  tables.party.Set(party_field::kFloorFacing, FloorFacing(destination, from.facing));
  game.control(ca::kFloorMessageLayout) = 1;
  FLREAD(game);
  game.control(ca::kFloorMessageLayout) = 0;
  Arrive(game, x, y, spell_outcome::kTeleported);
}

bool RockAt(const Game& game, int x, int y) {
  const auto& map = game.state.tables.map_cells;
  return FeatureCodeAt(map, x, y, 0) == feature::kRock || FeatureCodeAt(map, x, y, 1) == feature::kRock;
}

void TeleportAtRandom(Game& game, const Position& from) {
  auto& tables = game.state.tables;
  for (int floor = from.floor; floor >= 1; --floor) {
    if (!FloorAdmitsTeleport(tables, floor)) continue;
    KeepPreviousPosition(game);
    tables.party.Set(party_field::kFloorFacing, FloorFacing(floor, from.facing));
    if (floor != from.floor) FLREAD(game);
    // Three numbers per square; a rock square is kept only one time in fifty.
    for (;;) {
      const int x = static_cast<int>(Int(RandomTimes(game, kGridSize)));
      const int y = static_cast<int>(Int(RandomTimes(game, kGridSize)));
      const Number w = RandomTimes(game, 50);
      if (RockAt(game, x, y) && w > 1) continue;
      return Arrive(game, x, y, spell_outcome::kTeleportedFromBattle);
    }
  }
  ShowTeleportFailed(game);
}

}  // namespace

void CastTeleport(Game& game, const Cast& cast) {
  const Position from = PartyPosition(game);
  if (from.floor < 1) return;  // no teleport from the town
  if (InBattle(cast)) return TeleportAtRandom(game, from);
  TeleportToDestination(game, from, ChooseTeleportDestination(game));
}

}  // namespace tavro
