// Steps, doors, walls and the upkeep after every step and turn.
#include "labyrinth/movement.hpp"

#include "common/grid_text.hpp"
#include "common/party_upkeep.hpp"
#include "labyrinth/refusal.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "view/views.hpp"

namespace tavro {

namespace {

constexpr int kNoLimit = 999;

// The edge straight ahead as CALC classifies view slot 0.
WallClass EdgeAhead(Game& game) {
  game.control(ca::kViewSlot) = 0;
  CALC(game);
  return static_cast<WallClass>(ToInteger(game.state.view_slots[0]));
}

// Lowers a step count kept in the low three digits when it lies in 1-998; true when it has
// just run out.
bool CountDown(Number& steps) {
  const int left = Mod(steps, 1000);
  if (left < 1 || left >= kNoLimit) return false;
  steps -= 1;
  return Mod(steps, 1000) < 1;
}

}  // namespace

LabyrinthNext StepForward(Game& game) {
  PrintBlanksAt(game.screen(), 29, 12, 20);
  return EdgeAhead(game) == WallClass::kOpen ? MoveOneSquare(game) : BumpWall(game);
}

LabyrinthNext TryDoor(Game& game) {
  switch (EdgeAhead(game)) {
    case WallClass::kOpen:
      return LabyrinthNext::kFinishSquareEvents;
    case WallClass::kDoor:
    case WallClass::kSecretDoor:
      return MoveOneSquare(game);
    case WallClass::kWall:
      break;
  }
  return BumpWall(game);
}

LabyrinthNext BumpWall(Game& game) {
  // The wall ends a walk without a word; the label's letters go all the same.
  if (game.control(ca::kMapMode) == 0) game.screen().FillBox(310, 206, 330, 223, 0);
  LabyrinthScalars& lab = game.state.labyrinth;
  if (lab.walk_on_state == 1) {
    lab.walk_on_state = 0;
    return LabyrinthNext::kFinishSquareEvents;
  }
  ShowRefusal(game);
  lab.active_slot = 0;
  return LabyrinthNext::kProcessSquareArrival;
}

LabyrinthNext MoveOneSquare(Game& game) {
  PartyState& party = game.state.tables.party;
  party.Cell(party_field::kPreviousFloorFacing.cell) = party.Cell(party_field::kFloorFacing.cell);
  party.Cell(party_field::kPreviousSquare.cell) = party.Cell(party_field::kSquare.cell);
  // Only a change of floor sets the count, always to 1; anything above it was left in the
  // shared work band by another procedure and must not keep the encounters away.
  Number& arrival_skip = game.control(ca::kArrivalSkip);
  if (arrival_skip > 1) arrival_skip = 0;
  if (arrival_skip > 0) arrival_skip -= 1;
  AfterTurnUpkeep(game);
  const int code = party.Get(party_field::kSquare);
  const Square next =
      Neighbour({SquareX(code), SquareY(code)}, FacingOf(party.Get(party_field::kFloorFacing)));
  party.Set(party_field::kSquare, SquareCode(next.x, next.y));
  game.state.labyrinth.active_slot = 0;
  return LabyrinthNext::kProcessSquareArrival;
}

void AfterTurnUpkeep(Game& game) {
  CCHEC(game);
  PartyState& party = game.state.tables.party;
  Number& light = party.Cell(party_field::kTimedLight.cell);
  if (CountDown(light)) light = 0;
  if (CountDown(party.Cell(party_field::kFloatingSteps.cell))) {
    party.Cell(party_field::kFloating.cell) = 0;
  }
  if (CountDown(party.Cell(party_field::kInvisibleSteps.cell))) {
    party.Cell(party_field::kInvisible.cell) = 0;
  }
}

}  // namespace tavro
