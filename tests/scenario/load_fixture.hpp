// For the load's tests: test scenarios written into a run's folder, and the load for play run
// place by place under the main error trap, as the program's loop runs it.
#pragma once

#include <memory>
#include <string>

#include "data_files/character_file.hpp"
#include "data_files/floor_file.hpp"
#include "data_files/load_checks.hpp"
#include "data_files/scenario_file.hpp"
#include "data_files/scramble.hpp"
#include "data_files/value_line.hpp"
#include "headless_game.hpp"
#include "places/place.hpp"
#include "places/slots.hpp"
#include "platform/headless.hpp"
#include "program.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/table_reset.hpp"
#include "test_scenario.hpp"

namespace tavro::testing {

// Writes a test scenario into the run's folder through a game of its own, so that the run's
// game starts as at program start.
inline test::TestScenario WriteScenario(HeadlessGame& run, const std::string& prefix, int floors,
                                        const std::string& overlay = "") {
  auto writer = std::make_unique<Game>(run.headless.platform());
  auto scenario = test::BuildTestScenario(*writer, prefix, floors);
  test::ApplyOverlay(*writer, scenario, overlay);
  test::WriteTestScenario(*writer, scenario);
  return scenario;
}

// The slot grid's choice to play a prefix in a layout, then the load, until it hands over to
// the town, the labyrinth or a restart. An unrecoverable error ends in
// platform::HeadlessScriptEnd once the script is used up.
inline Place LoadForPlay(Game& game, const std::string& prefix, int layout = slot::kCurrentLayout) {
  FillBuiltInTables(game);
  game.state.main.installed_trap = ErrorTrap::kMainNoScan;
  game.state.scenario_prefix = prefix;
  game.control(ca::kFileLayout) = static_cast<Number>(layout);
  Place place = Place::kLoadScenario;
  while (place != Place::kEnterTown && place != Place::kEnterLabyrinth &&
         place != Place::kRestartProgram) {
    place = RunTrapped(game, place);
  }
  return place;
}
inline Place LoadForPlay(HeadlessGame& run, const std::string& prefix,
                         int layout = slot::kCurrentLayout) {
  return LoadForPlay(*run.game, prefix, layout);
}

// Reads the scenario and character files of the game's prefix and lowers them as the play
// load does: whether their check words agree.
inline bool ReadAndUnscramble(Game& game) {
  GameState& s = game.state;
  ClearScenarioFileTables(s);
  ItemReader scenario(game.files().ReadLines(ScenarioFileName(s.scenario_prefix, true)));
  for (int item = 1; item <= kScenarioFileItems; ++item) ReadScenarioItem(s, scenario, item);
  ClearCharacterFileTables(s);
  ItemReader characters(game.files().ReadLines(CharacterFileName(s.scenario_prefix, true)));
  for (int item = 1; item <= kCharacterFileItems; ++item) {
    ReadCharacterItem(s, characters, item, s.load.character_file);
  }
  return UnscrambleAndCheckLoadedFiles(s);
}

// A floor file read and lowered as FLREAD lowers it, with its three header words as stored.
struct FloorReadBack {
  test::TestFloor floor;
  std::array<Number, 3> words{};
};
inline FloorReadBack ReadFloorAsPlay(Game& game, const std::string& prefix, int floor) {
  FloorReadBack back;
  test::TestFloor& f = back.floor;
  ItemReader file(game.files().ReadLines(FloorFileName(prefix, floor, true)));
  for (int item = 1; item <= kFloorFileItems; ++item) {
    ReadFloorItem({f.cells, f.settings.data(), f.messages, back.words}, file, item);
  }
  ScrambleFloor({f.cells, f.settings.data(), f.messages}, back.words[0], ScrambleStep::kLowerByRule);
  return back;
}

// How a load ended.
enum class LoadEnd { kTown, kLabyrinth, kRestart, kUnrecoverable };
inline LoadEnd LoadOutcome(HeadlessGame& run, const std::string& prefix,
                           int layout = slot::kCurrentLayout) {
  try {
    switch (LoadForPlay(run, prefix, layout)) {
      case Place::kEnterTown: return LoadEnd::kTown;
      case Place::kEnterLabyrinth: return LoadEnd::kLabyrinth;
      default: return LoadEnd::kRestart;
    }
  } catch (const platform::HeadlessScriptEnd&) {
    if (run.state().main.unrecoverable_error_shown) return LoadEnd::kUnrecoverable;
    throw;
  }
}

}  // namespace tavro::testing
