// The scenario that the load targets hold, and that fuzz-seeds writes as their seeds: a test
// scenario of one floor, written by the program's own writers from a game as the program
// starts it. The same sources write the same bytes, in every target and in fuzz-seeds, so a
// seed's identity words match the files held beside it and its load passes the checks.
#pragma once

#include <cstdlib>
#include <string>

#include "data_files/character_file.hpp"
#include "data_files/floor_file.hpp"
#include "data_files/scenario_file.hpp"
#include "fuzz_game.hpp"
#include "test_scenario.hpp"

namespace tavro::fuzz {

inline constexpr const char* kLoadPrefix = "Z";

// The files a load target can take its input for.
enum class LoadFile { kScenarioFile, kCharacterFile, kFloorFile };

// Its name in a scenario under the prefix (floor 1 for the floor file).
inline std::string LoadFileName(LoadFile file, const std::string& prefix = kLoadPrefix) {
  switch (file) {
    case LoadFile::kScenarioFile: return ScenarioFileName(prefix, true);
    case LoadFile::kCharacterFile: return CharacterFileName(prefix, true);
    case LoadFile::kFloorFile: return FloorFileName(prefix, 1, true);
  }
  std::abort();
}

inline const platform::Files::Held& LoadScenarioFiles() {
  static const platform::Files::Held files = [] {
    FuzzGame& writer = FuzzGame::Instance();
    Game& game = writer.Start({});
    const test::TestScenario scenario = test::BuildTestScenario(game, kLoadPrefix, 1);
    test::WriteTestScenario(game, scenario);
    return writer.files().HeldFiles();
  }();
  return files;
}

}  // namespace tavro::fuzz
