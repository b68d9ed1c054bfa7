// The up and down stairs: the yes/no dialog and the floor change onto the named square.
#pragma once

#include "labyrinth/labyrinth_loop.hpp"

namespace tavro {

struct Game;

// Up stairs (code 7); on floor 1 they lead out to the town.
LabyrinthNext ClimbStairs(Game& game);
// Down stairs (code 8).
LabyrinthNext DescendStairs(Game& game);

}  // namespace tavro
