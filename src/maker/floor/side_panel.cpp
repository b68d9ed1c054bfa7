// The floor editor's side panel and the feature letters of its map.
#include "maker/floor/side_panel.hpp"

#include <array>

#include "common/grid_text.hpp"
#include "maker/cell_info_line.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// The table is indexed by feature code. Entry 0 is never drawn, because the plain floor returns
// early and FeatureLetter rejects code 0. Several codes share a letter, for example "J" and "P".
constexpr std::array<std::string_view, kLastFeatureCode + 1> kFeatureLetters = {
    "",  "R", "E", "P", "T", "A", "?", "U", "D", "W", "M", "I", "J", "G", "F", "H", "J", "N", "S", "C",
    "B", "X", "V", "B", "I", "L", "P", "P", "P", "B", "B", "C", "J", "I", "I", "J", "K", "J", "J"};

// Slot 0's letters are yellow, slot 1's green.
int SlotLetterColour(int slot) { return 13 - 4 * slot; }

// Each cell holds two letter columns 8 pixels apart. Cell (2, 0) in slot 1 starts at x 60, y 378.
int LetterX(int x, int slot) { return 16 * x + 8 * slot + 20; }
int LetterY(int y) { return 18 * (21 - y); }

void DrawFeatureLetter(Game& game, int x, int y, int slot) {
  // The code is the two low digits of layer 0 for slot 0, or of layer 4 for slot 1.
  const int code = Mod(game.state.tables.map_cells.Cell(x, y, 4 * slot), 100);
  if (code == feature::kFloor) return;
  const std::optional<std::string_view> letter = FeatureLetter(code);
  // Codes outside 1 to kLastFeatureCode are drawn as "!" in kUnknownFeatureColour.
  game.screen().DrawText(LetterX(x, slot), LetterY(y), 1, 1, letter ? SlotLetterColour(slot) : kUnknownFeatureColour,
                         letter ? *letter : "!");
}

}  // namespace

std::optional<std::string_view> FeatureLetter(int feature_code) {
  if (feature_code < 1 || feature_code > kLastFeatureCode) return std::nullopt;
  return kFeatureLetters[static_cast<std::size_t>(feature_code)];
}

void ClearSidePanel(Game& game) {
  auto& screen = game.screen();
  const MakerState& maker = game.state.maker;
  screen.FillBox(136, 0, 384, 17, 0);
  screen.FillBox(82, 23, 88, 29, 0);
  screen.FillBox(346, 0, 639, 431, 0);
  screen.FillBox(4, 414, 308, 431, 0);
  screen.FillBox(maker.cursor_mark_x, maker.cursor_mark_y, maker.cursor_mark_x + 6, maker.cursor_mark_y + 6, 0);
  // Row 22 keeps the map's x labels.
  for (int row = 1; row <= 21; ++row) PrintBlanksAt(screen, 2, row, 40);
  PrintBlanksAt(screen, 2, 23, 40);
  for (int row = 0; row <= 22; ++row) PrintBlanksAt(screen, 45, row, 35);
  PrintBlanksAt(screen, 15, 0, 60);
  PrintBlanksAt(screen, 0, 23, 79);
}

void RedrawCellLetter(Game& game, int x, int y) {
  const int slot = game.state.maker.edit_slot;
  // Blanks only the edited slot's 7-by-16 letter box, so the other slot's letter stays.
  game.screen().FillBox(LetterX(x, slot), LetterY(y) + 1, LetterX(x, slot) + 6, LetterY(y) + 16, 0);
  DrawFeatureLetter(game, x, y, slot);
}

void RedrawCellLetters(Game& game, int x, int y) {
  // Nothing is blanked first; both letters are drawn over whatever the cell already shows.
  DrawFeatureLetter(game, x, y, 0);
  DrawFeatureLetter(game, x, y, 1);
  ShowCellInfoLine(game);
}

MakerPlace ReturnToFeatureEditor(Game& game) {
  ClearSidePanel(game);
  game.screen().SetTextColour(7);
  return MakerPlace::kEditFeatures;
}

}  // namespace tavro
