// The generators' draws: a fresh uniform u in (0, 1), and a whole number INT(n x u).
#pragma once

#include "platform/random.hpp"
#include "scenario/numbers.hpp"

namespace tavro {

// INT(n x u) for a fresh draw u: each of 0 to n - 1 equally likely.
inline int RandomBelow(platform::Random& random, int n) {
  return static_cast<int>(Int(static_cast<double>(random.Next()) * n));
}

}  // namespace tavro
