// The elevator: a button for each floor it serves, and the move to the same x and y there.
#pragma once

#include "labyrinth/labyrinth_loop.hpp"

namespace tavro {

struct Game;

// The elevator of the active slot (code 2).
LabyrinthNext UseElevator(Game& game);

}  // namespace tavro
