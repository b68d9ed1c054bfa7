// The feature editor: its palette, the slot switch and the dispatch of its input.
#include "maker/floor/feature_editor.hpp"

#include <array>
#include <string_view>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "maker/cell_info_line.hpp"
#include "maker/floor/map_cursor.hpp"
#include "maker/floor/side_panel.hpp"
#include "scenario/game.hpp"
#include "scenario/settings.hpp"

namespace tavro {

namespace {

constexpr int kPaletteRows = 24;
// Rows 0-22 of the palette are printed at text rows 0-22; row 23 (the rock) can't be, because text
// row 23 holds the bottom line, so it is drawn by pixels instead.
constexpr int kLastTextRow = 22;

// The two slot boxes share x 347-370 and split the column: upper y 35-212, lower y 216-393.
constexpr ClickBox kLowerSlotBox{347, 216, 370, 393};
constexpr ClickBox kUpperSlotBox{347, 35, 370, 212};

// Each row's text: its map letter, its label and its key; row 17 reads "key" as it always has.
constexpr std::array<std::string_view, kPaletteRows> kPaletteTexts = {
    "   単なる床               (Z Key)",
    "U  登り階段               (U Key)",
    "D  下り階段               (D Key)",
    "E  エレベーター           (E Key)",
    "W  ワープ                 (W Key)",
    "S  シュート               (S Key)",
    "J  条件付きワープ　　　   (J Key)",
    "M  モンスター(侵入で出現) (M Key)",
    "H  モンスター(探索で出現) (H Key)",
    "B  モンスター(条件で出現) (B Key)",
    "X  モンスター(ランダム)   (X Key)",
    "P  トラップ               (P Key)",
    "T  回転床                 (T Key)",
    "?  暗黒地帯               (Y Key)",
    "A  魔法封じ               (A Key)",
    "I  アイテム               (I Key)",
    "G  祭壇                   (G Key)",
    "F  泉                     (F key)",
    "V  グラフィック           (V Key)",
    "C  メッセージ             (C Key)",
    "L  問答                   (L Key)",
    "K  警報                   (K Key)",
    "N  泥沼                   (N Key)",
    "R  岩　                   (R Key)",
};
// Index k is the key of palette row k: "Z" is row 0, "Y" is row 13 (the dark zone). "O" and "Q"
// are left out, so those keys reach the editor's own leave tests.
constexpr std::string_view kPaletteKeys = "ZUDEWSJMHBXPTYAIGFVCLKNR";

// What each row does.
enum class RowAction { kPlainStore, kDialog, kMessageCode };
struct PaletteRow {
  RowAction action;
  // One int serves both cases: the action tells which meaning it has.
  int code_or_place;  // the FeatureCode of a store, or the MakerPlace of a dialog
};
constexpr PaletteRow Store(int code) { return {RowAction::kPlainStore, code}; }
constexpr PaletteRow Dialog(MakerPlace place) { return {RowAction::kDialog, static_cast<int>(place)}; }
// The message and riddle rows store their code, then open the one dialog of both.
constexpr PaletteRow Message(int code) { return {RowAction::kMessageCode, code}; }

// The order must match kPaletteTexts and kPaletteKeys row by row, since a key's index and a
// click's y / 18 both index this array.
constexpr std::array<PaletteRow, kPaletteRows> kPaletteActions = {
    Store(feature::kFloor),
    Dialog(MakerPlace::kSetUpStairs),
    Dialog(MakerPlace::kSetDownStairs),
    Dialog(MakerPlace::kEditElevatorSquare),
    Dialog(MakerPlace::kSetWarp),
    Dialog(MakerPlace::kSetChute),
    Dialog(MakerPlace::kRunConditionalWarpDialog),
    Dialog(MakerPlace::kEditEntryMonsterSquare),
    Dialog(MakerPlace::kEditSearchMonsterSquare),
    Dialog(MakerPlace::kEditConditionalMonsterSquare),
    Store(feature::kRandomEncounter),
    Dialog(MakerPlace::kEditTrapSquare),
    Store(feature::kSpinner),
    Store(feature::kDark),
    Dialog(MakerPlace::kEditAntiMagicSquare),
    Dialog(MakerPlace::kEditItemSquare),
    Dialog(MakerPlace::kEditAltarSquare),
    Dialog(MakerPlace::kEditFountainSquare),
    Dialog(MakerPlace::kEditPictureSquare),
    Message(feature::kMessage),
    Message(feature::kRiddle),
    Dialog(MakerPlace::kEditAlarmSquare),
    Store(feature::kSwamp),
    Store(feature::kRock),
};
// Rows whose use depends on the floor count; TakeRow refuses them.
constexpr int kDownStairsRow = 2;
constexpr int kElevatorRow = 3;

// Each cell has two slots of four layers: slot 0 uses layers 0-3 and slot 1 uses layers 4-7, so
// layer k of the edited slot is 4 * edit_slot + k.
Number& EditedLayer(Game& game, int k) {
  const MakerState& maker = game.state.maker;
  return game.state.tables.map_cells.Cell(maker.edit_cursor_x, maker.edit_cursor_y, 4 * maker.edit_slot + k);
}

// Pads to two characters so grid labels line up: 7 gives " 7", 12 gives "12".
std::string TwoColumns(int n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); }

void DrawPalette(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(6);
  screen.FillBox(370, 0, 639, 431, 0);
  // Column numbers run along text row 22 at column 2n + 2; row numbers run up text column 0 from
  // row 21, so y 0 is labelled at the bottom.
  for (int n = 0; n < kGridSize; ++n) {
    PrintAt(screen, 2 * n + 2, 22, TwoColumns(n));
    PrintAt(screen, 0, 21 - n, TwoColumns(n));
  }
  screen.Box(392, 0, 582, 431, kFrameColour);
  screen.FillBox(393, 1, 581, 430, kFrameInsideColour);
  // A thin rule under each text row, 18 pixels apart.
  for (int i = 0; i <= kLastTextRow; ++i) screen.Box(392, 18 * i + 17, 582, 18 * i + 18, kFrameColour);
  for (int i = 0; i <= kLastTextRow; ++i) PrintAt(screen, 47, i, kPaletteTexts[static_cast<std::size_t>(i)]);
  // The last row goes into the bottom gap by pixels, at (376, 414), under the text rows.
  screen.DrawText(376, 414, 1, 1, 13, kPaletteTexts[kPaletteRows - 1]);
}

// The white column names the slot being set; the framed yellow one offers the other.
void DrawSlotSwitch(Game& game) {
  static constexpr std::array<std::string_view, 7> kCurrentOne = {"現", "在", "は", "１", "を", "設", "定"};
  static constexpr std::array<std::string_view, 7> kCurrentTwo = {"現", "在", "は", "２", "を", "設", "定"};
  static constexpr std::array<std::string_view, 7> kToOne = {"１", "を", "設", "定", "に", "変", "更"};
  static constexpr std::array<std::string_view, 7> kToTwo = {"２", "を", "設", "定", "に", "変", "更"};
  auto& screen = game.screen();
  // Clears the whole column of both boxes, so the box that was framed before leaves no trace.
  screen.FillBox(347, 35, 370, 393, 0);
  const bool first = game.state.maker.edit_slot == 0;
  // Only the box that offers the other slot is framed and clickable: with slot 0 it is the lower
  // one.
  if (first) {
    DrawFramedBox(screen, kLowerSlotBox);
  } else {
    DrawFramedBox(screen, kUpperSlotBox);
  }
  const auto column = [&screen](int top, const std::array<std::string_view, 7>& chars) {
    for (int i = 0; i < 7; ++i) PrintAt(screen, 44, top + i, chars[static_cast<std::size_t>(i)]);
  };
  screen.SetTextColour(6);
  // The offer goes in the framed box in yellow (6); the current slot goes in the other box in
  // white (7).
  column(first ? 13 : 3, first ? kToTwo : kToOne);
  screen.SetTextColour(7);
  column(first ? 3 : 13, first ? kCurrentOne : kCurrentTwo);
}

void DrawBottomLine(Game& game) {
  auto& screen = game.screen();
  DrawFramedBox(screen, 4, 414, 124, 431);
  DrawFramedBox(screen, 188, 414, 308, 431);
  screen.SetTextColour(6);
  PrintAt(screen, 1, 23, "修正終了(SAVE) (Q Key) 他の項目の変更 (O Key)");
}

// The mode is set before the letters are redrawn, so every cell shows its feature letters.
void DrawFeatureEditor(Game& game) {
  auto& screen = game.screen();
  game.state.maker.cell_info_mode = cell_info::kFeatures;
  // Blanks 33 columns from column 47 on rows 0-22 and 32 on row 23, wiping the text the other
  // modes left on the side.
  for (int row = 0; row <= kLastTextRow; ++row) PrintBlanksAt(screen, 47, row, 33);
  PrintBlanksAt(screen, 47, 23, 32);
  for (int y = 0; y < kGridSize; ++y) {
    for (int x = 0; x < kGridSize; ++x) RedrawCellLetters(game, x, y);
  }
  DrawPalette(game);
  DrawSlotSwitch(game);
  DrawBottomLine(game);
  DrawCursorSquare(game);
}

// Writes the code, then drops the parameters of any earlier feature. The letter is redrawn before
// the cursor square, so the cursor shows on top of it.
void PlainStore(Game& game, int code) {
  EditedLayer(game, 0) = static_cast<Number>(code);
  ClearFeatureParams(game);
  RedrawCellLetter(game, game.state.maker.edit_cursor_x, game.state.maker.edit_cursor_y);
  DrawCursorSquare(game);
}

// A palette row's action: the place it opens, or none when it stays in the editor.
std::optional<MakerPlace> TakeRow(Game& game, int row) {
  const int floors = FloorCount(game.state.tables.settings);
  // No down stairs from the last floor; with a single floor an elevator would serve nothing.
  if (row == kDownStairsRow && game.state.maker.edit_floor >= floors) return std::nullopt;
  if (row == kElevatorRow && floors < 2) return std::nullopt;
  const PaletteRow& action = kPaletteActions[static_cast<std::size_t>(row)];
  switch (action.action) {
    // Stores at once and stays in the editor; a dialog row writes nothing here and leaves that to
    // its dialog.
    case RowAction::kPlainStore: PlainStore(game, action.code_or_place); return std::nullopt;
    case RowAction::kDialog: return static_cast<MakerPlace>(action.code_or_place);
    case RowAction::kMessageCode:
      // Only the code: the message dialog tells a message from a riddle by it.
      EditedLayer(game, 0) = static_cast<Number>(action.code_or_place);
      return MakerPlace::kRunMessageDialog;
  }
  return std::nullopt;
}

// Redraws only what depends on the slot: the info line, the switch, the bottom line and the
// cursor.
void SwitchSlot(Game& game, int slot) {
  game.state.maker.edit_slot = slot;
  ShowCellInfoLine(game);
  DrawSlotSwitch(game);
  DrawBottomLine(game);
  DrawCursorSquare(game);
}

// One input of the editor: the place it leads to, or none to read the next.
std::optional<MakerPlace> ReadFeatureInput(Game& game) {
  const WaitOutcome input = MoveMapCursor(game);
  MakerState& maker = game.state.maker;
  if (!input.click) {
    // Marks key input, which the click path resets to 0 below.
    maker.feature_by_key = 1;
    // Palette keys are tested before "O"/"Q"; those two are not in kPaletteKeys, so they never
    // take a row.
    if (const std::optional<int> row = PaletteRowOfKey(input.key)) return TakeRow(game, *row);
    if (input.key == "O" || input.key == "o") return MakerPlace::kShowFloorEditMenu;
    if (input.key == "Q" || input.key == "q") return MakerPlace::kFinishFloorEditing;
    // "+" and "*" only show marks and fall through to return nothing, so the editor keeps reading.
    if (input.key == "+") ShowRoomMarks(game);
    if (input.key == "*") ShowFeatureMarks(game);
    return std::nullopt;
  }
  const int x = ToInteger(game.control(ca::kClickX));
  const int y = ToInteger(game.control(ca::kClickY));
  // The "other items" box (x 188-308) is tested before feature_by_key is reset, so this click
  // leaves it as it was; the bottom line and text row 1 are cleared because the menu draws its
  // own.
  if (x > 187 && x < 309 && y > 413) {
    game.screen().FillBox(0, 414, 582, 431, 0);
    PrintBlanksAt(game.screen(), 0, 1, 46);
    return MakerPlace::kShowFloorEditMenu;
  }
  maker.feature_by_key = 0;
  // A box switches the slot only when it is the framed one; a click on the other box has x under
  // 392 and is ignored below.
  if (kUpperSlotBox.Contains(x, y) && maker.edit_slot == 1) {
    SwitchSlot(game, 0);
    return std::nullopt;
  }
  if (kLowerSlotBox.Contains(x, y) && maker.edit_slot == 0) {
    SwitchSlot(game, 1);
    return std::nullopt;
  }
  // The finish box is x 4-124 on the bottom line.
  if (x < 125 && y > 413) return MakerPlace::kFinishFloorEditing;
  if (x < 392 || x > 582) return std::nullopt;
  // Row = y / 18, e.g. y 200 gives row 11, the trap row; y from 414 on is the rock row drawn in
  // the bottom gap.
  return TakeRow(game, y < 414 ? y / 18 : kPaletteRows - 1);
}

}  // namespace

std::optional<int> PaletteRowOfKey(const std::string& key) {
  if (key.size() != 1) return std::nullopt;
  // Only a-z is folded to upper case, so other characters pass through unchanged.
  const char upper = key[0] >= 'a' && key[0] <= 'z' ? static_cast<char>(key[0] - 'a' + 'A') : key[0];
  // Also rejects "+", "*" and digits, which the input code handles itself.
  if (upper < 'A' || upper > 'Z') return std::nullopt;
  const std::size_t row = kPaletteKeys.find(upper);
  if (row == std::string_view::npos) return std::nullopt;
  return static_cast<int>(row);
}

void ClearFeatureParams(Game& game) {
  for (int k = 1; k <= 3; ++k) {
    Number& layer = EditedLayer(game, k);
    // Keeps each layer's low two digits, e.g. 1234 becomes 34.
    layer = static_cast<Number>(Mod(layer, 100));
  }
}

MakerPlace EditFeatures(Game& game) {
  DrawFeatureEditor(game);
  for (;;) {
    // Each input that leads nowhere is followed by a new read; only a place ends the loop.
    if (const std::optional<MakerPlace> next = ReadFeatureInput(game)) return *next;
  }
}

}  // namespace tavro
