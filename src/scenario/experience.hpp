// The experience a class needs for a level: the one rule behind LVCALC and every table of it.
#pragma once

#include <cstdint>

#include "scenario/numbers.hpp"

namespace tavro {

struct ScenarioTables;

// The turning count T (SystemSettings element 58, the growth stopping at level T + 1) as the
// rules count it: every T from 1 down gives each level the experience of level two, so a lower
// T counts as 1, which keeps a file's far negative T from running the level counts past the
// range of a whole number.
int ExperienceTurning(int stored_turning);

// The experience for level `level` (2 and up; lower levels give the base): the base at level
// 2, each level up to turning + 1 the one before times the factor, rounded half to even, then
// equal steps. Amounts beyond 2,147,483,647 are given as 2,147,483,647.
std::int32_t ExperienceForLevel(std::int32_t base, Number factor, int turning, int level);

// The same for class slot `slot` of the scenario's tables.
std::int32_t ClassExperienceNeeded(const ScenarioTables& tables, int slot, int level);

// The most experience a level may need. Single precision cannot hold it (as a float it is
// 1,000,000,000, and that need would pass), so a need is compared with it in double.
inline constexpr double kMostExperienceNeeded = 999999999;

// The highest level from 20 up whose need stays at most 999,999,999: from the need of level
// 20, each level adds the step, the total counted in single precision; 20 when the step is 0
// or less or too small to move the total.
int HighestLevelWithinCap(Number level_twenty, double step);

}  // namespace tavro
