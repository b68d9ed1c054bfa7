// The closing notice, the plain end and the level-5 rule.
#include <gtest/gtest.h>

#include "../scenario/headless_game.hpp"
#include "places/program_end.hpp"
#include "platform/error.hpp"
#include "program.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/control_array.hpp"

namespace tavro {
namespace {

using testing::At;
using testing::HeadlessGame;

TEST(EndProgram, LevelFiveAnywhereInTheRosterSkipsTheNotice) {
  // Field 2 is floor x 1000 + level; any record counts, whatever its condition.
  const struct {
    Number field;
    bool skips;
  } cases[] = {{0, false}, {4, false}, {5, true}, {3004, false}, {3005, true}, {999, true}, {30001, false}};
  for (const auto& c : cases) {
    CharacterRecords records;
    records.Cell(19, 2) = c.field;
    // A condition of 30000 on the same record does not change the answer.
    records.Cell(19, 0) = 30000;  // lost
    EXPECT_EQ(RosterHasLevelFiveOrMore(records), c.skips) << c.field;
  }
}

TEST(EndProgram, AVeteranEndsAtOnceWithoutTheNotice) {
  HeadlessGame run("");
  // Field 2 is 2012, level 12, so the roster passes the level-five rule.
  run.state().tables.characters.Cell(7, 2) = 2012;
  try {
    EXPECT_EQ(EndProgram(*run.game), Place::kTerminateProgram);
  } catch (const platform::HeadlessScriptEnd&) {
    FAIL() << "the closing notice waited for a click";
  }
  // An empty media log shows that no music was closed or played on this path.
  EXPECT_TRUE(run.headless.media().Log().empty());
}

TEST(EndProgram, OnlyAClickInsideTheCloseBoxEnds) {
  const struct {
    const char* script;
    bool ends;
  } cases[] = {
      {"{Click 270 393}", true},  {"{Click 370 431}", true},  {"{Click 320 400}", true},
      {"{Click 269 400}", false}, {"{Click 371 400}", false}, {"{Click 320 392}", false},
      {"0{Enter}", false},  // keys are not read here
      {"x{Click 100 100}{Click 300 420}", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessGame run(c.script);
    FillSoundFileKinds(run.state());
    if (c.ends) {
      EXPECT_EQ(EndProgram(*run.game), Place::kTerminateProgram);
    } else {
      EXPECT_THROW(EndProgram(*run.game), platform::HeadlessScriptEnd);
    }
  }
}

TEST(EndProgram, ClosingNoticeTextsAndMusic) {
  HeadlessGame run("");
  FillSoundFileKinds(run.state());
  run.game->control(ca::kMusicKind) = 1;
  // The script is empty, so EndProgram throws once it waits. The screen and the media log keep
  // what was drawn and played up to that point.
  EXPECT_THROW(EndProgram(*run.game), platform::HeadlessScriptEnd);
  auto& screen = run.screen();
  EXPECT_EQ(screen.GridRow(19), At(20, "README.md"));
  EXPECT_EQ(screen.GridColourAt(20, 19), 7);
  EXPECT_EQ(screen.DrawingColourAt(0, 0), 12);
  EXPECT_EQ(screen.DrawingColourAt(270, 392), 15);
  EXPECT_EQ(screen.DrawingColourAt(271, 393), 1);
  const std::vector<std::string> music = {"CLOSE WAVE1"};
  EXPECT_EQ(run.headless.media().Log(), music);
  EXPECT_EQ(run.state().main.file_command, "CLOSE WAVE1");
  bool close_label = false;
  for (const auto& t : screen.PlaneTexts()) {
    close_label |= t.x == 296 && t.y == 404 && t.colour == 13 && t.text == "閉じる";
  }
  EXPECT_TRUE(close_label);
}

TEST(TerminateProgram, ClearsSwitchesTheTrapOffAndEndsWithZero) {
  HeadlessGame run("");
  // Setting a trap first makes the reset to kOff visible.
  run.state().main.installed_trap = ErrorTrap::kMainNoScan;
  run.screen().Locate(0, 0);
  // The printed "x" shows that row 0 is cleared before the exit.
  run.screen().Print("x");
  try {
    TerminateProgram(*run.game);
    FAIL() << "TerminateProgram returned";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_EQ(run.state().main.installed_trap, ErrorTrap::kOff);
  EXPECT_EQ(run.screen().GridRow(0), "");
}

TEST(EndProgram, WholeRunFromTheFirstMenu) {
  // From the first menu, key "0" leads to the notice. A shot is taken, and a click inside the
  // close box ends the run with code 0.
  HeadlessGame run("0{Shot notice}{Click 300 410}");
  EXPECT_EQ(RunProgram(run.headless.platform()), 0);
  EXPECT_TRUE(std::filesystem::exists(run.folder / "shots" / "notice.png"));
}

}  // namespace
}  // namespace tavro
