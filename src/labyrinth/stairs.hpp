// The up and down stairs: the yes/no dialog and the floor change onto the named square.
#pragma once

#include "scenario/place.hpp"

namespace tavro {

struct Game;

// Up stairs (code 7); on floor 1 they lead out to the town.
Place ClimbStairs(Game& game);
// Down stairs (code 8).
Place DescendStairs(Game& game);

}  // namespace tavro
