// LVCALC: the experience the current character needs for its next level.
#pragma once

#include "scenario/experience.hpp"

namespace tavro {

struct Game;

// Reads the character in ControlArray element 1 and leaves the experience for the level after
// its own in ExpPool element 0. An amount beyond 2,147,483,647, which no capped experience
// reaches, is given as 2,147,483,647.
void LVCALC(Game& game);

}  // namespace tavro
