// The main loader's own values: the character file's check words until the checks, and the
// floor being read.
#pragma once

#include "scenario/numbers.hpp"

namespace tavro {

struct LoadState {
  Number character_file_key = 0;        // CharacterFileKey, in the clear
  Number character_file_identity = 0;   // CharacterFileIdentity, keyed until the checks
  Number character_file_state_sum = 0;  // CharacterFileStateSum, keyed until the checks
  int floor_being_loaded = 0;           // the floor loader's loop counter (floor - 1)
};

}  // namespace tavro
