// Whole runs through the program: a scenario loaded from its slot, the town, a descent, the
// stairs down and back up, and the way home to the town.
#include <gtest/gtest.h>

#include <algorithm>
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
namespace {

struct ProgramRun {
  explicit ProgramRun(const std::string& script)
      : headless(
            platform::HeadlessPlatform::Options{temp.path(), temp.path() / "shots", script, 0}) {
    headless.screen().SetTextListener([this](const std::string& line) { written.push_back(line); });
  }

  // Writes a scenario of `floors` floors under the prefix, with an overlay of elements.
  void Scenario(const std::string& prefix, int floors, const std::string& overlay) {
    auto writer = std::make_unique<Game>(headless.platform());
    auto scenario = BuildTestScenario(*writer, prefix, floors);
    ApplyOverlay(*writer, scenario, overlay);
    WriteTestScenario(*writer, scenario);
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

// The map setting that shows the position line.
constexpr const char* kOverlay =
    "InitialShopStock 0 5\n";

TEST(WalkRun, DownTheStairsAndBackUpToTown) {
  ProgramRun run(
      "1Bx"  // play slot B; the load's wait
      "7p"   // a new descent; start play at the key help
      "n"    // stay on floor 1's up stairs
      "{Shot start}"
      "68y"  // turn east, step onto the down stairs, take them
      "{Shot floor2}"
      "28y"  // about-turn, step west onto floor 2's up stairs, take them
      "y"    // floor 1's up stairs lead out of the labyrinth
      "{Shot town}");
  run.Scenario("B", 2, kOverlay);
  run.Play();
  EXPECT_EQ(run.ShotText("start", 0, 61, " 1階 北 0 東 0 北向"), " 1階 北 0 東 0 北向");
  EXPECT_EQ(run.ShotText("floor2", 0, 61, " 2階 北 0 東 1 東向"), " 2階 北 0 東 1 東向");
  EXPECT_EQ(run.Count("8 32 6 登り階段があります"), 3u);
  EXPECT_EQ(run.Count("8 32 6 下り階段があります"), 1u);
  EXPECT_EQ(run.ShotText("town", 2, 31, "どこへ行きますか ?"), "どこへ行きますか ?");
  EXPECT_EQ(run.ShotText("town", 6, 39, "7   地下迷宮に入る"), "7   地下迷宮に入る");
}

// The same road with the town menu, the key help and the stairs answered by clicks.
TEST(WalkRun, TheDialogsAnswerToClicks) {
  ProgramRun run(
      "1Bx"
      "{Click 400 117}"    // town entry 7
      "{Click 400 220}"    // the key help's start button
      "{Click 350 220}"    // no to floor 1's up stairs
      "68{Click 250 220}"  // east, onto the down stairs, yes
      "{Shot floor2}");
  run.Scenario("B", 2, kOverlay);
  run.Play();
  EXPECT_EQ(run.ShotText("floor2", 0, 61, " 2階 北 0 東 1 東向"), " 2階 北 0 東 1 東向");
}

}  // namespace
}  // namespace tavro::test
