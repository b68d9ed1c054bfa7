// A whole run of the program on the headless platform, in a fresh folder with test scenarios
// written into it, and the texts its shots and transcript hold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../platform/temp_folder.hpp"
#include "platform/cp932.hpp"
#include "platform/headless.hpp"
#include "platform/random.hpp"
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

  // How the run ended: the program's exit code as the headless runner gives it, or
  // kScriptUsedUp when the script ran out while the program went on.
  static constexpr int kScriptUsedUp = -1;
  int Outcome() {
    try {
      return RunProgram(headless.platform());
    } catch (const platform::HeadlessScriptEnd&) {
      return kScriptUsedUp;
    } catch (const platform::EndlessConstantDraws&) {
      return kExitEndlessConstantDraws;
    }
  }

  // Plays the script to its end without the unrecoverable-error screen; or, given an error
  // number, until the program ends on that screen showing that error.
  void PlayToEnd(int error = 0) {
    if (error == 0) {
      Play();
      EXPECT_EQ(Count(kErrorScreenLine), 0u);
      return;
    }
    EXPECT_EQ(RunProgram(headless.platform()), kExitUnrecoverableError);
    EXPECT_GE(Count(kErrorScreenLine), 1u);
    EXPECT_EQ(ShotText("end", 15, 30, "   "), " " + std::to_string(error) + " ");
  }
  static constexpr const char* kErrorScreenLine = "10 26 6 回復不可能なエラーが発生しました";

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

// One run of a table of whole runs: the scenario's overlay, the keys after the table's common
// road, a transcript line the run shows, and the error of the unrecoverable-error screen it
// ends on (0 for none).
struct RunCase {
  const char* name;
  std::string overlay;
  std::string keys;
  std::string expected;
  int error = 0;
};
inline void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }
inline std::string RunCaseName(const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; }

// Plays a case on a scenario of `floors` floors in slot B: the road, the case's keys, then the
// shot "end".
inline void PlayRunCase(const RunCase& c, const std::string& road, int floors) {
  ProgramRun run(road + c.keys + "{Wait 300}{Shot end}");
  run.Scenario("B", floors, c.overlay);
  run.PlayToEnd(c.error);
  EXPECT_GE(run.Count(c.expected), 1u) << c.expected;
}

}  // namespace tavro::test
