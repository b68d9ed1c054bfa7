// The load through the whole program: the slot grid's choice to play, the data-mismatch
// message with its restart, and the floor report before the town.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "../scenario/load_fixture.hpp"

namespace tavro::testing {
namespace {

std::vector<std::string> ShotRows(HeadlessGame& run, const char* name) {
  std::ifstream in(run.folder / "shots" / (std::string(name) + ".txt"));
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line) && line != "--";) rows.push_back(line);
  return rows;
}

TEST(LoadRun, ForeignCharacterFileShowsTheMismatchAndRestarts) {
  HeadlessGame run("1Bx{Shot menu_again}0{Click 300 420}");
  WriteScenario(run, "B", 1);
  WriteScenario(run, "Z", 1);
  std::filesystem::rename(run.folder / "Z-C2.DAT", run.folder / "B-C2.DAT");
  std::vector<std::string> written;
  run.screen().SetTextListener([&written](const std::string& line) { written.push_back(line); });
  EXPECT_EQ(RunProgram(run.headless.platform()), 0);
  // Row 15, column 28, text colour 7.
  EXPECT_NE(std::find(written.begin(), written.end(), "15 28 7    ＤＡＴＡが違います"), written.end());
  std::ifstream shot(run.folder / "shots" / "menu_again.txt");
  std::stringstream text;
  text << shot.rdbuf();
  EXPECT_NE(text.str().find("どれにしますか ?"), std::string::npos);
}

TEST(LoadRun, ReportsAMissingFloorBeforeTheTown) {
  HeadlessGame run("1B{Shot report}");
  WriteScenario(run, "B", 3);
  std::filesystem::remove(run.folder / "B-2F2.DAT");
  EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);
  const auto rows = ShotRows(run, "report");
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(rows[9], At(4, "地下 2階のＭＡＰデータがありません"));
  for (int row : {8, 10, 11, 22}) EXPECT_EQ(rows[static_cast<std::size_t>(row)], "") << row;
}

// No current-layout character file, and a previous-layout one that ends early: no trap row
// recovers, so the run stays on the unrecoverable-error screen until it is ended, and says so.
TEST(LoadRun, ACharacterFileEndingEarlyEndsOnTheUnrecoverableErrorScreen) {
  HeadlessGame run("1B");
  WriteScenario(run, "B", 1);
  {
    std::ifstream whole(run.folder / "B-C2.DAT", std::ios::binary);
    std::string head(2000, '\0');
    whole.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(run.folder / "B-C.DAT", std::ios::binary) << head;
  }
  std::filesystem::remove(run.folder / "B-C2.DAT");
  EXPECT_EQ(RunProgram(run.headless.platform()), 3);
  const auto rows = ShotRows(run, "end");
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(rows[10], At(26, "回復不可能なエラーが発生しました"));
  EXPECT_EQ(rows[12], At(28, "ウィンドウを閉じてください"));
  EXPECT_EQ(rows[15].substr(0, 34), At(30, " 54 "));
}

}  // namespace
}  // namespace tavro::testing
