// The wall and door editor.
#include "maker/floor/wall_editor.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "maker/floor/map_cursor.hpp"
#include "maker/floor/view_check.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kLabelColour = 6;
constexpr int kBoxLabelColour = 13;
constexpr int kCursorColour = 11;
constexpr int kBlack = 0;
constexpr int kLegendRows = 22;
constexpr int kLegendBottom = 395;

// What a legend row stores: a wall code into the west or the south edge of the cursor cell.
struct WallLegendRow {
  CellEdge edge;
  int code;
};

struct LegendEntry {
  std::string_view text;
  char key;
  WallLegendRow store;
};

// Codes 0-3 and 16 have a row for each edge; a one-way code has a row only on the edge its
// direction crosses. Row 11 reads "key" as it always has.
constexpr std::array<LegendEntry, kLegendRows> kLegend = {{
    {"何も無い（左を修正）   (Z Key)", 'Z', {CellEdge::kWest, 0}},
    {"何も無い（下を修正）   (X Key)", 'X', {CellEdge::kSouth, 0}},
    {"壁（左を修正）         (C Key)", 'C', {CellEdge::kWest, 1}},
    {"壁（下を修正）         (V Key)", 'V', {CellEdge::kSouth, 1}},
    {"ドア（左を修正）       (R Key)", 'R', {CellEdge::kWest, 2}},
    {"ドア（下を修正）       (D Key)", 'D', {CellEdge::kSouth, 2}},
    {"隠しドア（左を修正）   (B Key)", 'B', {CellEdge::kWest, 3}},
    {"隠しドア（下を修正）   (N Key)", 'N', {CellEdge::kSouth, 3}},
    {"一方通行のドア（東へ） (E Key)", 'E', {CellEdge::kWest, 4}},
    {"一方通行のドア（西へ） (W Key)", 'W', {CellEdge::kWest, 5}},
    {"一方通行のドア（北へ） (A Key)", 'A', {CellEdge::kSouth, 6}},
    {"一方通行のドア（南へ） (S key)", 'S', {CellEdge::kSouth, 7}},
    {"一方通行透明壁(東へ)   (Y Key)", 'Y', {CellEdge::kWest, 8}},
    {"一方通行透明壁(西へ)   (T Key)", 'T', {CellEdge::kWest, 9}},
    {"一方通行透明壁(北へ)   (F Key)", 'F', {CellEdge::kSouth, 10}},
    {"一方通行透明壁(南へ)   (G Key)", 'G', {CellEdge::kSouth, 11}},
    {"一方通行隠しドア(東へ) (I Key)", 'I', {CellEdge::kWest, 12}},
    {"一方通行隠しドア(西へ) (U Key)", 'U', {CellEdge::kWest, 13}},
    {"一方通行隠しドア(北へ) (H Key)", 'H', {CellEdge::kSouth, 14}},
    {"一方通行隠しドア(南へ) (J Key)", 'J', {CellEdge::kSouth, 15}},
    {"通行自由の透明壁(左)   (K Key)", 'K', {CellEdge::kWest, 16}},
    {"通行自由の透明壁(下)   (L Key)", 'L', {CellEdge::kSouth, 16}},
}};

bool IsLetter(const std::string& key, char upper) {
  return key.size() == 1 && (key[0] == upper || key[0] == upper - 'A' + 'a');
}

std::optional<int> WallLegendRowOfKey(const std::string& key) {
  for (int row = 0; row < kLegendRows; ++row) {
    if (IsLetter(key, kLegend[static_cast<std::size_t>(row)].key)) return row;
  }
  return std::nullopt;
}

// The legend row at a y inside the panel (0-395): 18 units a row, the last reaching down to 395.
int WallLegendRowAt(int y) {
  for (int row = 0; row < kLegendRows - 1; ++row) {
    if (y < 18 * (row + 1)) return row;
  }
  return kLegendRows - 1;
}

WallLegendRow WallLegend(int row) { return kLegend.at(static_cast<std::size_t>(row)).store; }

bool ViewCheckOn(Game& game) { return game.state.maker.wall_walk_view == 1; }

// Where the loop goes on: its first step puts the cursor square back, the second only waits.
enum class Next { kRedrawCursor, kWait };

// What one input asks of the editor.
enum class Command {
  kNone,
  kStore,
  kDarkness,
  kBackToMenu,
  kToggleViewCheck,
  kViewCheckOn,
  kViewCheckOff,
  kFinishFloor,
  kClearMarks,
  kRoomMarks,
  kFeatureMarks,
};
struct Input {
  Command command = Command::kNone;
  int legend_row = 0;
};

Input CommandOfKey(Game& game, const std::string& key) {
  if (const std::optional<int> row = WallLegendRowOfKey(key)) return {Command::kStore, *row};
  // With the view check off "M" falls through to nothing.
  if (IsLetter(key, 'M') && ViewCheckOn(game)) return {Command::kDarkness};
  if (IsLetter(key, 'O')) return {Command::kBackToMenu};
  if (IsLetter(key, 'P')) return {Command::kToggleViewCheck};
  if (IsLetter(key, 'Q')) return {Command::kFinishFloor};
  if (key == "=") return {Command::kClearMarks};
  if (key == "+") return {Command::kRoomMarks};
  if (key == "*") return {Command::kFeatureMarks};
  return {};
}

// Clicks on the map have moved the cursor already and, like the gaps between the boxes and
// the row under the legend, end here as nothing.
Input CommandOfClick(int x, int y) {
  if (x >= 392 && x <= 582 && y >= 414) return {Command::kViewCheckOn};
  if (x >= 204 && x <= 324 && y >= 414) return {Command::kBackToMenu};
  if (x <= 124 && y >= 414) return {Command::kFinishFloor};
  if (x < 392 || x > 582 || y > kLegendBottom) return {};
  return {Command::kStore, WallLegendRowAt(y)};
}

Input ReadInput(Game& game) {
  if (!ViewCheckOn(game)) {
    const WaitOutcome input = MoveMapCursor(game);
    if (input.click) return CommandOfClick(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)));
    return CommandOfKey(game, input.key);
  }
  const ViewCheckResult result = ViewCheckInput(game);
  switch (result.exit) {
    case ViewCheckExit::kCheckOff: return {Command::kViewCheckOff};
    case ViewCheckExit::kBackToMenu: return {Command::kBackToMenu};
    case ViewCheckExit::kDarkness: return {Command::kDarkness};
    case ViewCheckExit::kFinishFloor: return {Command::kFinishFloor};
    case ViewCheckExit::kInput: break;
  }
  // A move-box click has done its turn or step; the legend takes no clicks while the check runs.
  if (result.input.click) return {};
  return CommandOfKey(game, result.input.key);
}

void SwitchViewCheckOn(Game& game) {
  game.state.maker.wall_walk_view = 1;
  StartViewCheck(game);
}

// The check's screen goes; the legend comes back with the square cursor.
void SwitchViewCheckOff(Game& game) {
  game.state.maker.wall_walk_view = 0;
  game.screen().FillBox(351, 98, 639, 431, kBlack);
  ShowWallEditorScreen(game);
}

void ClearWallEditorScreen(Game& game) {
  auto& screen = game.screen();
  screen.FillBox(351, 0, 639, 431, kBlack);
  screen.FillBox(0, 414, 324, 431, kBlack);
  PrintBlanksAt(screen, 0, 1, 75);
  BlankRows(screen, 0, 22, 47, 33);
  PrintBlanksAt(screen, 12, 23, 24);
}

// One command: the place it leaves for, or where the loop goes on.
struct Outcome {
  std::optional<MakerPlace> place;
  Next next = Next::kWait;
};

Outcome Perform(Game& game, const Input& input) {
  MakerState& maker = game.state.maker;
  switch (input.command) {
    case Command::kNone: return {};
    case Command::kStore: {
      const WallLegendRow store = WallLegend(input.legend_row);
      StoreWallCode(game, store.edge, store.code);
      return {std::nullopt, Next::kRedrawCursor};
    }
    case Command::kDarkness: SwitchDarkness(game); return {};
    case Command::kBackToMenu:
      maker.wall_walk_view = 0;
      ClearWallEditorScreen(game);
      return {MakerPlace::kShowFloorEditMenu};
    case Command::kToggleViewCheck:
      if (ViewCheckOn(game)) {
        SwitchViewCheckOff(game);
        return {std::nullopt, Next::kRedrawCursor};
      }
      SwitchViewCheckOn(game);
      return {};
    case Command::kViewCheckOn: SwitchViewCheckOn(game); return {};
    case Command::kViewCheckOff: SwitchViewCheckOff(game); return {std::nullopt, Next::kRedrawCursor};
    case Command::kFinishFloor:
      // The screens after the floor's end draw their cursor square again.
      maker.wall_walk_view = 0;
      return {MakerPlace::kFinishFloorEditing};
    case Command::kClearMarks: ClearMapMarks(game); return {};
    case Command::kRoomMarks: ShowRoomMarks(game); return {};
    case Command::kFeatureMarks: ShowFeatureMarks(game); return {};
  }
  return {};
}

}  // namespace

void ShowWallEditorScreen(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(kLabelColour);
  BlankRows(screen, 0, 23, 47, 32);
  screen.FillBox(34, 23, 40, 29, kCursorColour);
  PrintAt(screen, 6, 1, "- 変更箇所(カーソルキー・マウスで移動)");

  screen.Box(392, 0, 582, kLegendBottom, kFrameColour);
  screen.FillBox(393, 1, 581, kLegendBottom - 1, kFrameInsideColour);
  for (int d = 0; d <= kLegendRows - 2; ++d) screen.Box(392, 18 * d + 17, 582, 18 * d + 18, kFrameColour);
  for (int row = 0; row < kLegendRows; ++row) PrintAt(screen, 50, row, kLegend[static_cast<std::size_t>(row)].text);
  PrintAt(screen, 50, 22, "床表示(* Key)  部屋表示(+ Key)");

  DrawFramedBox(screen, 392, 414, 582, 431);
  screen.DrawText(400, 414, 1, 1, kBoxLabelColour, "３Ｄ表示の確認         (P Key)");
  DrawFramedBox(screen, 4, 414, 124, 431);
  DrawFramedBox(screen, 204, 414, 324, 431);
  PrintAt(screen, 1, 23, "修正終了(SAVE) (Q Key)   他の項目の変更 (O Key)");
}

void StoreWallCode(Game& game, CellEdge edge, int code) {
  const MakerState& maker = game.state.maker;
  const int x = maker.edit_cursor_x;
  const int y = maker.edit_cursor_y;
  MapCells& map = game.state.tables.map_cells;
  if (edge == CellEdge::kWest) {
    SetWestWall(map, x, y, code);
  } else {
    SetSouthWall(map, x, y, code);
  }
  DrawCellEdge(game, x, y, edge);
  // Column 0's west edges are the map's east border and row 0's south edges its top border.
  if (edge == CellEdge::kWest && x == 0) DrawCellEdge(game, kGridSize, y, edge);
  if (edge == CellEdge::kSouth && y == 0) DrawCellEdge(game, x, kGridSize, edge);
  if (ViewCheckOn(game)) ShowViewCheck(game);
}

MakerPlace RunWallEditor(Game& game) {
  MakerState& maker = game.state.maker;
  maker.cell_info_mode = cell_info::kWalls;
  maker.wall_walk_view = 0;
  ShowWallEditorScreen(game);
  Next next = Next::kRedrawCursor;
  for (;;) {
    if (next == Next::kRedrawCursor) {
      game.screen().SetTextColour(kLabelColour);
      if (!ViewCheckOn(game)) {
        game.screen().FillBox(maker.cursor_mark_x, maker.cursor_mark_y, maker.cursor_mark_x + 6,
                              maker.cursor_mark_y + 6, kBlack);
        DrawCursorSquare(game);
      }
    }
    const Outcome outcome = Perform(game, ReadInput(game));
    if (outcome.place) return *outcome.place;
    next = outcome.next;
  }
}

}  // namespace tavro
