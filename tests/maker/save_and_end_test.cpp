// Save-and-end: the files it writes, its four choices with their click bounds, and what each
// leaves for the main program; the menu after a floor's edit; the hand-offs to the editors.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../scenario/load_fixture.hpp"
#include "common/grid_text.hpp"
#include "data_files/scenario_file.hpp"
#include "maker/divavev.hpp"
#include "maker/editor_hand_offs.hpp"
#include "maker/maker_roster.hpp"
#include "maker/save_and_end.hpp"
#include "platform/error.hpp"
#include "shell_fixture.hpp"

namespace tavro {
namespace {

// These are indices into kDrawingColours, as PlaneColour returns them.
constexpr int kPurple = 6;
constexpr int kTeal = 10;

// PlaneColour finds the pixel's colour by a linear search of kDrawingColours and returns its
// index, or -1 for a colour outside the list, which then matches no expected index.
int PlaneColour(test::MakerRun& run, int x, int y) {
  const auto& colours = platform::Screen::kDrawingColours;
  const auto found = std::find(colours.begin(), colours.end(), run.screen().PlanePixel(x, y));
  return found == colours.end() ? -1 : static_cast<int>(found - colours.begin());
}

TEST(SaveAndEndEditing, WritesTheScenarioAndCharacterFilesButNoFloorAndShowsTheMenu) {
  // Key "3" chooses re-editing, so the call comes back to the main menu once the save is done.
  test::ShellRun run("{Shot menu}3");
  const std::string scenario_before = run.Bytes("S-S2.DAT");
  const std::string floor_before = run.Bytes("S-2F2.DAT");
  // The character file is removed first, so its 3953 lines afterwards show that the save wrote it
  // again.
  std::filesystem::remove(run.folder / "S-C2.DAT");
  EXPECT_EQ(SaveAndEndEditing(*run.game), MakerPlace::kShowEditorMainMenu);
  // A fresh key each time: the scenario file's text changes, the floor files stay as they were.
  EXPECT_NE(run.Bytes("S-S2.DAT"), scenario_before);
  EXPECT_EQ(run.Lines("S-S2.DAT").size(), 26211u);
  EXPECT_EQ(run.Lines("S-C2.DAT").size(), 3953u);
  EXPECT_EQ(run.Bytes("S-2F2.DAT"), floor_before);
  EXPECT_EQ(run.game->state.maker.edits_pending, 0);
  EXPECT_EQ(run.game->state.editor[ep::kFileStage], 0);

  EXPECT_TRUE(run.ShotHas("menu", testing::At(34, "どうしますか ?")));
  EXPECT_TRUE(run.Wrote(34, 8, "どうしますか ?", 7));
  EXPECT_TRUE(run.Wrote(24, 11, "1   ＭＡＩＮ ＭＥＮＵ に戻る", 6));
  EXPECT_TRUE(run.Wrote(24, 14, "2   今のシナリオのテストプレイ", 6));
  EXPECT_TRUE(run.Wrote(24, 17, "3   今のシナリオを再修正する", 6));
  EXPECT_TRUE(run.Wrote(24, 20, "4   プログラムを終了する", 6));
  // The bottom row at y 431 is purple; box 1 has a white outline at 204,190 and colour 1 just
  // inside it at 205,191; 451,386 lies on the white outline of the last box.
  EXPECT_EQ(PlaneColour(run, 0, 431), kPurple);
  EXPECT_EQ(PlaneColour(run, 204, 190), 15);
  EXPECT_EQ(PlaneColour(run, 205, 191), 1);
  EXPECT_EQ(PlaneColour(run, 451, 386), 15);
}

// Box 1 spans x 204-451 and takes y 190 and 224; x 203 and 452 fall beside it. Y 189 lies above
// box 1, 225 and 243 lie between boxes 1 and 2, and 387 lies below the last box. The first script
// ends with key "3" so the call returns.
TEST(SaveAndEndEditing, ClicksOutsideTheBoxesChooseNothing) {
  const struct {
    std::string script;
    MakerPlace expected;
  } cases[] = {
      // Left and right of the boxes, and the gaps between them.
      {"{Click 203 200}{Click 452 200}{Click 300 225}{Click 300 243}{Click 300 189}{Click 300 387}3",
       MakerPlace::kShowEditorMainMenu},
      {"{Click 204 190}", MakerPlace::kLeave},       // 1
      {"{Click 451 224}", MakerPlace::kLeave},       // 1
      {"{Click 300 244}", MakerPlace::kLeave},       // 2
      {"{Click 300 332}", MakerPlace::kShowEditorMainMenu},  // 3
      {"{Click 300 298}", MakerPlace::kShowEditorMainMenu},  // 3
      {"5a0{Click 300 278}", MakerPlace::kLeave},    // 2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    test::ShellRun run(c.script);
    EXPECT_EQ(SaveAndEndEditing(*run.game), c.expected);
    // A fully used script shows that no earlier click or key made a choice and left the rest of
    // the input unread.
    EXPECT_TRUE(run.headless.input().ScriptUsedUp());
  }
}

TEST(SaveAndEndEditing, EachChoiceLeavesItsValues) {
  const struct {
    std::string key;
    Number test_play_before;
    MakerPlace place;
    Number result;  // ControlArray element 32, -1 when it stays
    Number test_play_after;
    Number floors_current_after;
    std::int32_t pin_after;
  } cases[] = {
      {"1", 1, MakerPlace::kLeave, 4, 0, 0, 0},
      {"2", 0, MakerPlace::kLeave, 99, 1, 1, 1234},
      {"2", 1, MakerPlace::kLeave, 99, 1, 1, 1234},
      {"3", 1, MakerPlace::kShowEditorMainMenu, -1, 1, 1, 1234},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + " with element 42 " + std::to_string(c.test_play_before));
    test::ShellRun run(c.key);
    // The menu choice starts at -1, so a choice that leaves it alone still shows -1 afterwards.
    run.control(ca::kMenuChoice) = -1;
    run.control(ca::kTestPlay) = c.test_play_before;
    run.control(ca::kFloorsCurrent) = 1;
    run.game->state.scenario_pin = 1234;
    EXPECT_EQ(SaveAndEndEditing(*run.game), c.place);
    EXPECT_EQ(run.control(ca::kMenuChoice), c.result);
    EXPECT_EQ(run.control(ca::kTestPlay), c.test_play_after);
    EXPECT_EQ(run.control(ca::kFloorsCurrent), c.floors_current_after);
    EXPECT_EQ(run.game->state.scenario_pin, c.pin_after);
    // Leaving for a test play turns the bottom row teal and clears the question's row 8.
    if (c.result == ca::kMakerTestPlay) {
      EXPECT_EQ(PlaneColour(run, 0, 431), kTeal);
      EXPECT_EQ(run.screen().GridRow(8), "");
    }
  }
}

TEST(SaveAndEndEditing, EndingTheProgramAfterTheSave) {
  test::ShellRun run("4");
  // The scenario file is removed before the call, so finding its 26211 lines after the exit shows
  // that the save came before the program ended.
  std::filesystem::remove(run.folder / "S-S2.DAT");
  try {
    SaveAndEndEditing(*run.game);
    ADD_FAILURE() << "the program goes on";
  } catch (const ProgramExit& exit) {
    // Choice 4 ends the program by throwing ProgramExit with code 0 rather than by returning a
    // place.
    EXPECT_EQ(exit.code, 0);
  }
  // On the way out the error trap is off and row 8 is cleared, and no "閉じる" is written.
  EXPECT_EQ(run.game->state.main.installed_trap, ErrorTrap::kOff);
  EXPECT_EQ(run.screen().GridRow(8), "");
  EXPECT_EQ(run.Count("閉じる"), 0);
  EXPECT_EQ(run.Lines("S-S2.DAT").size(), 26211u);
}

TEST(SaveAndEndEditing, ThePartyPositionAndTheTablesComeBackFromThePlayLoad) {
  // The party moved to floor 3, north 12, east 0; "0" leaves the roster; save and edit again.
  test::ShellRun run("L3C0" "0" "3" "x");
  // The floor is set to 102 (floor 1, facing 2); the roster keys "3", "C" and "0" change it to 302
  // and put 12 in the square, keeping the facing digit.
  run.tables().party.Cell(9) = 102;  // floor 1, facing 2
  run.tables().characters.Cell(1, 5) = 777;
  run.tables().monsters.Cell(3, 4) = 4321;
  EXPECT_EQ(ShowMakerRoster(*run.game), MakerPlace::kShowEditorMainMenu);
  EXPECT_EQ(run.tables().party.Cell(9), 302);
  EXPECT_EQ(run.tables().party.Cell(10), 12);
  EXPECT_EQ(SaveAndEndEditing(*run.game), MakerPlace::kShowEditorMainMenu);
  // The tables are copied after the save and before the Game is replaced, so this snapshot is what
  // the files must give back.
  const auto expected = std::make_unique<ScenarioTables>(run.tables());

  // A fresh Game starts with none of the old tables, so every value compared below comes from
  // loading "S" for play.
  run.game = std::make_unique<Game>(run.headless.platform());
  InstallLeftClickHandler(*run.game);
  const Place place = testing::LoadForPlay(run, "S");
  EXPECT_TRUE(place == Place::kEnterTown || place == Place::kEnterLabyrinth);
  const ScenarioTables& loaded = run.tables();
  EXPECT_EQ(loaded.party.cells, expected->party.cells);
  EXPECT_EQ(loaded.characters.rows, expected->characters.rows);
  EXPECT_EQ(loaded.character_names.rows, expected->character_names.rows);
  EXPECT_EQ(loaded.monsters.rows, expected->monsters.rows);
  EXPECT_EQ(loaded.items.rows, expected->items.rows);
  EXPECT_EQ(loaded.settings.cells, expected->settings.cells);
  EXPECT_EQ(loaded.purse.rows, expected->purse.rows);
}

TEST(ShowFloorEndMenu, ClicksAndKeysChooseTheChooserOrTheMainMenu) {
  const struct {
    std::string script;
    MakerPlace expected;
  } cases[] = {
      {"{Click 240 147}", MakerPlace::kChooseEditFloor},
      {"{Click 400 195}", MakerPlace::kChooseEditFloor},
      {"{Click 300 196}{Click 300 200}{Click 239 170}{Click 401 170}{Click 300 249}{Click 300 201}",
       MakerPlace::kShowEditorMainMenu},
      {"{Click 300 248}", MakerPlace::kShowEditorMainMenu},
      {"{Click 300 146}3a1", MakerPlace::kChooseEditFloor},
      {"2", MakerPlace::kShowEditorMainMenu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    test::MakerRun run(c.script);
    // The map mode starts at 99, so the reset to 0 can be seen whichever way the menu is left.
    run.control(ca::kMapMode) = 99;
    EXPECT_EQ(ShowFloorEndMenu(*run.game), c.expected);
    EXPECT_TRUE(run.headless.input().ScriptUsedUp());
    EXPECT_EQ(run.control(ca::kMapMode), 0);
    EXPECT_TRUE(run.Wrote(32, 5, "どうしますか ?", 7));
    EXPECT_TRUE(run.Wrote(28, 9, "1   他の階を修正する", 6));
    EXPECT_TRUE(run.Wrote(28, 12, "2   ＭＥＮＵに戻る", 6));
  }
}

// A monster editor that leaves a trap of its own installed.
void MonsterEditorWithItsOwnTrap(Game& game) { game.state.main.installed_trap = ErrorTrap::kMain; }

// After an editor that leaves kMain installed, the maker's kEditor trap is in force again. A
// write-protect failure on the scenario file then brings back the save place itself along with the
// message, and the next try succeeds.
TEST(RunMonsterEditor, TheMakersTrapTakesErrorsAgainAfterTheMonsterEditor) {
  {
    test::ShellRun run("k3");
    EXPECT_EQ(RunMonsterEditor(*run.game, MonsterEditorWithItsOwnTrap), MakerPlace::kShowEditorMainMenu);
    EXPECT_EQ(run.game->state.main.installed_trap, ErrorTrap::kEditor);
    run.files().FailNext(platform::Files::Access::kWrite, "S-S2.DAT", err::kWriteProtected);
    EXPECT_EQ(RunMakerPlace(*run.game, MakerPlace::kSaveAndEndEditing), MakerPlace::kSaveAndEndEditing);
    EXPECT_TRUE(run.Wrote(24, 11, "ＤＩＳＫが書き込み禁止です　"));
    EXPECT_EQ(RunMakerPlace(*run.game, MakerPlace::kSaveAndEndEditing), MakerPlace::kShowEditorMainMenu);
  }
  {
    // While the monster editor's own trap is in force the maker's does not take the error.
    test::ShellRun run;
    MonsterEditorWithItsOwnTrap(*run.game);
    run.files().FailNext(platform::Files::Access::kWrite, "S-S2.DAT", err::kWriteProtected);
    // With kMain in force, the same failure is not caught and escapes as a GameError.
    EXPECT_THROW(RunMakerPlace(*run.game, MakerPlace::kSaveAndEndEditing), GameError);
  }
}

TEST(EditorHandOffs, EachEditorReturnsToTheMainMenu) {
  // The item list's back box leaves the item editor, "0" the settings editor; the window is
  // cleared for the item editor first.
  test::ShellRun run("{Click 40 400}0");
  PrintAt(run.screen(), 0, 0, "old");
  EXPECT_EQ(RunItemEditor(*run.game), MakerPlace::kShowEditorMainMenu);
  // The "old" text printed at 0,0 beforehand must be gone, which shows the item editor cleared the
  // window first.
  EXPECT_EQ(run.screen().GridRow(0).find("old"), std::string::npos);
  EXPECT_EQ(RunSystemSettingsEditor(*run.game), MakerPlace::kShowEditorMainMenu);
  EXPECT_TRUE(run.headless.input().ScriptUsedUp());
}

}  // namespace
}  // namespace tavro
