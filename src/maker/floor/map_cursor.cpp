// The map cursor and the map's overlays.
#include "maker/floor/map_cursor.hpp"

#include "common/click_box.hpp"
#include "common/grid_text.hpp"
#include "maker/cell_info_line.hpp"
#include "maker/floor/side_panel.hpp"
#include "platform/input.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kCursorColour = 11;
constexpr int kRoomMarkColour = 6;

// A cell counts as a room when the units digit of its layer 3 is not zero; the room editor writes
// that digit.
bool IsRoom(Game& game, int x, int y) { return Mod(game.state.tables.map_cells.Cell(x, y, 3), 10) != 0; }

// The cursor to a cell: erased at the old one, drawn at the new one with its cell line.
void MoveCursorTo(Game& game, int x, int y) {
  // The erase must come first: it blanks the square at the stored marker corner and restores the
  // old cell's overlay, and only then does PlaceCursorAt move that corner.
  EraseCursorSquare(game);
  PlaceCursorAt(game, x, y);
  RefreshCellLineAndCursor(game);
}

void FillCursorSquare(Game& game, int colour) {
  const MakerState& maker = game.state.maker;
  game.screen().FillBox(maker.cursor_mark_x, maker.cursor_mark_y, maker.cursor_mark_x + 6, maker.cursor_mark_y + 6,
                        colour);
}

}  // namespace

void PlaceCursorAt(Game& game, int x, int y) {
  MakerState& maker = game.state.maker;
  maker.edit_cursor_x = x;
  maker.edit_cursor_y = y;
  // This is the 7x7 marker's pixel corner. Map rows rise upward, so y falls as the row grows: cell
  // (3, 5) gives (72, 294).
  maker.cursor_mark_x = 16 * x + 24;
  maker.cursor_mark_y = 384 - 18 * y;
}

void PlaceCursorAtOrigin(Game& game) { PlaceCursorAt(game, 0, 0); }

void DrawCursorSquare(Game& game) {
  // In the walk view an arrow stands for the cursor, so no square is drawn.
  if (game.state.maker.wall_walk_view == 1) return;
  FillCursorSquare(game, kCursorColour);
}

void EraseCursorSquare(Game& game) {
  FillCursorSquare(game, 0);
  const MakerState& maker = game.state.maker;
  const int x = maker.edit_cursor_x;
  const int y = maker.edit_cursor_y;
  // Mode 2 redraws the old cell's feature letters and cell line, and mode 3 its room mark. Any
  // other mode leaves the square blank.
  if (maker.floor_edit_mode == 2) {
    RedrawCellLetters(game, x, y);
  } else if (maker.floor_edit_mode == 3) {
    // Only a room still waiting for its battle (units digit 1) gets its "+" back here.
    if (Mod(game.state.tables.map_cells.Cell(x, y, 3), 10) == 1) {
      game.screen().SetTextColour(kRoomMarkColour);
      PrintAt(game.screen(), 2 * x + 3, 21 - y, "+");
    }
  }
}

void ClearMapMarks(Game& game) {
  // Blanks text rows 2-21 from column 2, where the map's overlay is printed. It then fills the
  // cursor square directly, which bypasses the walk-view check.
  for (int row = 2; row <= 21; ++row) PrintBlanksAt(game.screen(), 2, row, 40);
  FillCursorSquare(game, kCursorColour);
}

void ShowFeatureMarks(Game& game) {
  ClearMapMarks(game);
  for (int y = 0; y < kGridSize; ++y) {
    for (int x = 0; x < kGridSize; ++x) RedrawCellLetters(game, x, y);
  }
}

void WriteRoomMark(Game& game, int x, int y) {
  game.screen().SetTextColour(kRoomMarkColour);
  // The mark goes at text column 2x+3 and row 21-y, so cell (0, 0) prints at column 3, row 21. A
  // corridor gets a blank, which erases an earlier "+".
  PrintAt(game.screen(), 2 * x + 3, 21 - y, IsRoom(game, x, y) ? "+" : " ");
}

void ShowRoomMarks(Game& game) {
  ClearMapMarks(game);
  for (int y = 0; y < kGridSize; ++y) {
    for (int x = 0; x < kGridSize; ++x) WriteRoomMark(game, x, y);
  }
}

void RefreshCellLineAndCursor(Game& game) {
  ShowCellInfoLine(game);
  DrawCursorSquare(game);
}

void StepCursorSouth(Game& game) {
  const MakerState& maker = game.state.maker;
  // Wrap keeps the row inside the grid, so stepping south from row 0 lands on row 19.
  MoveCursorTo(game, maker.edit_cursor_x, Wrap(maker.edit_cursor_y - 1));
}

bool IsDigitOrCursorKey(const std::string& key, char digit, char cursor_key) {
  return key == std::string(1, digit) || key == std::string(1, cursor_key);
}

WaitOutcome MoveMapCursor(Game& game) {
  const WaitOutcome input = WaitKeyOrClick(game);
  const MakerState& maker = game.state.maker;
  if (input.click) {
    const int px = ToInteger(game.control(ca::kClickX));
    const int py = ToInteger(game.control(ca::kClickY));
    // Cells are 16 pixels wide and 18 high, with row 0 at the bottom. A click at (100, 200) gives
    // x 81/16 = 5 and y 19 - 164/18 = 10. Clicks outside the map move nothing but are still handed
    // back.
    if (ClickBox{19, 37, 338, 395}.Contains(px, py)) MoveCursorTo(game, (px - 19) / 16, 19 - (py - 36) / 18);
    return input;
  }
  // Each move answers to its numeric-keypad digit and to its cursor key alike.
  const auto is = [&input](char digit, char code) { return IsDigitOrCursorKey(input.key, digit, code); };
  if (is('8', platform::key::kUp)) {
    MoveCursorTo(game, maker.edit_cursor_x, Wrap(maker.edit_cursor_y + 1));
  } else if (is('6', platform::key::kRight)) {
    MoveCursorTo(game, Wrap(maker.edit_cursor_x + 1), maker.edit_cursor_y);
  } else if (is('4', platform::key::kLeft)) {
    MoveCursorTo(game, Wrap(maker.edit_cursor_x - 1), maker.edit_cursor_y);
  } else if (is('2', platform::key::kDown)) {
    StepCursorSouth(game);
  }
  return input;
}

}  // namespace tavro
