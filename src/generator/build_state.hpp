// The builder's working values, alive for one run of RPGMAKE.
#pragma once

#include <array>
#include <string>

namespace tavro {

struct BuildState {
  int mode = 0;         // BuildMode: ControlArray element 32 - 6
  int floor_count = 0;  // BuildFloorCount, 1-30
  int difficulty = 0;   // BuildDifficulty, 0-9 (0 the easiest)
  std::array<std::string, 15> size_words;         // SizeWords: 0-5 prefixes, 6-9 suffixes
  std::array<std::string, 24> base_monster_names;  // BaseMonsterNames
};

// BuildMode of the scenario for one adventurer; any other mode builds for a party of six.
inline constexpr int kOneAdventurerMode = 2;

}  // namespace tavro
