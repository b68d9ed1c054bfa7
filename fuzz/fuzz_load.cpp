// The load for play with one of a test scenario's files replaced by the input: the scenario
// file, the character file or the floor file (TAVRO_FUZZ_FILE names which), read through the
// files service, then the load's checks, conversions and floors, under the main error trap as
// the program runs them, up to the town or the first wait for a key.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_folder.hpp"
#include "platform/headless.hpp"
#include "program.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/control_array.hpp"
#include "places/error_trap.hpp"
#include "places/place.hpp"
#include "places/slots.hpp"
#include "test_scenario.hpp"

namespace {

constexpr const char* kPrefix = "Z";

void WriteScenarioOnce() {
  static const bool written = [] {
    tavro::fuzz::FuzzGame writer;
    auto scenario = tavro::test::BuildTestScenario(*writer.game, kPrefix, 1);
    tavro::test::WriteTestScenario(*writer.game, scenario);
    return true;
  }();
  (void)written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tavro::Place;
  WriteScenarioOnce();
  tavro::fuzz::WriteFuzzFile(std::string(kPrefix) + TAVRO_FUZZ_FILE, data, size);
  tavro::fuzz::FuzzGame run;
  tavro::Game& game = *run.game;
  tavro::FillBuiltInTables(game);
  game.state.main.installed_trap = tavro::ErrorTrap::kMainNoScan;
  game.state.scenario_prefix = kPrefix;
  game.control(tavro::ca::kFileLayout) = tavro::slot::kCurrentLayout;
  try {
    for (Place place = Place::kLoadScenario;
         place != Place::kEnterTown && place != Place::kEnterLabyrinth && place != Place::kRestartProgram;) {
      place = tavro::RunTrapped(game, place);
    }
  } catch (const tavro::platform::HeadlessScriptEnd&) {
  }
  return 0;
}
