// The load for play with one of a test scenario's files replaced by the input: the scenario
// file, the character file or the floor file (TAVRO_FUZZ_FILE names which), read through the
// files service (held in memory), then the load's checks, conversions and floors, under the
// main error trap as the program runs them, up to the town or the first wait for a key.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_game.hpp"
#include "places/error_trap.hpp"
#include "places/place.hpp"
#include "places/slots.hpp"
#include "platform/headless.hpp"
#include "program.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/control_array.hpp"
#include "test_scenario.hpp"

namespace {

constexpr const char* kPrefix = "Z";

// The test scenario's files but the one the input stands for, written once.
const tavro::platform::Files::Held& OtherFiles() {
  static const tavro::platform::Files::Held files = [] {
    tavro::fuzz::FuzzGame& writer = tavro::fuzz::FuzzGame::Instance();
    tavro::Game& game = writer.Start({});
    auto scenario = tavro::test::BuildTestScenario(game, kPrefix, 1);
    tavro::test::WriteTestScenario(game, scenario);
    tavro::platform::Files::Held written = writer.files().HeldFiles();
    written.erase(std::string(kPrefix) + TAVRO_FUZZ_FILE);
    return written;
  }();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tavro::Place;
  tavro::platform::Files::Held files = OtherFiles();
  files.emplace(std::string(kPrefix) + TAVRO_FUZZ_FILE, tavro::fuzz::InputBytes(data, size));
  tavro::Game& game = tavro::fuzz::FuzzGame::Instance().Start(std::move(files));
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
