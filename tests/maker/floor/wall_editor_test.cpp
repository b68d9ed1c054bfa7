// The wall and door editor: legend keys and clicks into the cursor cell's edges, the edges
// redrawn on the map and its wrapped borders, the screen and the ways out.
#include <gtest/gtest.h>

#include "floor_editor_fixture.hpp"
#include "maker/floor/wall_editor.hpp"

namespace tavro {
namespace {

using test::kBlack;
using test::kCyan;
using test::kWhite;

using WallRun = test::WallEditorRun;

TEST(WallEditor, EachLegendKeyAndRowStoresItsCodeIntoItsEdgeKeepingTheHundreds) {
  // Cell (7, 4): west layer 1203 (p2 12, a hidden door), south layer 500 (p3 5, open).
  const struct {
    const char* input;
    Number west, south;
  } cases[] = {
      {"Z", 1200, 500},  {"x", 1203, 500},  {"C", 1201, 500},  {"v", 1203, 501},  {"R", 1202, 500},
      {"d", 1203, 502},  {"B", 1203, 500},  {"n", 1203, 503},  {"e", 1204, 500},  {"W", 1205, 500},
      {"a", 1203, 506},  {"S", 1203, 507},  {"y", 1208, 500},  {"T", 1209, 500},  {"f", 1203, 510},
      {"G", 1203, 511},  {"i", 1212, 500},  {"U", 1213, 500},  {"h", 1203, 514},  {"J", 1203, 515},
      {"k", 1216, 500},  {"L", 1203, 516},
      {"C" "Z", 1200, 500},  // 1203, then 1201, then 1200
      {"C" "C", 1201, 500},  // the same code again is simply stored again
      // Legend rows by click: 18 units a row from the top, the last reaching down to 395.
      {"{Click 392 0}", 1200, 500},    {"{Click 582 17}", 1200, 500},  {"{Click 500 18}", 1203, 500},
      {"{Click 500 35}", 1203, 500},   {"{Click 500 36}", 1201, 500},  {"{Click 500 359}", 1203, 515},
      {"{Click 500 377}", 1216, 500},  {"{Click 500 378}", 1203, 516}, {"{Click 500 395}", 1203, 516},
      // Nothing: the row under the legend, beside the panel, keys outside the legend, and "M"
      // while the view check is off.
      {"{Click 500 396}", 1203, 500},  {"{Click 500 413}", 1203, 500}, {"{Click 391 100}", 1203, 500},
      {"{Click 583 100}", 1203, 500},  {"M" "m" "1" "{Enter}", 1203, 500},
  };
  for (const auto& c : cases) {
    WallRun run(c.input);
    PlaceCursorAt(*run.game, 7, 4);
    run.Layer(7, 4, 1) = 1203;
    run.Layer(7, 4, 2) = 500;
    run.Layer(7, 4, 5) = 9;  // the second slot is never written, whichever slot is edited
    run.maker().edit_slot = 1;
    const std::vector<MakerPlace> trail = run.Open();
    EXPECT_EQ(trail.size(), 2u) << c.input;  // the map, the menu, then the editor waits
    EXPECT_EQ(run.Layer(7, 4, 1), c.west) << c.input;
    EXPECT_EQ(run.Layer(7, 4, 2), c.south) << c.input;
    EXPECT_EQ(run.Layer(7, 4, 5), 9) << c.input;
    EXPECT_EQ(run.control(ca::kMapMode), 0) << c.input;
  }
}

TEST(WallEditor, AnEdgeOfColumnOrRowZeroIsRedrawnOnTheWrappedBorderToo) {
  // West edges stand at x 16 c + 19 (column 0 at 19, the east border at 339); south edges at
  // y 18 (21 - r) + 17 (row 0 at 395, the top border at 35).
  const struct {
    const char* keys;
    int x, y;
    Number west, south;  // cell (x, y) before: what the keys write over
    int own_x, own_y;    // a pixel of the cell's own edge
    int border_x, border_y;
    int own_colour, border_colour;
  } cases[] = {
      {"C", 0, 5, 0, 0, 19, 300, 339, 300, kWhite, kWhite},
      {"Z", 0, 5, 1, 0, 19, 300, 339, 300, kBlack, kBlack},
      {"V", 3, 0, 0, 0, 70, 395, 70, 35, kWhite, kWhite},
      {"X", 3, 0, 0, 1, 70, 395, 70, 35, kBlack, kBlack},
      // Column 19's west edge and row 19's south edge have no second place on the map.
      {"C", 19, 5, 0, 0, 323, 300, 339, 300, kWhite, kBlack},
      {"V", 3, 19, 0, 0, 70, 53, 70, 35, kWhite, kBlack},
  };
  for (const auto& c : cases) {
    WallRun run(c.keys);
    PlaceCursorAt(*run.game, c.x, c.y);
    run.Layer(c.x, c.y, 1) = c.west;
    run.Layer(c.x, c.y, 2) = c.south;
    run.Open();
    EXPECT_EQ(run.Pixel(c.own_x, c.own_y), c.own_colour) << c.keys << " at " << c.x << "," << c.y;
    EXPECT_EQ(run.Pixel(c.border_x, c.border_y), c.border_colour) << c.keys << " at " << c.x << "," << c.y;
  }
}

TEST(WallEditor, TheScreenHasItsLegendBoxesAndTheSquareCursor) {
  WallRun run("6");  // one step east: the position line follows the cursor
  PlaceCursorAt(*run.game, 1, 3);
  run.Open();
  EXPECT_EQ(run.maker().cell_info_mode, cell_info::kWalls);
  EXPECT_EQ(run.maker().floor_edit_mode, 1);
  EXPECT_TRUE(run.Wrote(6, 1, "- 変更箇所(カーソルキー・マウスで移動)", 6));
  EXPECT_TRUE(run.Wrote(50, 0, "何も無い（左を修正）   (Z Key)", 6));
  EXPECT_TRUE(run.Wrote(50, 11, "一方通行のドア（南へ） (S key)", 6));
  EXPECT_TRUE(run.Wrote(50, 21, "通行自由の透明壁(下)   (L Key)", 6));
  EXPECT_TRUE(run.Wrote(50, 22, "床表示(* Key)  部屋表示(+ Key)", 6));
  EXPECT_TRUE(run.Wrote(1, 23, "修正終了(SAVE) (Q Key)   他の項目の変更 (O Key)", 6));
  EXPECT_EQ(run.PlaneTextAt(400, 414), "13 ３Ｄ表示の確認         (P Key)");
  // The position line shows only the coordinates: north 3, east 2.
  EXPECT_TRUE(run.Wrote(9, 0, " 3  2", 7));
  // Panel outline, a band between rows, the grey inside, the bottom boxes.
  EXPECT_EQ(run.Pixel(392, 200), kWhite);
  EXPECT_EQ(run.Pixel(450, 17), kWhite);
  EXPECT_EQ(run.Pixel(450, 18), kWhite);
  EXPECT_EQ(run.Pixel(450, 378), kWhite);
  EXPECT_EQ(run.Pixel(450, 379), 1);
  EXPECT_EQ(run.Pixel(450, 395), kWhite);
  EXPECT_EQ(run.Pixel(4, 420), kWhite);
  EXPECT_EQ(run.Pixel(324, 420), kWhite);
  EXPECT_EQ(run.Pixel(582, 420), kWhite);
  EXPECT_EQ(run.Pixel(37, 26), kCyan);  // the legend's cursor look
  for (const auto& [dx, dy] : {std::pair{0, 0}, {6, 0}, {0, 6}, {6, 6}}) {
    EXPECT_EQ(run.Pixel(16 * 2 + 24 + dx, 384 - 18 * 3 + dy), kCyan);
  }
}

TEST(WallEditor, KeysAndBottomBoxesLeadOutOrSwitchTheViewCheck) {
  const struct {
    const char* input;
    std::vector<MakerPlace> after;  // the places reached after the menu's choice of walls
    int view_check;
  } cases[] = {
      {"O", {MakerPlace::kShowFloorEditMenu}, 0},
      {"o", {MakerPlace::kShowFloorEditMenu}, 0},
      {"Q", {MakerPlace::kFinishFloorEditing}, 0},
      {"q", {MakerPlace::kFinishFloorEditing}, 0},
      {"p", {}, 1},
      {"P" "P", {}, 0},
      {"P" "Q", {MakerPlace::kFinishFloorEditing}, 0},
      {"P" "o", {MakerPlace::kShowFloorEditMenu}, 0},
      {"{Click 0 414}", {MakerPlace::kFinishFloorEditing}, 0},
      {"{Click 3 431}", {MakerPlace::kFinishFloorEditing}, 0},
      {"{Click 124 414}", {MakerPlace::kFinishFloorEditing}, 0},
      {"{Click 125 414}", {}, 0},
      {"{Click 203 420}", {}, 0},
      {"{Click 204 420}", {MakerPlace::kShowFloorEditMenu}, 0},
      {"{Click 324 431}", {MakerPlace::kShowFloorEditMenu}, 0},
      {"{Click 325 420}", {}, 0},
      {"{Click 391 420}", {}, 0},
      {"{Click 392 414}", {}, 1},
      {"{Click 582 431}", {}, 1},
      {"{Click 583 420}", {}, 0},
  };
  for (const auto& c : cases) {
    WallRun run(c.input);
    const std::vector<MakerPlace> trail = run.Open();
    ASSERT_GE(trail.size(), 2u) << c.input;
    EXPECT_EQ(std::vector<MakerPlace>(trail.begin() + 2, trail.end()), c.after) << c.input;
    EXPECT_EQ(run.maker().wall_walk_view, c.view_check) << c.input;
  }
}

TEST(WallEditor, LeavingByTheOKeyAndByTheOBoxLeavesTheSameScreen) {
  WallRun by_key("P" "6" "P" "O");
  WallRun by_click("P" "6" "P" "{Click 250 420}");
  for (WallRun* run : {&by_key, &by_click}) {
    PlaceCursorAt(*run->game, 4, 4);
    EXPECT_EQ(run->Run(MakerPlace::kShowLoadedFloor), MakerPlace::kShowFloorEditMenu);
    EXPECT_EQ(run->Run(MakerPlace::kShowFloorEditMenu), MakerPlace::kRunWallEditor);
    EXPECT_EQ(run->Run(MakerPlace::kRunWallEditor), MakerPlace::kShowFloorEditMenu);
  }
  EXPECT_EQ(by_key.screen().Composite(), by_click.screen().Composite());
  for (int row = 0; row < 24; ++row) EXPECT_EQ(by_key.screen().GridRow(row), by_click.screen().GridRow(row)) << row;
  // The side panel, the boxes under the map and the prompt row are empty.
  EXPECT_EQ(by_key.Pixel(450, 200), kBlack);
  EXPECT_EQ(by_key.Pixel(4, 420), kBlack);
  EXPECT_EQ(by_key.screen().GridRow(1), "");
}

TEST(WallEditor, TheOverlayKeysShowAndClearMarksWithoutChangingTheMode) {
  WallRun run("+" "=" "*");
  run.Layer(1, 0, 3) = 1;  // a room
  run.Layer(2, 0, 0) = 7;  // up stairs
  run.Open();
  // The room mark of (1, 0) came at column 5 of row 21 and went again; the letters stay.
  EXPECT_TRUE(run.Wrote(5, 21, "+", 6));
  EXPECT_EQ(run.screen().GridRow(21).substr(0, 10), " 0        ");
  EXPECT_EQ(run.PlaneTextAt(16 * 2 + 20, 18 * 21), "13 U");
  EXPECT_EQ(run.maker().floor_edit_mode, 1);
}

}  // namespace
}  // namespace tavro
