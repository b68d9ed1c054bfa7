// LVCALC: the experience the current character needs for its next level.
#pragma once

#include <cstdint>

#include "scenario/numbers.hpp"

namespace tavro {

struct Game;

// The experience for level `level` (2 and up; lower levels give the base): the base at level
// 2, each level up to turning + 1 the one before times the factor, rounded half to even, then
// equal steps. Amounts beyond 2,147,483,647 are given as 2,147,483,647.
std::int32_t ExperienceForLevel(std::int32_t base, Number factor, int turning, int level);

// Reads the character in ControlArray element 1 and leaves the experience for the level after
// its own in ExpPool element 0. An amount beyond 2,147,483,647, which no capped experience
// reaches, is given as 2,147,483,647.
void LVCALC(Game& game);

}  // namespace tavro
