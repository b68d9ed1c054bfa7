// The maker's trap by file step and floor name tried, the offer of an empty floor for a floor
// file missing under both names, and disk errors injected into the files the maker writes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/grid_text.hpp"
#include "maker/divavev.hpp"
#include "maker/editor_error_handler.hpp"
#include "maker/empty_floor.hpp"
#include "places/maker_floor_file.hpp"
#include "platform/error.hpp"
#include "shell_fixture.hpp"

namespace tavro {
namespace {

using Access = platform::Files::Access;

// What the trap does: resumes at a place, or ends the program.
struct Outcome {
  std::optional<MakerPlace> place;  // none: the program ends
  const char* shown;                // a text written on row 11 or 8, or nullptr
  // True when the trap shows "Hit Any Key" and takes one key from the script.
  bool waits_for_key;
};

// Each case stores the file step in the editor array and the floor-name attempt in the maker
// state, then calls the trap. It checks the place returned, the message shown, the key wait and
// whether S-1F2.DAT survives.
TEST(EditorErrorHandler, ByErrorFileStepAndFloorNameTried) {
  using file_step::kReadingFloorFile;
  using file_step::kWritingFloorFile;
  using file_step::kWritingScenarioFiles;
  // The place the trap returns when the failed step is to be tried again.
  const MakerPlace failed = MakerPlace::kSaveAndEndEditing;
  const struct {
    int error;
    int step;
    int attempt;
    Outcome outcome;
  } cases[] = {
      // A floor file missing under both names, or unreadable under its previous name.
      {err::kFileNotFound, kReadingFloorFile, file_attempt::kPreviousFloorName,
       {MakerPlace::kOfferEmptyFloor, "ＭＡＰ ＤＡＴＡ がありません", false}},
      {err::kWriteProtected, kReadingFloorFile, file_attempt::kPreviousFloorName,
       {MakerPlace::kOfferEmptyFloor, "ＤＩＳＫが書き込み禁止です　", false}},
      {err::kDriveNotReady, kReadingFloorFile, file_attempt::kPreviousFloorName,
       {MakerPlace::kOfferEmptyFloor, "ＤＩＳＫがセットされてません", false}},
      // A floor read under its previous name earlier does not make a failed save an empty
      // floor: the save is tried again after a key.
      {err::kWriteProtected, kWritingFloorFile, file_attempt::kPreviousFloorName,
       {failed, "ＤＩＳＫが書き込み禁止です　", true}},
      {err::kWriteProtected, kWritingScenarioFiles, file_attempt::kPreviousFloorName,
       {failed, "ＤＩＳＫが書き込み禁止です　", true}},
      {err::kDriveNotReady, kWritingScenarioFiles, file_attempt::kCurrentFloorName,
       {failed, "ＤＩＳＫがセットされてません", true}},
      {err::kDriveNotReady, kReadingFloorFile, file_attempt::kCurrentFloorName,
       {failed, "ＤＩＳＫがセットされてません", true}},
      {err::kFileNotFound, kWritingFloorFile, file_attempt::kPreviousFloorName, {std::nullopt, nullptr, false}},
      {err::kFileExists, kWritingFloorFile, file_attempt::kPreviousFloorName, {failed, nullptr, false}},
      {err::kDiskFull, kWritingFloorFile, file_attempt::kPreviousFloorName,
       {std::nullopt, "ＤＩＳＫにスペースがないです", false}},
      {err::kReadPastEnd, kWritingFloorFile, file_attempt::kNone, {std::nullopt, nullptr, false}},
      {err::kOverflow, kReadingFloorFile, file_attempt::kPreviousFloorName, {std::nullopt, nullptr, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("error " + std::to_string(c.error) + " step " + std::to_string(c.step) + " attempt " +
                 std::to_string(c.attempt));
    // The script holds a key only for cases that wait, so ScriptUsedUp proves that the wait takes
    // exactly that key.
    test::ShellRun run(c.outcome.waits_for_key ? "k" : "");
    run.game->state.editor[ep::kFileStage] = static_cast<Number>(c.step);
    run.game->state.maker.editor_file_attempt = c.attempt;
    // The trap deletes the file named here for every error but kFileExists, as checked below.
    run.game->state.maker.file_name = "S-1F2.DAT";
    std::optional<MakerPlace> place;
    // A case that ends the program throws ProgramExit with kExitEditorError, so place stays empty
    // and matches a std::nullopt outcome.
    try {
      place = EditorErrorHandler(*run.game, c.error, failed);
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.code, kExitEditorError);
    }
    EXPECT_EQ(place, c.outcome.place);
    if (c.outcome.shown) {
      EXPECT_EQ(run.Count(c.outcome.shown), 1);
    }
    EXPECT_EQ(run.Count("Hit Any Key"), c.outcome.waits_for_key ? 1 : 0);
    EXPECT_TRUE(run.headless.input().ScriptUsedUp());
    // Only a file that exists already is deleted.
    EXPECT_EQ(run.Exists("S-1F2.DAT"), c.error != err::kFileExists);
  }
  // The missing floor's notice stands alone on a cleared window.
  test::ShellRun run;
  // Text on row 0 shows whether the notice clears the window first.
  PrintAt(run.screen(), 0, 0, "map");
  run.game->state.editor[ep::kFileStage] = kReadingFloorFile;
  run.game->state.maker.editor_file_attempt = file_attempt::kPreviousFloorName;
  EXPECT_EQ(EditorErrorHandler(*run.game, err::kFileNotFound, failed), MakerPlace::kOfferEmptyFloor);
  EXPECT_EQ(run.screen().GridRow(0), "");
  // The notice sits at column 20 of row 8.
  EXPECT_EQ(run.screen().GridRow(8), testing::At(20, "ＭＡＰ ＤＡＴＡ がありません"));
}

// Floor 2's file missing under both names, read as the floor chooser reads it, and the error
// handed to the trap.
MakerPlace ReadMissingFloor(test::ShellRun& run) {
  // Deleting floor 2's file leaves it missing under both names that the reader tries.
  std::filesystem::remove(run.folder / "S-2F2.DAT");
  run.game->state.maker.edit_floor = 2;
  try {
    // ReadFloorFile throws a GameError when it fails; its number goes to the trap, with the floor
    // chooser as the place to return to.
    ReadFloorFile(*run.game);
  } catch (const GameError& error) {
    return EditorErrorHandler(*run.game, error.number(), MakerPlace::kChooseEditFloor);
  }
  // A successful read fails the test; kLeave only satisfies the return type.
  ADD_FAILURE() << "the floor was read";
  return MakerPlace::kLeave;
}

// The yes box takes clicks at x 240 to 308 and y 270 to 298, and the no box takes x 332 to 400.
// The fifth case clicks one pixel outside each edge and types "a", none of which chooses anything,
// before "Y" does.
TEST(OfferEmptyFloor, ClicksBetweenAndBesideTheBoxesAndOtherKeysChooseNothing) {
  const struct {
    std::string script;
    MakerPlace expected;
  } cases[] = {
      {"{Click 308 280}", MakerPlace::kBuildEmptyFloor},
      {"{Click 240 270}", MakerPlace::kBuildEmptyFloor},
      {"{Click 332 298}", MakerPlace::kChooseEditFloor},
      {"{Click 400 280}", MakerPlace::kChooseEditFloor},
      {"{Click 309 280}{Click 331 280}{Click 239 280}{Click 401 280}{Click 300 269}{Click 300 299}"
       "aY",
       MakerPlace::kBuildEmptyFloor},
      {"0y", MakerPlace::kBuildEmptyFloor},
      {"+", MakerPlace::kBuildEmptyFloor},
      {"N", MakerPlace::kChooseEditFloor},
      {"n", MakerPlace::kChooseEditFloor},
      {"-", MakerPlace::kChooseEditFloor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    test::ShellRun run(c.script);
    ASSERT_EQ(ReadMissingFloor(run), MakerPlace::kOfferEmptyFloor);
    EXPECT_EQ(OfferEmptyFloor(*run.game), c.expected);
    EXPECT_TRUE(run.headless.input().ScriptUsedUp());
    // The offer writes its question, whatever the answer.
    EXPECT_TRUE(run.Wrote(21, 12, "ＭＡＰ ＤＡＴＡ を作成しますか ?", 7));
    const auto& texts = run.screen().PlaneTexts();
    EXPECT_EQ(texts.size(), 2u);
    // The pixel at 308, 298 is a box corner in drawing colour 15; the one at 320, 280 lies between
    // the boxes and stays colour 0.
    EXPECT_EQ(run.screen().PlanePixel(308, 298), platform::Screen::kDrawingColours[15]);
    EXPECT_EQ(run.screen().PlanePixel(320, 280), platform::Screen::kDrawingColours[0]);
  }
}

// Yes builds the floor. It sets kFloorsCurrent from 1 to 0 and leaves the scenario file's bytes
// and the name S-2F.DAT untouched.
TEST(OfferEmptyFloor, YesWritesAnEmptyFloorAndNoWritesNothing) {
  {
    test::ShellRun run("Y");
    const std::string scenario = run.Bytes("S-S2.DAT");
    run.control(ca::kFloorsCurrent) = 1;
    ASSERT_EQ(ReadMissingFloor(run), MakerPlace::kOfferEmptyFloor);
    // The map and the floor settings are dirtied so that the check below shows the build emptied
    // them.
    run.tables().map_cells.Cell(3, 3, 2) = 7;
    run.tables().floor_settings = {1, 1, 1, 1};
    EXPECT_EQ(RunMakerPlace(*run.game, MakerPlace::kOfferEmptyFloor), MakerPlace::kBuildEmptyFloor);
    EXPECT_EQ(RunMakerPlace(*run.game, MakerPlace::kBuildEmptyFloor), MakerPlace::kShowLoadedFloor);
    EXPECT_EQ(run.control(ca::kFloorsCurrent), 0);
    EXPECT_EQ(run.Bytes("S-S2.DAT"), scenario);
    EXPECT_FALSE(run.Exists("S-2F.DAT"));
    // The floor in memory is empty and the new file reads back as it.
    const MapCells empty{};
    EXPECT_EQ(run.tables().map_cells.cells, empty.cells);
    // Dirtied again, so that the read must overwrite the cell with what the new file holds.
    run.tables().map_cells.Cell(3, 3, 2) = 7;
    ASSERT_TRUE(ReadFloorFile(*run.game));
    EXPECT_EQ(run.tables().map_cells.cells, empty.cells);
    EXPECT_EQ(run.tables().floor_settings, (FloorSettings{}));
    // Every message of the new file reads back as kFloorMessageBytes NUL bytes.
    for (const std::string& message : run.game->state.maker.floor_messages) {
      EXPECT_EQ(message, std::string(kFloorMessageBytes, '\0'));
    }
  }
  {
    test::ShellRun run("N");
    ASSERT_EQ(ReadMissingFloor(run), MakerPlace::kOfferEmptyFloor);
    EXPECT_EQ(OfferEmptyFloor(*run.game), MakerPlace::kChooseEditFloor);
    EXPECT_FALSE(run.Exists("S-2F2.DAT"));
  }
}

// The first write fails. The trap shows the message, waits for the key and returns
// kBuildEmptyFloor, so the build runs again without asking again. The second call writes the file.
TEST(BuildEmptyFloor, AFailedWriteIsTriedAgainAfterAKeyAndTheFloorBuilt) {
  test::ShellRun run("k");
  ASSERT_EQ(ReadMissingFloor(run), MakerPlace::kOfferEmptyFloor);
  run.files().FailNext(Access::kWrite, "S-2F2.DAT", err::kWriteProtected);
  EXPECT_EQ(RunMakerPlace(*run.game, MakerPlace::kBuildEmptyFloor), MakerPlace::kBuildEmptyFloor);
  EXPECT_EQ(run.Count("ＤＩＳＫが書き込み禁止です　"), 1);
  EXPECT_EQ(run.Count("Hit Any Key"), 1);
  EXPECT_EQ(run.Count("ＭＡＰ ＤＡＴＡ を作成しますか ?"), 0);
  EXPECT_FALSE(run.Exists("S-2F2.DAT"));
  EXPECT_EQ(RunMakerPlace(*run.game, MakerPlace::kBuildEmptyFloor), MakerPlace::kShowLoadedFloor);
  EXPECT_TRUE(run.Exists("S-2F2.DAT"));
}

// A failure on the character file shows its message and returns the save place; the second call
// saves and reaches the main menu. A floor read under its previous name does not make the trap
// offer an empty floor.
TEST(EditorErrorHandler, DiskErrorsWhileSavingAreTriedAgainAndAFullDiskKeepsTheOldFiles) {
  for (const auto& [error, message] : {std::pair{err::kWriteProtected, "ＤＩＳＫが書き込み禁止です　"},
                                       std::pair{err::kDriveNotReady, "ＤＩＳＫがセットされてません"}}) {
    SCOPED_TRACE(error);
    // After a floor read under its previous name, too.
    test::ShellRun run("k3");
    run.game->state.maker.editor_file_attempt = file_attempt::kPreviousFloorName;
    run.files().FailNext(Access::kWrite, "S-C2.DAT", error);
    EXPECT_EQ(RunMakerPlace(*run.game, MakerPlace::kSaveAndEndEditing), MakerPlace::kSaveAndEndEditing);
    EXPECT_EQ(run.Count(message), 1);
    EXPECT_EQ(run.Count("ＭＡＰ ＤＡＴＡ を作成しますか ?"), 0);
    EXPECT_EQ(RunMakerPlace(*run.game, MakerPlace::kSaveAndEndEditing), MakerPlace::kShowEditorMainMenu);
  }
  {
    test::ShellRun run;
    const std::string scenario = run.Bytes("S-S2.DAT");
    const std::string characters = run.Bytes("S-C2.DAT");
    // A full disk ends the program with kExitEditorError once the message is shown.
    run.files().FailNext(Access::kWrite, "S-C2.DAT", err::kDiskFull);
    try {
      RunMakerPlace(*run.game, MakerPlace::kSaveAndEndEditing);
      ADD_FAILURE() << "the program goes on";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.code, kExitEditorError);
    }
    EXPECT_EQ(run.Count("ＤＩＳＫにスペースがないです"), 1);
    EXPECT_EQ(run.headless.clock().Now(), 100);
    // The scenario file was written whole before; the character file is the old one.
    EXPECT_EQ(run.Lines("S-S2.DAT").size(), 26211u);
    EXPECT_NE(run.Bytes("S-S2.DAT"), scenario);
    EXPECT_EQ(run.Bytes("S-C2.DAT"), characters);
  }
}

// With kFileExists on the character file, the trap deletes S-C2.DAT and returns the save place
// without a message. The scenario and floor files stay, and the second save writes the character
// file whole.
TEST(EditorErrorHandler, AFileThatExistsIsTheOneBeingWritten) {
  test::ShellRun run("3");
  run.files().FailNext(Access::kWrite, "S-C2.DAT", err::kFileExists);
  EXPECT_EQ(RunMakerPlace(*run.game, MakerPlace::kSaveAndEndEditing), MakerPlace::kSaveAndEndEditing);
  EXPECT_FALSE(run.Exists("S-C2.DAT"));
  EXPECT_TRUE(run.Exists("S-S2.DAT"));
  EXPECT_TRUE(run.Exists("S-1F2.DAT"));
  EXPECT_EQ(RunMakerPlace(*run.game, MakerPlace::kSaveAndEndEditing), MakerPlace::kShowEditorMainMenu);
  EXPECT_EQ(run.Lines("S-C2.DAT").size(), 3953u);
}

}  // namespace
}  // namespace tavro
