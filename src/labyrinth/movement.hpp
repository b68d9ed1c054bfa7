// Steps, doors, walls and the upkeep after every step and turn.
#pragma once

#include "labyrinth/labyrinth_loop.hpp"

namespace tavro {

struct Game;

// The forward key, the straight-on walk and the forward click: open edges only.
LabyrinthNext StepForward(Game& game);
// The door key: doors and hidden doors only; nothing happens before an open edge.
LabyrinthNext TryDoor(Game& game);
// A refused step: the wall message (none during a walk) and the same square again.
LabyrinthNext BumpWall(Game& game);
// One square on in the facing, after the upkeep on the old square.
LabyrinthNext MoveOneSquare(Game& game);
// CCHEC and the step count-down of the timed light, floating and invisibility.
void AfterTurnUpkeep(Game& game);

}  // namespace tavro
