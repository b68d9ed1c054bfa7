// A whole run of the program on the headless platform, in a fresh folder with test scenarios
// written into it, and the texts its shots and transcript hold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../platform/temp_folder.hpp"
#include "platform/cp932.hpp"
#include "platform/headless.hpp"
#include "program.hpp"
#include "scenario/game.hpp"
#include "test_scenario.hpp"

namespace tavro::test {

struct ProgramRun {
  // `seconds_of_minute` is the clock's seconds, from which the program seeds its generator.
  explicit ProgramRun(const std::string& script, int seconds_of_minute = 0)
      : headless(platform::HeadlessPlatform::Options{temp.path(), temp.path() / "shots", script,
                                                     seconds_of_minute}) {
    headless.screen().SetTextListener([this](const std::string& line) { written.push_back(line); });
  }

  // Writes a scenario of `floors` floors under the prefix, with an overlay of elements.
  void Scenario(const std::string& prefix, int floors, const std::string& overlay) {
    auto writer = std::make_unique<Game>(headless.platform());
    auto scenario = BuildTestScenario(*writer, prefix, floors);
    ApplyOverlay(*writer, scenario, overlay);
    WriteTestScenario(*writer, scenario);
  }

  // The files an earlier run left in its folder (its shots apart): a fresh copy of that folder.
  void CopyFilesOf(const ProgramRun& earlier) {
    for (const auto& entry : std::filesystem::directory_iterator(earlier.temp.path())) {
      if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), temp.path() / entry.path().filename());
    }
  }

  void Play() { EXPECT_THROW(RunProgram(headless.platform()), platform::HeadlessScriptEnd); }

  // The text that starts at a column of row `row` of a shot, as long as `text`.
  std::string ShotText(const std::string& name, int row, int column, const std::string& text) {
    std::ifstream in(temp.path() / "shots" / (name + ".txt"));
    std::string line;
    for (int r = 0; r <= row && std::getline(in, line); ++r) {
    }
    std::string cp = platform::ToCp932(line);
    const auto bytes = static_cast<std::size_t>(platform::Cp932Length(text));
    cp.resize(std::max(cp.size(), static_cast<std::size_t>(column) + bytes), ' ');
    return platform::FromCp932(cp.substr(static_cast<std::size_t>(column), bytes));
  }

  std::size_t Count(const std::string& line) const {
    return static_cast<std::size_t>(std::count(written.begin(), written.end(), line));
  }

  platform::testing::TempFolder temp;
  platform::HeadlessPlatform headless;
  std::vector<std::string> written;
};

}  // namespace tavro::test
