// The main error trap's rows in their order, and the screens it ends on.
#include <gtest/gtest.h>

#include "../scenario/headless_game.hpp"
#include "common/wait.hpp"
#include "places/error_trap.hpp"
#include "places/program_end.hpp"
#include "platform/error.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/control_array.hpp"
#include "scenario/data_error.hpp"

namespace tavro {
namespace {

using testing::At;
using testing::HeadlessGame;
using RP = RecoveryPoint;

// The fatal-error line names the file and line of the code that raised the error, not of the
// error type or of the table check that passed it on.
TEST(ErrorPlaceTest, AnErrorCarriesThePlaceThatRaisedIt) {
  // __LINE__ - 1 on the next line is this line, which proves that the error records the place
  // where it was constructed.
  const GameError direct(err::kOverflow);
  const int direct_line = __LINE__ - 1;
  EXPECT_EQ(direct.line(), direct_line);
  EXPECT_STREQ(direct.file(), __FILE__);
  // The flag proves that the catch block ran, so the checks inside it were not silently skipped.
  bool thrown = false;
  try {
    // Index 7 lies outside 0 to 5, so the check throws a bad-data error.
    CheckedIndex(7, 0, 5, "Test");
  } catch (const GameError& error) {
    thrown = true;
    EXPECT_EQ(error.number(), err::kBadData);
    // Four lines up is the CheckedIndex call, so the recorded place is the caller's line, not a
    // line inside the check.
    EXPECT_EQ(error.line(), __LINE__ - 4);
    EXPECT_STREQ(error.file(), __FILE__);
  }
  EXPECT_TRUE(thrown);
}

// Each case sets the three stages, passes an error number at one entry, and gives the expected
// recovery point and the load stage left afterwards. The row number only labels the failure
// message.
struct TrapCase {
  int row;  // the row of the table that should decide
  ErrorTrap entry;
  Number slot_probe_stage, load_stage, file_stage;
  int error;
  RecoveryPoint point;
  Number load_stage_after;
};

// The rows are tried in table order, and the first match decides. Stages that differ from the
// earlier cases expose which rows come first. For example, with no scan, slot-probe stage 77 still
// falls to row 3. Some rows also rewrite the load stage: row 5 moves 75 to 77, row 4 moves 99 to
// 0, and rows 11 and 12 move 0 to 98.
TEST(MainErrorTrap, RowsInTheirOrder) {
  const ErrorTrap scan = ErrorTrap::kMain;
  const ErrorTrap no_scan = ErrorTrap::kMainNoScan;
  const TrapCase cases[] = {
      {1, scan, 77, 3, 2, 6, RP::kTryOldSystemFileName, 3},
      {2, scan, 7, 99, 0, 63, RP::kMarkSlotEmpty, 99},
      {3, no_scan, 77, 3, 2, 63, RP::kEndPictureSquare, 3},  // no scan rows at the second entry
      {3, scan, 0, 3, 9, 54, RP::kEndPictureSquare, 3},
      {4, scan, 0, 99, 0, 63, RP::kReadSystemFile, 0},
      {4, scan, 0, 99, 0, 72, RP::kReadSystemFile, 0},
      {4, scan, 0, 99, 0, 60, RP::kReadSystemFile, 0},
      {4, scan, 0, 99, 0, 1003, RP::kReadSystemFile, 0},
      {13, scan, 0, 99, 0, 54, RP::kShowUnrecoverableError, 99},
      {5, no_scan, 0, 75, 0, 63, RP::kTryOldCharacterFileName, 77},
      {6, no_scan, 0, 5, 2, 63, RP::kReportMissingMessageFile, 5},
      {6, no_scan, 0, 5, 2, 72, RP::kReportMissingMessageFile, 5},  // unreadable, not missing
      {6, scan, 0, 5, 0, 13, RP::kReportMissingMessageFile, 5},
      {7, no_scan, 0, 5, 2, 54, RP::kEndMessageFileText, 5},
      {8, no_scan, 0, 75, 0, 54, RP::kFinishCharacterFile, 75},
      {9, no_scan, 0, 98, 9, 54, RP::kFinishOldSystemFile, 98},
      {14, no_scan, 0, 98, 9, 63, RP::kReportMissingScenarioData, 98},
      {10, no_scan, 0, 98, 3, 63, RP::kMarkFloorMissing, 98},
      {11, no_scan, 0, 0, 2, 63, RP::kTryOldFloorFileName, 98},
      {12, no_scan, 0, 0, 2, 54, RP::kFinishFloorFile, 98},
      {13, no_scan, 0, 98, 3, 54, RP::kShowUnrecoverableError, 98},
      {13, no_scan, 0, 77, 0, 54, RP::kShowUnrecoverableError, 77},  // an old character file ending early
      {13, no_scan, 0, 0, 0, 6, RP::kShowUnrecoverableError, 0},
      {14, no_scan, 0, 0, 0, 63, RP::kReportMissingScenarioData, 0},
      {14, no_scan, 0, 77, 0, 63, RP::kReportMissingScenarioData, 77},
  };
  // A fresh state per case keeps one row's rewritten load stage from leaking into the next case.
  for (const TrapCase& c : cases) {
    GameState state;
    state.main.slot_probe_stage = c.slot_probe_stage;
    state.main.load_stage = c.load_stage;
    state.control[ca::kFileStage] = c.file_stage;
    EXPECT_EQ(MainErrorTrap(state, c.error, c.entry), c.point) << "row " << c.row << ", error " << c.error;
    EXPECT_EQ(state.main.load_stage, c.load_stage_after) << "row " << c.row;
    // No row changes the file stage. It is only read.
    EXPECT_EQ(state.control[ca::kFileStage], c.file_stage) << "row " << c.row;
  }
}

// The script waits 30 hundredths and then clicks, so the report must wait for that input before
// the program restarts.
TEST(MainErrorTrap, MissingScenarioDataWaitsThenRestarts) {
  HeadlessGame run("{Wait 30}{Click 10 10}");
  FillBuiltInTables(*run.game);
  run.screen().SetTextColour(5);
  const RecoveryPoint point = MainErrorTrap(run.state(), err::kFileNotFound, ErrorTrap::kMainNoScan);
  EXPECT_EQ(ResumeAtRecoveryPoint(*run.game, point, err::kFileNotFound, Place::kLoadScenario),
            Place::kRestartProgram);
  // The message uses whatever text colour was current (5 here) and starts at grid column 30. The
  // prompt sits two rows lower, at column 31.
  EXPECT_EQ(run.screen().GridRow(13), At(30, "シナリオデータがありません"));
  EXPECT_EQ(run.screen().GridColourAt(30, 13), 5);
  EXPECT_EQ(run.screen().GridRow(15), At(31, "Click Left Button"));
}

TEST(MainErrorTrap, MissingScenarioDataAcceptsAKey) {
  HeadlessGame run("{Wait 5}q");
  FillBuiltInTables(*run.game);
  // A key is also accepted here. It is kept as the last key string, and clicking is switched off
  // afterwards.
  EXPECT_EQ(ReportMissingScenarioData(*run.game), Place::kRestartProgram);
  EXPECT_EQ(run.state().main.key_string, "q");
  EXPECT_FALSE(run.headless.input().ClickEnabled());
}

TEST(ShowUnrecoverableError, WritesItsTextsUntilTheRunEnds) {
  HeadlessGame run("{Wait 3}x{Click 1 1}");
  FillSoundFileKinds(run.state());
  run.screen().Locate(0, 0);
  run.screen().Print("underneath");
  // It returns only through the headless script ending. After the wait, the key and the click
  // still leave it showing.
  EXPECT_THROW(ShowUnrecoverableError(*run.game, 6, static_cast<int>(Place::kFirstMenu)),
               platform::HeadlessScriptEnd);
  auto& screen = run.screen();
  EXPECT_EQ(screen.GridRow(0), "underneath");  // the window is not cleared
  EXPECT_EQ(screen.GridRow(10), At(26, "回復不可能なエラーが発生しました"));
  EXPECT_EQ(screen.GridRow(12), At(28, "ウィンドウを閉じてください"));
  // Row 15 shows the error number and the number of the place that was passed in.
  EXPECT_EQ(screen.GridRow(15), At(30, " 6  3"));
  for (const auto& [column, row] : {std::pair{26, 10}, {28, 12}, {31, 15}}) {
    EXPECT_EQ(screen.GridColourAt(column, row), 6);
  }
  // The only media action is closing the first MIDI channel.
  EXPECT_EQ(run.headless.media().Log(), std::vector<std::string>{"CLOSE MIDI1"});
  EXPECT_TRUE(run.state().main.unrecoverable_error_shown);
}

}  // namespace
}  // namespace tavro
