// The maker's error trap: the loads' recovery points, a missing file at the load, the disk
// messages with their wait and retry, the full disk and every other error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/keys_at_poll_input.hpp"
#include "maker/divavev.hpp"
#include "maker/editor_error_handler.hpp"
#include "maker_fixture.hpp"
#include "platform/error.hpp"

namespace tavro {
namespace {

MakerPlace Handle(test::MakerRun& run, int error, MakerPlace failed = MakerPlace::kCreateScenarioFiles) {
  return EditorErrorHandler(*run.game, error, failed);
}

TEST(EditorErrorHandler, AFileEndingEarlyResumesWhereItsLoadStepSays) {
  const struct {
    Number file_step;
    MakerPlace resumed;
  } cases[] = {{1, MakerPlace::kFinishCharacterFileInEditor}, {9, MakerPlace::kFinishOldSystemFileInEditor}};
  for (const auto& c : cases) {
    test::MakerRun run;
    run.game->state.editor[ep::kFileStage] = c.file_step;
    EXPECT_EQ(Handle(run, err::kReadPastEnd), c.resumed);
    // The trap first blanks the rows of the maker's file messages.
    EXPECT_TRUE(run.Wrote(23, 11, std::string(50, ' ')));
    EXPECT_TRUE(run.Wrote(23, 15, std::string(40, ' ')));
  }
  // A file ending early while files are written, or a floor file read, is not the load's.
  for (Number step : {0, 2}) {
    test::MakerRun run;
    run.game->state.editor[ep::kFileStage] = step;
    EXPECT_THROW(Handle(run, err::kReadPastEnd), ProgramExit);
  }
}

TEST(EditorErrorHandler, AMissingFileAtTheLoadGoesBackToTheFirstMenu) {
  test::MakerRun run;
  run.control(ca::kFloorsCurrent) = 1;
  EXPECT_EQ(Handle(run, err::kFileNotFound, MakerPlace::kLoadScenarioForEditing), MakerPlace::kLeave);
  EXPECT_TRUE(run.Wrote(30, 15, "ＤＡＴＡがありません"));
  EXPECT_EQ(run.headless.clock().Now(), 100);
  EXPECT_EQ(run.control(ca::kMenuChoice), ca::kMakerBackToFirstMenu);
  EXPECT_EQ(run.control(ca::kFloorsCurrent), 0);
}

TEST(EditorErrorHandler, ADiskThatIsNotReadyOrWriteProtectedWaitsForAKeyThenRetries) {
  const struct {
    int error;
    const char* message;
  } cases[] = {{err::kDriveNotReady, "ＤＩＳＫがセットされてません"}, {err::kWriteProtected, "ＤＩＳＫが書き込み禁止です　"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // A click does not end the wait; a key does.
    test::MakerRun run("{Click 300 300}{Shot waiting}k");
    EXPECT_EQ(Handle(run, c.error, MakerPlace::kSaveChangedPin), MakerPlace::kSaveChangedPin);
    EXPECT_TRUE(run.Wrote(24, 11, c.message));
    EXPECT_TRUE(run.Wrote(24, 15, "Hit Any Key"));
    EXPECT_TRUE(run.Wrote(24, 11, std::string(40, ' ')));
    EXPECT_TRUE(run.Wrote(24, 15, std::string(30, ' ')));
    EXPECT_TRUE(run.ShotHas("waiting", "                        " + std::string(c.message)));
  }
}

TEST(EditorErrorHandler, TheDiskWaitEndsOnAKeyTakenBeforeItsSleep) {
  test::MakerRun run;
  platform::testing::KeysAtPollInput input({"k"});
  platform::Platform platform = platform::testing::WithInput(run.headless, input);
  auto game = std::make_unique<Game>(platform);
  EXPECT_EQ(EditorErrorHandler(*game, err::kDriveNotReady, MakerPlace::kSaveChangedPin), MakerPlace::kSaveChangedPin);
  EXPECT_EQ(input.keys_taken, 1);
  EXPECT_EQ(input.waits_after_a_key, 0);
}

TEST(EditorErrorHandler, AFullDiskAndAnyOtherErrorEndTheProgram) {
  const struct {
    int error;
    const char* message;
    int pause;
  } cases[] = {{err::kDiskFull, "ＤＩＳＫにスペースがないです", 100}, {err::kOverflow, nullptr, 0}, {err::kTypeMismatch, nullptr, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    test::MakerRun run;
    run.game->state.main.installed_trap = ErrorTrap::kEditor;
    try {
      Handle(run, c.error);
      ADD_FAILURE() << "the program goes on";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.code, kExitEditorError);
    }
    if (c.message) {
      EXPECT_TRUE(run.Wrote(24, 11, c.message));
    }
    EXPECT_EQ(run.headless.clock().Now(), c.pause);
    EXPECT_EQ(run.game->state.main.installed_trap, ErrorTrap::kOff);
    EXPECT_EQ(run.screen().GridRow(11), "");
  }
}

TEST(EditorErrorHandler, AFileThatExistsIsDeletedAndTheStepRetried) {
  test::MakerRun run;
  run.temp.Write("X-S2.DAT", "x\r\n");
  run.game->state.maker.file_name = "X-S2.DAT";
  EXPECT_EQ(Handle(run, err::kFileExists, MakerPlace::kSaveChangedPin), MakerPlace::kSaveChangedPin);
  EXPECT_FALSE(run.Exists("X-S2.DAT"));
}

TEST(EditorErrorHandler, AFailedFloorFileOfANewScenarioIsWrittenAgainAfterAKey) {
  // Floor 2's name is taken by a folder, so its file cannot be written: the drive message,
  // a key, and the whole creation again; the files written before stay whole.
  test::MakerRun run("512{Line 0}k");
  std::filesystem::create_directory(run.folder / "5-2F2.DAT");
  run.control(ca::kMenuChoice) = ca::kChoiceCreate;
  run.RunUntilScriptEnds(DIVAVEV);
  EXPECT_EQ(run.Count("ＤＩＳＫがセットされてません"), 2);
  EXPECT_EQ(run.Count("ただいま ＤＡＴＡ ＦＩＬＥ 作成中"), 2);
  EXPECT_EQ(run.Lines("5-S2.DAT").size(), 26211u);
  EXPECT_EQ(run.Lines("5-C2.DAT").size(), 3953u);
  EXPECT_EQ(run.Lines("5-1F2.DAT").size(), 3487u);
}

TEST(EditorErrorHandler, AFailedBuildStartsAgainAtItsFirstScreen) {
  test::MakerRun run("A3" "10" "k");
  std::filesystem::create_directory(run.folder / "A-1F2.DAT");
  run.control(ca::kMenuChoice) = ca::kChoiceCreate;
  run.RunUntilScriptEnds(DIVAVEV);
  EXPECT_EQ(run.Count("ＤＩＳＫがセットされてません"), 1);
  EXPECT_EQ(run.Count("迷宮は地下何階までですか ?"), 2);
  EXPECT_EQ(run.Lines("A-S2.DAT").size(), 26211u);
}

TEST(EditorErrorHandler, AFileThatExistsDuringABuildIsDeletedByItsOwnName) {
  // The builder names each file before it writes it: the trap deletes that one and the build
  // starts again, instead of deleting another file or ending the program.
  test::MakerRun run("A3" "10" "10");
  run.game->files().FailNext(platform::Files::Access::kWrite, "A-1F2.DAT", err::kFileExists);
  run.temp.Write("A-1F2.DAT", "x\r\n");
  run.control(ca::kMenuChoice) = ca::kChoiceCreate;
  run.RunUntilScriptEnds(DIVAVEV);
  EXPECT_EQ(run.Count("迷宮は地下何階までですか ?"), 2);
  EXPECT_EQ(run.Lines("A-S2.DAT").size(), 26211u);
  EXPECT_EQ(run.Lines("A-1F2.DAT").size(), 3487u);
}

}  // namespace
}  // namespace tavro
