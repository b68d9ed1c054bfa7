// The load for play with one of a test scenario's files replaced by the input: the scenario
// file, the character file or the floor file (TAVRO_FUZZ_INPUT names which), read through the
// files service (held in memory), then the load's checks, conversions and floors, under the
// main error trap as the program runs them, up to the town or the first wait for a key.
//
// The files before the input's are read once: each input starts from the state they left,
// at the place of the main loop that reads the input's file from there.
//
// With TAVRO_FUZZ_SEED_CHECK set, an input whose load does not run from its file through the
// checks, the conversions and the floors to the wait over the loaded screen, without the error
// trap stepping in, aborts the target: fuzz/run.sh runs the seeds so, since a seed that the
// load's checks stop leaves the target fuzzing those checks alone.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_game.hpp"
#include "load_scenario.hpp"
#include "places/error_trap.hpp"
#include "places/load_road.hpp"
#include "places/place.hpp"
#include "places/slots.hpp"
#include "platform/error.hpp"
#include "platform/headless.hpp"
#include "program.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/control_array.hpp"

namespace {

using tavro::Place;
using tavro::fuzz::FuzzGame;
using tavro::fuzz::kLoadPrefix;
using tavro::fuzz::LoadFile;

constexpr LoadFile kInput = LoadFile::TAVRO_FUZZ_INPUT;

std::string InputName() { return tavro::fuzz::LoadFileName(kInput); }

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz target: %s\n", what);
  std::abort();
}

// The state that the files before the input's leave, and the place that reads the input's
// file from there.
struct Road {
  FuzzGame::Snapshot before;
  Place first;
};

Road RoadToInput() {
  FuzzGame& fuzz = FuzzGame::Instance();
  tavro::platform::Files::Held files = tavro::fuzz::LoadScenarioFiles();
  files.erase(InputName());
  tavro::Game& game = fuzz.Start(std::move(files));
  tavro::FillBuiltInTables(game);
  game.state.main.installed_trap = tavro::ErrorTrap::kMainNoScan;
  game.state.scenario_prefix = kLoadPrefix;
  game.control(tavro::ca::kFileLayout) = tavro::slot::kCurrentLayout;
  // The scenario has no title picture: the main trap goes on at the scenario file.
  if (tavro::RunTrapped(game, Place::kLoadScenario) != Place::kReadSystemFile) {
    Fail("the load did not go on at the scenario file");
  }
  if (kInput == LoadFile::kScenarioFile) return {fuzz.Take(), Place::kReadSystemFile};
  // The road runs on, untrapped, until the input's file is read: its absence stops it there.
  try {
    tavro::ReadSystemFile(game);
    Fail("the load ran on without the input's file");
  } catch (const tavro::GameError& error) {
    if (error.number() != tavro::err::kFileNotFound || game.state.main.file_command != InputName()) {
      Fail("the files before the input's did not load");
    }
  }
  // Each input goes on from a recovery place of the main trap, which repeats the steps the
  // road above took since that place: the step number that an unrecoverable error shows is
  // that place's, not the scenario file's (12).
  if (kInput == LoadFile::kCharacterFile) {
    // After a scenario file that ended early: the names derived from its terms, the loading
    // line and its pause, the character tables cleared, then the character file.
    return {fuzz.Take(), Place::kFinishOldSystemFile};
  }
  // After a missing floor, here the one before the first: the floors from the first on, as
  // the floor loading reads them once it has cleared the rows beyond the last.
  game.state.load.floor_being_loaded = -1;
  return {fuzz.Take(), Place::kContinueWithNextFloor};
}

bool CheckingSeeds() {
  static const bool checking = std::getenv("TAVRO_FUZZ_SEED_CHECK") != nullptr;
  return checking;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Road road = RoadToInput();
  static const std::string name = InputName();
  tavro::Game& game = FuzzGame::Instance().Resume(road.before, name, tavro::fuzz::InputBytes(data, size));
  Place place = road.first;
  Place after_input = place;  // where the load went on after the input's file
  try {
    after_input = place = tavro::RunTrapped(game, place);
    while (place != Place::kEnterTown && place != Place::kEnterLabyrinth && place != Place::kRestartProgram) {
      place = tavro::RunTrapped(game, place);
    }
  } catch (const tavro::platform::HeadlessScriptEnd&) {
  }
  if (CheckingSeeds() && after_input != Place::kEnterTownAfterLoad) {
    std::fprintf(stderr, "the load of this input went on at place %d, not at the wait over the loaded floors (%d)\n",
                 static_cast<int>(after_input), static_cast<int>(Place::kEnterTownAfterLoad));
    std::abort();
  }
  return 0;
}
