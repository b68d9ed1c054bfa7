// The room editor.
#include "maker/floor/room_editor.hpp"

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "maker/floor/map_cursor.hpp"
#include "maker/floor/side_panel.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kLabelColour = 6;
constexpr int kShownViewColour = 2;

enum class RoomView { kRooms, kFeatures };

void DrawRoomPanel(Game& game) {
  auto& screen = game.screen();
  ClearSidePanel(game);
  DrawCursorSquare(game);
  // A sample of the cursor square, in the cursor's colour, beside the "変更箇所" caption.
  screen.FillBox(378, 23, 384, 29, 11);
  // Switches the cell line to its room form, so ShowCellInfoLine describes rooms while this editor
  // runs.
  game.state.maker.cell_info_mode = cell_info::kRooms;
  screen.SetTextColour(kLabelColour);
  PrintAt(screen, 49, 1, "- 変更箇所");
  PrintAt(screen, 50, 2, "カーソルキーまたはマウスで移動");
  DrawFramedBox(screen, 392, 90, 582, 107);
  PrintAt(screen, 50, 5, "廊下                   (C Key)");
  DrawFramedBox(screen, 392, 108, 582, 125);
  PrintAt(screen, 47, 6, "+  部屋                   (R Key)");
  PrintAt(screen, 49, 12, "部屋に初めて入ると必ず");
  PrintAt(screen, 47, 13, "モンスターが出現します");
  PrintAt(screen, 49, 14, "一度モンスターを倒すと");
  PrintAt(screen, 47, 15, "部屋は廊下に変わりますが");
  PrintAt(screen, 47, 16, "他の階へ行ってからまた来ると");
  PrintAt(screen, 47, 17, "ふたたび部屋に戻っています");
  DrawFramedBox(screen, 392, 360, 582, 377);
  PrintAt(screen, 50, 20, "他の項目の変更         (O Key)");
  DrawFramedBox(screen, 392, 378, 582, 395);
  PrintAt(screen, 50, 21, "この階の修正終了(SAVE) (Q Key)");
  for (int y = 0; y < kGridSize; ++y) {
    for (int x = 0; x < kGridSize; ++x) WriteRoomMark(game, x, y);
  }
  // Drawn again after the marks, because each mark, a blank included, is printed in the text cell
  // that holds the cursor square.
  DrawCursorSquare(game);
}

// The overlay shown has a red label without a box; the other is an ordinary button.
void DrawViewButton(Game& game, int top, int row, bool shown, const char* label) {
  auto& screen = game.screen();
  if (shown) {
    // The shown view's box area is blanked to black, so its frame vanishes and only the red label
    // remains.
    screen.FillBox(392, top, 582, top + 17, 0);
    screen.SetTextColour(kShownViewColour);
  } else {
    screen.SetTextColour(kLabelColour);
    DrawFramedBox(screen, 392, top, 582, top + 17);
  }
  PrintAt(screen, 50, row, label);
}

void SetRoomState(Game& game, int units) {
  const MakerState& maker = game.state.maker;
  Number& layer = game.state.tables.map_cells.Cell(maker.edit_cursor_x, maker.edit_cursor_y, 3);
  // Keeps the hundreds and above and replaces the two low digits with units. For example, 1234
  // with units 1 becomes 1201, so any tens digit is cleared too.
  layer = Int(layer / 100) * 100 + static_cast<Number>(units);
}

enum class RoomCommand { kNone, kRoom, kCorridor, kBack, kFinish, kShowRooms, kShowFeatures };

RoomCommand CommandOfKey(const std::string& key) {
  if (key == "R" || key == "r") return RoomCommand::kRoom;
  if (key == "C" || key == "c") return RoomCommand::kCorridor;
  if (key == "O" || key == "o") return RoomCommand::kBack;
  if (key == "Q" || key == "q") return RoomCommand::kFinish;
  if (key == "+") return RoomCommand::kShowRooms;
  if (key == "*") return RoomCommand::kShowFeatures;
  return RoomCommand::kNone;
}

// Clicks on the map have moved the cursor already and end here as nothing.
RoomCommand CommandOfClick(int x, int y) {
  // Only the side panel's button column answers. Its live bands are y 90-125, 144-179 and 360-395,
  // and the gaps between them give nothing.
  if (x < 392 || x > 582 || y < 90 || y > 395) return RoomCommand::kNone;
  if (y > 359 && y < 378) return RoomCommand::kBack;
  if (y > 377) return RoomCommand::kFinish;
  if (y > 89 && y < 108) return RoomCommand::kCorridor;
  if (y > 107 && y < 126) return RoomCommand::kRoom;
  // The upper view button (y 144-161) shows features and the lower one (162-179) shows rooms,
  // matching the labels EditRooms draws there.
  if (y > 143 && y < 162) return RoomCommand::kShowFeatures;
  if (y > 161 && y < 180) return RoomCommand::kShowRooms;
  return RoomCommand::kNone;
}

}  // namespace

MakerPlace EditRooms(Game& game) {
  DrawRoomPanel(game);
  RoomView view = RoomView::kRooms;
  for (;;) {
    // Both buttons are redrawn on every pass, so the red, unboxed label follows the view in force.
    DrawViewButton(game, 144, 8, view == RoomView::kFeatures, "床を表示する           (* Key)");
    DrawViewButton(game, 162, 9, view == RoomView::kRooms, "部屋表示に戻す         (+ Key)");
    // MoveMapCursor has already moved the cursor for a map click or a cursor key before the same
    // input is read as a command.
    const WaitOutcome input = MoveMapCursor(game);
    const RoomCommand command =
        input.click ? CommandOfClick(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)))
                    : CommandOfKey(input.key);
    const MakerState& maker = game.state.maker;
    switch (command) {
      case RoomCommand::kBack: return MakerPlace::kShowFloorEditMenu;
      case RoomCommand::kFinish: return MakerPlace::kFinishFloorEditing;
      case RoomCommand::kShowRooms:
        view = RoomView::kRooms;
        ShowRoomMarks(game);
        // Continue skips the mark rewrite at the bottom of the loop, which would otherwise print a
        // room mark over the overlay just drawn.
        continue;
      case RoomCommand::kShowFeatures:
        view = RoomView::kFeatures;
        ShowFeatureMarks(game);
        continue;
      // "R" stores units digit kGuarded and "C" stores kNone. Both keep the cell's higher digits.
      case RoomCommand::kRoom: SetRoomState(game, room::kGuarded); break;
      case RoomCommand::kCorridor: SetRoomState(game, room::kNone); break;
      case RoomCommand::kNone:
        // A click that is no command repaints nothing; an unknown key (a move included)
        // repaints the mark of the cell the cursor stands on.
        if (input.click) continue;
        break;
    }
    // The cursor cell's mark is rewritten from its current layer-3 units digit, for a store or any
    // unknown key.
    WriteRoomMark(game, maker.edit_cursor_x, maker.edit_cursor_y);
  }
}

}  // namespace tavro
