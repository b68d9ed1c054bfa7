// A scenario under edit in the maker: a small test scenario written to its files and held in
// memory as the maker holds it once loaded, with the maker's trap in force.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "maker_fixture.hpp"
#include "test_scenario.hpp"

namespace tavro::test {

struct ShellRun : MakerRun {
  explicit ShellRun(const std::string& script = "", int floors = 3) : MakerRun(script) {
    TestScenario scenario = BuildTestScenario(*game, "S", floors);
    WriteTestScenario(*game, scenario);
    game->state.main.installed_trap = ErrorTrap::kEditor;
    game->state.maker.edits_pending = 1;
  }
  // A file's bytes as they stand in the folder.
  std::string Bytes(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  platform::Files& files() { return game->files(); }
};

}  // namespace tavro::test
