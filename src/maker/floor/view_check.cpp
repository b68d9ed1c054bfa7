// The wall editor's view check.
#include "maker/floor/view_check.hpp"

#include <array>
#include <string_view>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "maker/floor/map_cursor.hpp"
#include "platform/input.hpp"
#include "scenario/game.hpp"
#include "view/map_marks.hpp"
#include "view/view_tables.hpp"
#include "view/views.hpp"

namespace tavro {

namespace {

constexpr int kLabelColour = 6;
constexpr int kBoxLabelColour = 13;
constexpr int kBlack = 0;
constexpr int kDarknessHidden = 0;
// There are only two darkness choices; SwitchDarkness swaps them by subtraction.
constexpr int kDarknessShown = view::kMapModeStoredDarkness;

// The move boxes, top to bottom: step, turn right, turn left, turn about; each answers to the
// key of its row.
constexpr int kMoveBoxLeft = 368;
constexpr int kMoveBoxRight = 464;
// The four move boxes are 18 units each, stacked from y 324 to 395.
constexpr int kMoveBoxTop = 324;
constexpr int kMoveBoxBottom = 395;
constexpr ClickBox kDarknessBox{392, 70, 582, 90};
constexpr std::array<std::string_view, 4> kMoveLabels = {
    "前に進む    ↑ Key  or  ８ Key",
    "右を向く    → Key  or  ６ Key",
    "左を向く    ← Key  or  ４ Key",
    "後を向く    ↓ Key  or  ２ Key",
};

// The facing is kept in the editor parameters; ViewCheckFacing reads it back modulo 4.
void SetFacing(Game& game, int facing) { game.state.editor[ep::kCursorFacing] = static_cast<Number>(facing); }

// Blanks the marker square at its stored corner. It must run before the cursor moves, or the old
// arrow stays on screen.
void EraseArrow(Game& game) {
  const MakerState& maker = game.state.maker;
  game.screen().FillBox(maker.cursor_mark_x, maker.cursor_mark_y, maker.cursor_mark_x + 6, maker.cursor_mark_y + 6,
                        kBlack);
}

void DrawArrowAtCursor(Game& game) {
  const MakerState& maker = game.state.maker;
  DrawViewArrow(game, maker.cursor_mark_x, maker.cursor_mark_y, ViewCheckFacing(game));
}

void DrawMoveBoxes(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(kLabelColour);
  for (int i = 0; i < 4; ++i) {
    DrawFramedBox(screen, kMoveBoxLeft, kMoveBoxTop + 18 * i, kMoveBoxRight, kMoveBoxTop + 17 + 18 * i);
    PrintAt(screen, 48, 18 + i, kMoveLabels[static_cast<std::size_t>(i)]);
  }
}

// A turn or a step by the key, with the arrow and the panel redrawn; any other key does nothing.
void TurnOrStep(Game& game, const std::string& key) {
  int turn = 0;
  if (IsDigitOrCursorKey(key, '4', platform::key::kLeft)) {
    // Turns count clockwise quarter turns. From west (3), a right turn gives (3 + 1) % 4 = 0,
    // north. Adding 3 for a left turn is the same as subtracting 1.
    turn = 3;
  } else if (IsDigitOrCursorKey(key, '6', platform::key::kRight)) {
    turn = 1;
  } else if (IsDigitOrCursorKey(key, '2', platform::key::kDown)) {
    turn = 2;
  } else if (!IsDigitOrCursorKey(key, '8', platform::key::kUp)) {
    return;
  }
  EraseArrow(game);
  const int facing = ViewCheckFacing(game);
  if (turn != 0) {
    SetFacing(game, (facing + turn) % 4);
  } else {
    // The viewpoint walks through walls, doors and rock alike.
    const MakerState& maker = game.state.maker;
    // Neighbour gives the cell one step ahead in the facing; the arrow is then drawn at the marker
    // corner that PlaceCursorAt computed.
    const Square next = Neighbour({maker.edit_cursor_x, maker.edit_cursor_y}, facing);
    PlaceCursorAt(game, next.x, next.y);
  }
  DrawArrowAtCursor(game);
  ShowViewCheck(game);
}

}  // namespace

int ViewCheckFacing(Game& game) { return Mod(ToInteger(game.state.editor[ep::kCursorFacing]), 4); }

void DrawViewArrow(Game& game, int px, int py, int facing) { view::DrawFacingArrow(game.screen(), px, py, facing); }

void StartViewCheck(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(kLabelColour);
  SetFacing(game, kNorth);
  // A test play may have left one of the player's map modes here; the panel would then show
  // the party's view instead of the cursor's.
  Number& darkness = game.control(ca::kMapMode);
  if (darkness != kDarknessHidden && darkness != kDarknessShown) darkness = kDarknessHidden;

  // The caption's arrow sample sits where the wall editor draws its cursor-square sample.
  screen.FillBox(34, 23, 40, 29, kBlack);
  DrawViewArrow(game, 34, 23, kNorth);
  PrintAt(screen, 6, 1, "- ３Ｄ表示の視点および表示方向         ");
  EraseArrow(game);
  DrawArrowAtCursor(game);

  // Blanks the legend area down to y 413; the bottom strip's boxes stay.
  screen.FillBox(392, 0, 639, 413, kBlack);
  BlankRows(screen, 0, 22, 47, 33);
  // Only the inside of the bottom-right box is refilled and relabelled. A click there now leaves
  // the check.
  screen.FillBox(393, 415, 581, 430, kFrameInsideColour);
  screen.DrawText(400, 414, 1, 1, kBoxLabelColour, "コマンド一覧の表示");
  DrawMoveBoxes(game);
  ShowViewCheck(game);
  ShowDarknessToggle(game);
}

void ShowDarknessToggle(Game& game) {
  auto& screen = game.screen();
  DrawFramedBox(screen, kDarknessBox);
  screen.SetTextColour(kLabelColour);
  PrintAt(screen, 51, 4,
          game.control(ca::kMapMode) == kDarknessShown ? "暗闇を表示しない      (M Key)"
                                                       : "暗闇を表示する        (M Key)");
}

void SwitchDarkness(Game& game) {
  Number& darkness = game.control(ca::kMapMode);
  // Subtraction swaps the two values: 0 becomes kDarknessShown and kDarknessShown becomes 0.
  // StartViewCheck has already reduced any other value to 0.
  darkness = kDarknessShown - darkness;
  ShowDarknessToggle(game);
}

void ShowViewCheck(Game& game) {
  auto& screen = game.screen();
  const MakerState& maker = game.state.maker;
  screen.SetTextColour(kLabelColour);
  PrintAt(screen, 54, 2,
          game.state.names.direction_names.at(static_cast<std::size_t>(ViewCheckFacing(game))) + " を向いています");
  // The cursor cell is written into the editor parameters before XMAP2 is called to draw the
  // panel.
  game.state.editor[ep::kCursorX] = static_cast<Number>(maker.edit_cursor_x);
  game.state.editor[ep::kCursorY] = static_cast<Number>(maker.edit_cursor_y);
  XMAP2(game);
  // The walk view draws no square: the arrow stays.
  RefreshCellLineAndCursor(game);
}

ViewCheckResult ViewCheckInput(Game& game) {
  for (;;) {
    WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      // The bottom strip is tested box by box, then the darkness box. Only after that are the move
      // boxes, x 368-464 and y 324-395, allowed to take a click.
      if (x > 391 && x < 583 && y > 413) return {ViewCheckExit::kCheckOff, input};
      if (x > 203 && x < 325 && y > 413) return {ViewCheckExit::kBackToMenu, input};
      if (kDarknessBox.Contains(x, y)) return {ViewCheckExit::kDarkness, input};
      if (x < 125 && y > 413) return {ViewCheckExit::kFinishFloor, input};
      if (x < kMoveBoxLeft || x > kMoveBoxRight || y < kMoveBoxTop || y > kMoveBoxBottom) continue;
      // The row's key stands in for the click, so TurnOrStep treats both alike. A click at y 350
      // falls in the second box and becomes "6", a right turn.
      input.key = y < 342 ? "8" : y < 360 ? "6" : y < 378 ? "4" : "2";
    }
    // Every key passes through TurnOrStep. A key that is not a move changes nothing here and is
    // returned for the wall editor to read.
    TurnOrStep(game, input.key);
    return {ViewCheckExit::kInput, input};
  }
}

}  // namespace tavro
