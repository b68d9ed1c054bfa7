// The map cursor's moves by keys and clicks, and the map's overlays.
#include <gtest/gtest.h>

#include "floor_editor_fixture.hpp"
#include "maker/floor/map_cursor.hpp"

namespace tavro {
namespace {

// Tests the map cursor. PutCursor sets a cell and its mark at (16x + 24, 384 − 18y), the same
// place MoveMapCursor leaves it, so either may be used to start a case. The tests check moves by
// key and click, room marks drawn from the first slot, and the cursor square that ClearMapMarks
// draws.
void PutCursor(test::FloorEditorRun& run, int x, int y) {
  run.maker().edit_cursor_x = x;
  run.maker().edit_cursor_y = y;
  run.maker().cursor_mark_x = 16 * x + 24;
  run.maker().cursor_mark_y = 384 - 18 * y;
}

// Keys 8 and Up add one to y, 2 and Down take one away, 6 and Right add one to x, and 4 and Left
// take one away, each wrapping between 19 and 0; other keys return without moving. A map click
// picks x = (px − 19) / 16 and y = (395 − py) / 18, so (35, 200) is (1, 10). Clicks outside x 19
// to 338 and y 37 to 395 still return as clicks but move nothing.
TEST(MapCursor, KeysAndMapClicksMoveItWrappingAtTheEdgesAndHandTheInputBack) {
  const struct {
    const char* input;
    int from_x, from_y;
    int to_x, to_y;
    bool click;
  } cases[] = {
      {"8", 5, 19, 5, 0, false},  {"{Up}", 5, 18, 5, 19, false},   {"6", 19, 3, 0, 3, false},
      {"{Right}", 0, 3, 1, 3, false}, {"4", 0, 3, 19, 3, false}, {"{Left}", 7, 3, 6, 3, false},
      {"2", 4, 0, 4, 19, false},  {"{Down}", 4, 1, 4, 0, false},   {"5", 4, 4, 4, 4, false},
      {"7", 4, 4, 4, 4, false},   {"{Enter}", 4, 4, 4, 4, false},  {"a", 4, 4, 4, 4, false},
      {"{Click 19 395}", 9, 9, 0, 0, true},  {"{Click 34 200}", 9, 9, 0, 10, true},
      {"{Click 35 200}", 9, 9, 1, 10, true}, {"{Click 338 37}", 9, 9, 19, 19, true},
      {"{Click 200 53}", 9, 9, 11, 19, true}, {"{Click 200 54}", 9, 9, 11, 18, true},
      {"{Click 18 200}", 9, 9, 9, 9, true},  {"{Click 339 200}", 9, 9, 9, 9, true},
      {"{Click 200 36}", 9, 9, 9, 9, true},  {"{Click 200 396}", 9, 9, 9, 9, true},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run(c.input);
    run.maker().floor_edit_mode = 2;
    PutCursor(run, c.from_x, c.from_y);
    const WaitOutcome input = MoveMapCursor(*run.game);
    const MakerState& m = run.maker();
    EXPECT_EQ(input.click, c.click) << c.input;
    EXPECT_EQ(m.edit_cursor_x, c.to_x) << c.input;
    EXPECT_EQ(m.edit_cursor_y, c.to_y) << c.input;
    EXPECT_EQ(m.cursor_mark_x, 16 * c.to_x + 24) << c.input;
    EXPECT_EQ(m.cursor_mark_y, 384 - 18 * c.to_y) << c.input;
    // A move erases the square at the old cell and draws it at the new one; no move draws nothing.
    const bool moved = c.from_x != c.to_x || c.from_y != c.to_y;
    EXPECT_EQ(run.screen().DrawingColourAt(m.cursor_mark_x, m.cursor_mark_y), moved ? 11 : 0) << c.input;
    if (moved) {
      EXPECT_EQ(run.screen().DrawingColourAt(16 * c.from_x + 24, 384 - 18 * c.from_y), 0) << c.input;
    }
  }
}

// Room marks for y 0 sit in grid row 21 at column 3 + 2x, so cells 0 and 1 show at columns 3 and
// 5. Erasing the square brings back the waiting room's mark (301) but not the cleared room's mark
// (2).
TEST(MapCursor, RoomMarksComeFromTheFirstSlotAndTheEraseRestoresOnlyAWaitingRoom) {
  test::FloorEditorRun run("6" "6" "6");
  run.maker().floor_edit_mode = 3;
  run.maker().edit_slot = 1;
  run.Layer(0, 0, 3) = 301;  // a room waiting for its battle
  run.Layer(1, 0, 3) = 2;    // a cleared room: "+" on the full overlay only
  run.Layer(2, 0, 7) = 1;    // the second slot's layer 7 is no room
  ShowRoomMarks(*run.game);
  EXPECT_EQ(run.screen().GridRow(21), "   + +");
  EXPECT_EQ(run.screen().GridColourAt(3, 21), 6);
  MoveMapCursor(*run.game);
  MoveMapCursor(*run.game);
  ClearMapMarks(*run.game);
  EXPECT_EQ(run.screen().GridRow(21), "");
  MoveMapCursor(*run.game);  // from (2, 0) to (3, 0): nothing comes back
  EXPECT_EQ(run.screen().GridRow(21), "");
  PutCursor(run, 0, 0);
  EraseCursorSquare(*run.game);
  EXPECT_EQ(run.screen().GridRow(21), "   +");
  PutCursor(run, 1, 0);
  EraseCursorSquare(*run.game);
  EXPECT_EQ(run.screen().GridRow(21), "   +");
}

// The square spans seven pixels from (24, 384), so x 30 is its last column.
TEST(MapCursor, ClearingTheMarksDrawsTheCursorSquareEvenInTheWalkView) {
  test::FloorEditorRun run;
  run.maker().wall_walk_view = 1;
  DrawCursorSquare(*run.game);
  EXPECT_EQ(run.screen().DrawingColourAt(24, 384), 0);
  ClearMapMarks(*run.game);
  EXPECT_EQ(run.screen().DrawingColourAt(24, 384), 11);
  EXPECT_EQ(run.screen().DrawingColourAt(30, 390), 11);
  EXPECT_EQ(run.screen().DrawingColourAt(31, 390), 0);
}

}  // namespace
}  // namespace tavro
