// The main loader's own values: the character file's check words until the checks, and the
// floor being read.
#pragma once

#include "scenario/numbers.hpp"

namespace tavro {

// The three words of the character file's item 4, as read.
struct CharacterFileWords {
  Number key = 0;        // CharacterFileKey, in the clear
  Number identity = 0;   // CharacterFileIdentity, keyed until the checks
  Number state_sum = 0;  // CharacterFileStateSum, keyed until the checks
};

struct LoadState {
  CharacterFileWords character_file;
  int floor_being_loaded = 0;  // the floor loader's loop counter (floor - 1)
};

}  // namespace tavro
