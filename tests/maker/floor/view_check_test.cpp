// The wall editor's view check: turns and steps of the arrow cursor, its screen, the darkness
// switch, the panel following wall changes, and every way out.
#include <gtest/gtest.h>

#include <algorithm>

#include "floor_editor_fixture.hpp"
#include "maker/floor/view_check.hpp"

namespace tavro {
namespace {

using test::kBlack;
using test::kCyan;
using test::kGrey;

// A run in the wall editor that starts the check ("P") before its own input.
struct CheckRun : test::WallEditorRun {
  explicit CheckRun(const std::string& input, int floors = 3, int floor = 2)
      : WallEditorRun("P" + input, floors, floor) {}
  int Facing() { return ToInteger(game->state.editor[ep::kCursorFacing]); }
  // The panel's pixels, (351, 98)-(639, 292).
  std::vector<std::uint32_t> Panel() {
    std::vector<std::uint32_t> pixels;
    for (int y = 98; y <= 292; ++y) {
      for (int x = 351; x <= 639; ++x) pixels.push_back(screen().Pixel(x, y));
    }
    return pixels;
  }
};

TEST(ViewCheck, TurnsAndStepsMoveTheArrowWrappingAtTheMapsEdges) {
  const struct {
    const char* input;
    int from_x, from_y;
    int to_x, to_y, facing;
  } cases[] = {
      {"", 5, 5, 5, 5, 0},
      {"8", 5, 19, 5, 0, 0},                // north from row 19 to row 0
      {"{Up}", 5, 5, 5, 6, 0},
      {"6" "8", 19, 5, 0, 5, 1},            // east from column 19 to column 0
      {"{Right}" "{Up}", 3, 5, 4, 5, 1},
      {"2" "8", 5, 0, 5, 19, 2},            // south from row 0 to row 19
      {"{Down}" "8", 5, 5, 5, 4, 2},
      {"4" "8", 0, 5, 19, 5, 3},            // west from column 0 to column 19
      {"{Left}" "{Up}", 7, 5, 6, 5, 3},
      {"6666", 5, 5, 5, 5, 0},
      {"22", 5, 5, 5, 5, 0},
      {"4", 5, 5, 5, 5, 3},
      {"6" "2", 5, 5, 5, 5, 3},
      // Keys that neither turn nor step: the wall editor ignores them.
      {"5" "7" "{Enter}" "x", 5, 5, 5, 5, 0},
      // The move boxes, outlines included: 18 units a row from y 324.
      {"{Click 368 324}", 5, 5, 5, 6, 0},
      {"{Click 464 341}", 5, 5, 5, 6, 0},
      {"{Click 400 342}", 5, 5, 5, 5, 1},
      {"{Click 400 359}", 5, 5, 5, 5, 1},
      {"{Click 400 360}", 5, 5, 5, 5, 3},
      {"{Click 400 377}", 5, 5, 5, 5, 3},
      {"{Click 400 378}", 5, 5, 5, 5, 2},
      {"{Click 400 395}", 5, 5, 5, 5, 2},
      {"{Click 367 330}", 5, 5, 5, 5, 0},
      {"{Click 465 330}", 5, 5, 5, 5, 0},
      {"{Click 400 323}", 5, 5, 5, 5, 0},
      {"{Click 400 396}", 5, 5, 5, 5, 0},
      {"{Click 100 100}", 5, 5, 5, 5, 0},  // the map takes no clicks during the check
  };
  for (const auto& c : cases) {
    CheckRun run(c.input);
    PlaceCursorAt(*run.game, c.from_x, c.from_y);
    run.Open();
    const MakerState& m = run.maker();
    EXPECT_EQ(m.wall_walk_view, 1) << c.input;
    EXPECT_EQ(m.edit_cursor_x, c.to_x) << c.input;
    EXPECT_EQ(m.edit_cursor_y, c.to_y) << c.input;
    EXPECT_EQ(m.cursor_mark_x, 16 * c.to_x + 24) << c.input;
    EXPECT_EQ(m.cursor_mark_y, 384 - 18 * c.to_y) << c.input;
    EXPECT_EQ(run.Facing(), c.facing) << c.input;
    EXPECT_TRUE(run.Wrote(54, 2, std::string(run.game->state.names.direction_names[c.facing]) + " を向いています", 6))
        << c.input;
    // The viewpoint drawn is the cursor's.
    EXPECT_EQ(run.game->state.editor[ep::kCursorX], c.to_x) << c.input;
    EXPECT_EQ(run.game->state.editor[ep::kCursorY], c.to_y) << c.input;
    if (c.from_x != c.to_x || c.from_y != c.to_y) {
      // The arrow left its old cell; nothing of it stays there.
      for (int d = 0; d <= 6; ++d) {
        EXPECT_EQ(run.Pixel(16 * c.from_x + 24 + d, 384 - 18 * c.from_y + 3), kBlack) << c.input;
      }
    }
  }
}

TEST(ViewCheck, AStepPassesWallsDoorsAndRock) {
  CheckRun run("8" "8");
  PlaceCursorAt(*run.game, 5, 5);
  run.Layer(5, 6, 2) = 1;  // a wall north of (5, 5)
  run.Layer(5, 6, 0) = 1;  // rock beyond it
  run.Layer(5, 7, 2) = 2;  // a door north of (5, 6)
  run.Open();
  EXPECT_EQ(run.maker().edit_cursor_y, 7);
}

TEST(ViewCheck, TheArrowPointsInTheFacing) {
  // Pixels of the marker's square as offsets: the tip, the two base corners and a corner
  // beside the tip that the triangle leaves black.
  const struct {
    const char* keys;
    std::array<std::pair<int, int>, 3> cyan;
    std::pair<int, int> black;
  } cases[] = {
      {"", {{{3, 0}, {0, 6}, {6, 6}}}, {0, 0}},
      {"6", {{{6, 3}, {0, 0}, {0, 6}}}, {6, 0}},
      {"2", {{{3, 6}, {0, 0}, {6, 0}}}, {0, 6}},
      {"4", {{{0, 3}, {6, 6}, {6, 0}}}, {0, 0}},
  };
  for (const auto& c : cases) {
    CheckRun run(c.keys);
    PlaceCursorAt(*run.game, 9, 9);
    run.Open();
    const int px = 16 * 9 + 24;
    const int py = 384 - 18 * 9;
    for (const auto& [dx, dy] : c.cyan) EXPECT_EQ(run.Pixel(px + dx, py + dy), kCyan) << c.keys << " " << dx << "," << dy;
    EXPECT_EQ(run.Pixel(px + c.black.first, py + c.black.second), kBlack) << c.keys;
    EXPECT_EQ(run.Pixel(px + 3, py + 3), kCyan) << c.keys;
  }
}

TEST(ViewCheck, ItsScreenReplacesTheLegend) {
  CheckRun run("");
  PlaceCursorAt(*run.game, 2, 3);
  run.Open();
  EXPECT_TRUE(run.Wrote(6, 1, "- ３Ｄ表示の視点および表示方向         ", 6));
  EXPECT_TRUE(run.Wrote(54, 2, "北 を向いています", 6));
  EXPECT_TRUE(run.Wrote(51, 4, "暗闇を表示する        (M Key)", 6));
  EXPECT_TRUE(run.Wrote(48, 18, "前に進む    ↑ Key  or  ８ Key", 6));
  EXPECT_TRUE(run.Wrote(48, 21, "後を向く    ↓ Key  or  ２ Key", 6));
  EXPECT_EQ(run.PlaneTextAt(400, 414), "13 コマンド一覧の表示");
  EXPECT_TRUE(run.Wrote(9, 0, " 3  2", 7));
  // The legend is gone: only the map's row label is left on a row beside the check's boxes.
  EXPECT_EQ(run.screen().GridRow(10), "11");
  EXPECT_EQ(run.Pixel(500, 10), kBlack);
  // The legend's north arrow; the darkness box; the move boxes; the panel frame.
  EXPECT_EQ(run.Pixel(37, 23), kCyan);
  EXPECT_EQ(run.Pixel(34, 23), kBlack);
  EXPECT_EQ(run.Pixel(392, 70), 15);
  EXPECT_EQ(run.Pixel(582, 90), 15);
  EXPECT_EQ(run.Pixel(450, 80), kGrey);
  EXPECT_EQ(run.Pixel(368, 324), 15);
  EXPECT_EQ(run.Pixel(464, 395), 15);
  EXPECT_EQ(run.Pixel(351, 98), 15);
  EXPECT_EQ(run.Pixel(639, 292), 15);
}

TEST(ViewCheck, EveryStartFacesNorth) {
  CheckRun run("6" "P" "P");
  run.Open();
  EXPECT_EQ(run.Facing(), 0);
  EXPECT_EQ(run.maker().wall_walk_view, 1);
  EXPECT_EQ(run.Count("北 を向いています"), 2);
}

TEST(ViewCheck, TheDarknessSwitchChangesTheLabelAtOnceAndThePanelAtTheNextDrawing) {
  // The cursor stands on a dark square: with darkness shown the whole panel is grey.
  const struct {
    const char* input;
    Number before;  // ControlArray 41 when the check starts
    Number after;
    const char* label;
    int panel;  // a pixel inside the panel, away from every line
  } cases[] = {
      {"", 0, 0, "暗闇を表示する        (M Key)", kBlack},
      {"M", 0, 99, "暗闇を表示しない      (M Key)", kBlack},  // the panel waits for a drawing
      {"m" "6", 0, 99, "暗闇を表示しない      (M Key)", kGrey},
      {"{Click 392 70}" "6", 0, 99, "暗闇を表示しない      (M Key)", kGrey},
      {"{Click 582 90}" "{Click 400 100}" "6", 99, 0, "暗闇を表示する        (M Key)", kBlack},
      {"{Click 391 80}" "{Click 400 91}" "6", 0, 0, "暗闇を表示する        (M Key)", kBlack},
      {"", 99, 99, "暗闇を表示しない      (M Key)", kGrey},
      // A test play left its map mode 2 behind: the check starts without darkness.
      {"", 2, 0, "暗闇を表示する        (M Key)", kBlack},
      {"M" "6", 2, 99, "暗闇を表示しない      (M Key)", kGrey},
  };
  for (const auto& c : cases) {
    CheckRun run(c.input);
    PlaceCursorAt(*run.game, 5, 5);
    run.Layer(5, 5, 0) = 6;
    run.control(ca::kMapMode) = c.before;
    run.Open();
    EXPECT_EQ(run.control(ca::kMapMode), c.after) << c.input;
    std::string last_label;
    for (const std::string& line : run.written) {
      if (line.rfind("4 51 6 ", 0) == 0) last_label = line.substr(7);
    }
    EXPECT_EQ(last_label, c.label) << c.input;
    EXPECT_EQ(run.Pixel(495, 195), c.panel) << c.input;
  }
}

TEST(ViewCheck, AWallKeyShowsInThePanelAtOnce) {
  // Facing west, the cursor cell's own west edge is the wall straight ahead.
  CheckRun changed("4" "C");
  CheckRun built_with_it("4");
  CheckRun open("4");
  for (CheckRun* run : {&changed, &built_with_it, &open}) PlaceCursorAt(*run->game, 5, 5);
  built_with_it.Layer(5, 5, 1) = 1;
  changed.Open();
  built_with_it.Open();
  open.Open();
  EXPECT_EQ(changed.Layer(5, 5, 1), 1);
  EXPECT_EQ(changed.Panel(), built_with_it.Panel());
  EXPECT_NE(changed.Panel(), open.Panel());
  // The map shows the new edge too.
  EXPECT_EQ(changed.Pixel(16 * 5 + 19, 18 * 16 + 2), 15);
}

TEST(ViewCheck, EveryWayOutGivesBackTheSquareCursor) {
  // Each way ends where the square cursor is drawn: the wall editor's legend, or the feature
  // editor after the edit-mode menu ("2") or after the restrictions screen sent the author
  // back to that menu ("0", "2").
  const struct {
    const char* input;
    MakerPlace last;
  } cases[] = {
      {"P", MakerPlace::kRunWallEditor},
      {"p", MakerPlace::kRunWallEditor},
      {"{Click 392 414}", MakerPlace::kRunWallEditor},
      {"{Click 582 431}", MakerPlace::kRunWallEditor},
      {"O" "2", MakerPlace::kEditFeatures},
      {"{Click 204 414}" "2", MakerPlace::kEditFeatures},
      {"{Click 324 431}" "2", MakerPlace::kEditFeatures},
      {"Q" "0" "2", MakerPlace::kEditFeatures},
      {"{Click 0 414}" "0" "2", MakerPlace::kEditFeatures},
      {"{Click 124 431}" "0" "2", MakerPlace::kEditFeatures},
  };
  for (const auto& c : cases) {
    CheckRun run("6" "8" + std::string(c.input));
    PlaceCursorAt(*run.game, 5, 5);
    const std::vector<MakerPlace> trail = run.Open();
    ASSERT_FALSE(trail.empty()) << c.input;
    EXPECT_EQ(trail.back(), c.last) << c.input;
    EXPECT_EQ(run.maker().wall_walk_view, 0) << c.input;
    // The cursor stepped east to (6, 5); all four corners of its square are cyan.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {6, 0}, {0, 6}, {6, 6}}) {
      EXPECT_EQ(run.Pixel(16 * 6 + 24 + dx, 384 - 18 * 5 + dy), kCyan) << c.input;
    }
  }
}

TEST(ViewCheck, QOnTheFirstFloorWithoutUpStairsLeadsToTheFeatureEditorsSquareCursor) {
  // The notice's wait polls once more after its key: "7" keeps the script going.
  CheckRun run("Q" "x" "7", 3, 1);
  const std::vector<MakerPlace> trail = run.Open();
  EXPECT_NE(std::find(trail.begin(), trail.end(), MakerPlace::kFinishFloorEditing), trail.end());
  EXPECT_EQ(trail.back(), MakerPlace::kEditFeatures);
  EXPECT_EQ(run.Pixel(24, 384), kCyan);
  EXPECT_EQ(run.Pixel(30, 390), kCyan);
}

}  // namespace
}  // namespace tavro
