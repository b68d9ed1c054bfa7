// The wall editor and its view check through the whole program: a scenario made by hand, a
// floor's walls set, the view check walked, the floor saved and opened again.
#include <gtest/gtest.h>

#include <string>

#include "../maker_fixture.hpp"
#include "program.hpp"

namespace tavro {
namespace {

TEST(WallEditorRun, WallsSetAndWalkedAreSavedAndComeBackWithTheFloor) {
  test::MakerRun run(
      "251" "3" "{Line 00001234}"  // create in slot 5 by hand, 3 floors, PIN 1234
      "2" "2"                      // the floor editor, floor 2
      "1" "{Shot walls}"           // edit-mode 1: the wall editor
      "6" "C"                      // cursor to (1, 0): a wall on its west edge
      "8" "r" "V"                  // cursor to (1, 1): a door on its west edge, a wall south
      "P" "{Shot check}"           // the view check, facing north
      "4" "{Shot west}"            // turned west, towards the door
      "M" "6"                      // darkness shown, turned north
      "Q" "{Shot restrictions}"    // the floor's end
      "1"                          // saved
      "1" "2" "1"                  // another floor: floor 2 again, walls
      "{Shot again}");
  EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);
  // Shot texts: grid rows whole (the map's row labels first), then the plane's texts.
  const std::string beside_row_17 = "17" + std::string(48, ' ');
  EXPECT_TRUE(run.ShotHas("walls", beside_row_17 + "ドア（左を修正）       (R Key)"));
  EXPECT_TRUE(run.ShotHas("walls", "400 414 1 1 13 ３Ｄ表示の確認         (P Key)"));
  EXPECT_FALSE(run.ShotHas("walls", "400 414 1 1 13 コマンド一覧の表示"));
  EXPECT_TRUE(run.ShotHas("check", "19" + std::string(52, ' ') + "北 を向いています"));
  EXPECT_TRUE(run.ShotHas("check", "400 414 1 1 13 コマンド一覧の表示"));
  EXPECT_TRUE(run.ShotHas("check", "地下 2階  1  1"));  // the position line: north 1, east 1
  EXPECT_TRUE(run.ShotHas("west", "19" + std::string(52, ' ') + "西 を向いています"));
  EXPECT_TRUE(run.ShotHas("west", beside_row_17 + " 暗闇を表示する        (M Key)"));
  EXPECT_TRUE(run.Wrote(51, 4, "暗闇を表示しない      (M Key)", 6));
  EXPECT_TRUE(run.ShotHas("restrictions", std::string(23, ' ') + "以上の設定でよろしいですか ?"));
  EXPECT_TRUE(run.Exists("5-2F2.DAT"));
  // Floor 2 read back from its file shows the three edges: the wall of (1, 0) at x 35 on row
  // 0 (y 378-395), the door of (1, 1) with its box across the line (x 33-37, y 364-373) and
  // the wall south of (1, 1) at y 377.
  const platform::Screen& screen = run.headless.screen();
  EXPECT_EQ(run.Count("ＭＡＰ ＤＡＴＡ読み込み中"), 2);
  EXPECT_EQ(screen.DrawingColourAt(35, 380), 15);
  EXPECT_EQ(screen.DrawingColourAt(35, 361), 15);
  EXPECT_EQ(screen.DrawingColourAt(33, 368), 15);
  EXPECT_EQ(screen.DrawingColourAt(37, 368), 15);
  EXPECT_EQ(screen.DrawingColourAt(44, 377), 15);
  EXPECT_EQ(screen.DrawingColourAt(51, 380), 0);  // (2, 0)'s west edge stayed open
  // The view check ended with the floor: the square cursor is back at (0, 0) in the editor.
  EXPECT_EQ(screen.DrawingColourAt(24, 384), 11);
}

}  // namespace
}  // namespace tavro
