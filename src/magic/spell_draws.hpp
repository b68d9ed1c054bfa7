// The random draws of the spell and miracle rules, each computed in single precision.
#pragma once

#include <algorithm>

#include "scenario/data_error.hpp"
#include "scenario/game.hpp"

namespace tavro {

// RND x factor.
inline Number RandomTimes(Game& game, double factor) {
  return Checked(static_cast<double>(game.random().Next()) * factor);
}

// One roll of a die: INT(RND x faces + 1), 1 to faces.
inline int RollDie(Game& game, int faces) { return PickOneOf(game.random().Next(), faces); }

// The second school's roll: INT(RND x faces) + 1. It differs from RollDie only where
// RND x faces + 1 rounds up to the next whole number in single precision.
inline int RollDieAddingOne(Game& game, int faces) {
  return static_cast<int>(Int(RandomTimes(game, faces))) + 1;
}

// More dice than any editor writes (the monster editor's hit point dice go up to 300, a
// spell's to 30) by far. A count read from a whole field can reach two thousand million, whose
// rolls would hold the program for minutes: such a count is a data error.
inline constexpr int kMostDice = 9999;

// The sum of `dice` rolls of a die of `faces`; no roll when dice is below 1.
template <class Roll = decltype(&RollDie)>
int RollDice(Game& game, int dice, int faces, Roll roll = &RollDie) {
  const int rolls = CheckedIndex(std::max(dice, 0), 0, kMostDice, "number of dice");
  Number sum = 0;
  for (int i = 0; i < rolls; ++i) sum = Checked(static_cast<double>(sum) + roll(game, faces));
  return ToInteger(sum);
}

}  // namespace tavro
