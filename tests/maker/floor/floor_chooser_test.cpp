// The floor chooser, the build of every floor, the loading of a floor and the edit-mode menu.
#include <gtest/gtest.h>

#include "floor_editor_fixture.hpp"
#include "maker/floor/floor_chooser.hpp"
#include "places/maker_floor_file.hpp"

namespace tavro {
namespace {

// Tests the floor chooser and the places it leads to. Each run feeds a script to a FloorEditorRun,
// runs one maker place and checks the place it hands on to and the floor left under edit. Keys and
// box clicks pick a floor to load, and building writes a random floor file per floor. Loading
// reads a file back or refuses another floor's file, and the edit-mode menu picks mode 1, 2 or 3.
TEST(FloorChooser, KeysNameFloorsByDigitAndLetterWithinTheScenarios) {
  // Keys 1 to 9 name floors 1 to 9 and letters from A name 10 upward in either case, so "h" is 10
  // + 7 = 17 and "U" is 30. A key past the scenario's floor count, or any other key, is skipped:
  // with 16 floors, "HG" passes H (17) and takes G (16).
  const struct {
    const char* key;
    int floors;
    MakerPlace next;
    int floor;
  } cases[] = {
      {"1", 1, MakerPlace::kLoadChosenFloor, 1},  {"2" "A" "1", 1, MakerPlace::kLoadChosenFloor, 1},
      {"U", 30, MakerPlace::kLoadChosenFloor, 30}, {"u", 30, MakerPlace::kLoadChosenFloor, 30},
      {"h", 30, MakerPlace::kLoadChosenFloor, 17}, {"H" "G", 16, MakerPlace::kLoadChosenFloor, 16},
      {"9", 10, MakerPlace::kLoadChosenFloor, 9},  {"A", 10, MakerPlace::kLoadChosenFloor, 10},
      {"0", 3, MakerPlace::kShowEditorMainMenu, 0}, {"$", 3, MakerPlace::kBuildAllFloors, 0},
      {"V" "#" "3", 3, MakerPlace::kLoadChosenFloor, 3},
  };
  // Every run starts with floor 0 under edit, so the 0 expected after "0" or "$" matches that
  // starting value.
  for (const auto& c : cases) {
    test::FloorEditorRun run(c.key, c.floors, 0);
    EXPECT_EQ(run.Run(MakerPlace::kChooseEditFloor), c.next) << c.key;
    EXPECT_EQ(run.maker().edit_floor, c.floor) << c.key;
  }
}

// Box k sits at column (k − 1) mod 5 and row (k − 1) / 5, 96 pixels apart across and 42 down,
// edges counting. Floor 1's box runs from (93, 135) to (158, 170). Floor 6 starts at y 177, so y
// 171 falls in a gap, and floor 30 ends at (158 + 4 × 96, 170 + 5 × 42) = (542, 380). The build
// strip takes x 93 to 542 from y 393 to 431.
TEST(FloorChooser, ClicksTakeABoxWithItsOutlineTheReturnBoxAndTheBuildStrip) {
  const struct {
    int x, y, floors;
    MakerPlace next;
    int floor;
  } cases[] = {
      {93, 135, 1, MakerPlace::kLoadChosenFloor, 1},   {158, 170, 1, MakerPlace::kLoadChosenFloor, 1},
      {189, 150, 1, MakerPlace::kShowEditorMainMenu, 0},  // floor 2's place with one floor: refused
      {92, 150, 3, MakerPlace::kShowEditorMainMenu, 0},  {159, 150, 3, MakerPlace::kShowEditorMainMenu, 0},
      {120, 171, 10, MakerPlace::kShowEditorMainMenu, 0}, {120, 177, 10, MakerPlace::kLoadChosenFloor, 6},
      {542, 380, 30, MakerPlace::kLoadChosenFloor, 30},   {381, 71, 3, MakerPlace::kShowEditorMainMenu, 0},
      {93, 393, 3, MakerPlace::kBuildAllFloors, 0},       {542, 431, 3, MakerPlace::kBuildAllFloors, 0},
      {92, 400, 3, MakerPlace::kShowEditorMainMenu, 0},
  };
  for (const auto& c : cases) {
    // A refused click leaves the chooser waiting; the "0" after it goes back.
    test::FloorEditorRun run("{Click " + std::to_string(c.x) + " " + std::to_string(c.y) + "}" "0", c.floors, 0);
    EXPECT_EQ(run.Run(MakerPlace::kChooseEditFloor), c.next) << c.x << "," << c.y;
    EXPECT_EQ(run.maker().edit_floor, c.floor) << c.x << "," << c.y;
  }
}

// Floor 1's key and number are drawn at (72, 144) and (104, 135) in colour 13, and later floors
// step 96 across and 42 down from there. Floor 12's outline starts at (189, 219), while floor 13's
// place at (285, 219) stays blank.
TEST(FloorChooser, DrawsOneBoxPerFloorAndPutsTheCursorAtTheOrigin) {
  test::FloorEditorRun run("0", 12, 0);
  run.maker().edit_cursor_x = 5;
  run.maker().cursor_mark_x = 104;
  run.Run(MakerPlace::kChooseEditFloor);
  EXPECT_EQ(run.maker().edit_cursor_x, 0);
  EXPECT_EQ(run.maker().cursor_mark_x, 24);
  EXPECT_EQ(run.maker().cursor_mark_y, 384);
  EXPECT_EQ(run.PlaneTextAt(72, 144), "13  1");
  EXPECT_EQ(run.PlaneTextAt(104, 135), "13  1");
  EXPECT_EQ(run.PlaneTextAt(168, 228), "13  C");   // floor 12: column 1, row 2
  EXPECT_EQ(run.PlaneTextAt(192, 219), "13  12");
  EXPECT_EQ(run.PlaneTextAt(264, 228), "");         // no floor 13
  EXPECT_EQ(run.screen().DrawingColourAt(189, 219), 15);
  EXPECT_EQ(run.screen().DrawingColourAt(285, 219), 0);
  EXPECT_TRUE(run.Wrote(17, 5, "地下何階を変更しますか ?", 7));
  EXPECT_TRUE(run.Wrote(46, 5, "0    ＭＥＮＵに戻る", 6));
  EXPECT_TRUE(run.Wrote(27, 22, "全ＭＡＰを自動作成する", 6));
}

// Only the access rows of floors 1 to 3 are cleared; row 3, past the scenario, keeps its 4, and no
// file is written under floor 4's name.
TEST(FloorChooser, BuildingEveryFloorWritesRandomFloorsWithNothingElse) {
  test::FloorEditorRun run("", 3, 0);
  run.game->state.maker.floor_messages[0] = "old";
  run.tables().map_cells.Cell(4, 4, 5) = 1234;
  run.tables().floor_access_rules.Cell(0, 0) = 1;
  run.tables().floor_access_rules.Cell(2, 1) = 3;
  run.tables().floor_access_rules.Cell(3, 1) = 4;  // floor 4 is not the scenario's
  run.control(ca::kFloorsCurrent) = 1;
  EXPECT_EQ(run.Run(MakerPlace::kBuildAllFloors), MakerPlace::kChooseEditFloor);
  EXPECT_EQ(run.control(ca::kFloorsCurrent), 0);
  EXPECT_EQ(run.game->state.editor[ep::kFloorRuleChanged], 1);
  EXPECT_EQ(run.tables().floor_access_rules.Cell(0, 0), 0);
  EXPECT_EQ(run.tables().floor_access_rules.Cell(2, 1), 0);
  EXPECT_EQ(run.tables().floor_access_rules.Cell(3, 1), 4);
  for (int floor = 1; floor <= 3; ++floor) {
    // Clearing the cells before each read makes every cell checked below come from the file.
    run.tables().map_cells = MapCells{};
    run.maker().edit_floor = floor;
    ASSERT_TRUE(ReadFloorFile(*run.game)) << floor;
    int up_stairs = 0;
    for (int x = 0; x < kGridSize; ++x) {
      for (int y = 0; y < kGridSize; ++y) {
        up_stairs += FeatureCodeAt(run.tables().map_cells, x, y, 0) == feature::kUpStairs ? 1 : 0;
        for (int layer = 4; layer < kLayerCount; ++layer) ASSERT_EQ(run.Layer(x, y, layer), 0) << floor;
      }
    }
    EXPECT_EQ(up_stairs, 1) << floor;
    EXPECT_EQ(run.tables().floor_settings, (FloorSettings{0, 0, 0, 0})) << floor;
    for (const std::string& message : run.maker().floor_messages) EXPECT_EQ(message, std::string(28, '\0')) << floor;
  }
  EXPECT_FALSE(run.Exists("F-4F2.DAT"));
}

TEST(FloorChooser, LoadingShowsTheFloorAndAMismatchGoesBackToTheChooser) {
  test::FloorEditorRun run("", 12, 12);
  run.game->state.editor[ep::kArgument] = 12;
  run.Layer(3, 3, 0) = 9;
  SaveFloorFile(*run.game);
  run.tables().map_cells = MapCells{};
  EXPECT_EQ(run.Run(MakerPlace::kLoadChosenFloor), MakerPlace::kShowLoadedFloor);
  EXPECT_TRUE(run.Wrote(26, 9, "ただいま地下 12 階", 7));
  EXPECT_TRUE(run.Wrote(26, 11, "ＭＡＰ ＤＡＴＡ読み込み中", 7));
  EXPECT_EQ(run.Layer(3, 3, 0), 9);
  // Floor 12's file offered as floor 11's: refused, the floor in memory kept.
  std::filesystem::copy_file(run.folder / "F-CF2.DAT", run.folder / "F-BF2.DAT");
  run.maker().edit_floor = 11;
  run.Layer(3, 3, 0) = 8;
  EXPECT_EQ(run.Run(MakerPlace::kLoadChosenFloor), MakerPlace::kChooseEditFloor);
  EXPECT_EQ(run.Layer(3, 3, 0), 8);
}

// Box 1 covers (462, 129) to (562, 176), and boxes 2 and 3 cover y 183 to 230 and 237 to 284. The
// six-pixel gaps, the sides, "0", "4" and "q" are all skipped.
TEST(FloorEditMenu, KeysAndClicksChooseAModeTheGapsAndOtherKeysNothing) {
  const struct {
    const char* input;
    MakerPlace next;
    int mode;
  } cases[] = {
      {"1", MakerPlace::kRunWallEditor, 1},
      {"2", MakerPlace::kEditFeatures, 2},
      {"0" "4" "q" "3", MakerPlace::kEditRooms, 3},
      {"{Click 462 129}", MakerPlace::kRunWallEditor, 1},
      {"{Click 562 176}", MakerPlace::kRunWallEditor, 1},
      {"{Click 500 177}" "{Click 500 182}" "{Click 500 231}" "{Click 500 236}" "{Click 461 200}"
       "{Click 563 200}" "{Click 500 285}" "{Click 500 183}",
       MakerPlace::kEditFeatures, 2},
      {"{Click 500 230}", MakerPlace::kEditFeatures, 2},
      {"{Click 500 237}", MakerPlace::kEditRooms, 3},
      {"{Click 562 284}", MakerPlace::kEditRooms, 3},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run(c.input);
    EXPECT_EQ(run.Run(MakerPlace::kShowFloorEditMenu), c.next) << c.input;
    EXPECT_EQ(run.maker().floor_edit_mode, c.mode) << c.input;
    EXPECT_TRUE(run.Wrote(55, 4, "どれにしますか ?", 7));
    EXPECT_TRUE(run.Wrote(56, 14, "3  部屋の変更", 6));
    EXPECT_EQ(run.screen().DrawingColourAt(462, 129), 0);  // the boxes go with the choice
  }
}

}  // namespace
}  // namespace tavro
