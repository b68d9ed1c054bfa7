// The floor-count screen of the builder and of the maker.
#include "generator/floor_grid.hpp"

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Thirty boxes at eight to a row make four rows, the last holding six (boxes 25-30).
constexpr int kBoxes = 30;
constexpr int kColumns = 8;

// Box i sits in column i % 8 and row i / 8, each 60 pixels wide and 46 tall on an 80 by 54 pixel
// pitch; for example i = 9 under kBuilderFloorGrid gives c = 1, r = 1 and the box (99, 164, 158,
// 209).
ClickBox BoxOf(const FloorGridPlace& place, int i) {
  const int c = i % kColumns;
  const int r = i / kColumns;
  return {80 * c + 19, 54 * r + place.box_top, 80 * c + 78, 54 * r + place.box_top + 45};
}

}  // namespace

// The answer is one more than the box index, so box 0 means one floor; a click in a gap between
// boxes matches none.
std::optional<int> FloorCountAtClick(const FloorGridPlace& place, int x, int y) {
  for (int i = 0; i < kBoxes; ++i) {
    if (BoxOf(place, i).Contains(x, y)) return i + 1;
  }
  return std::nullopt;
}

// Letters continue the count after the digits: 'A' or 'a' gives 10 and 'U' or 'u' gives 30, so "c"
// gives 12; "0" and keys longer than one character give nothing.
std::optional<int> FloorCountForKey(const std::string& key) {
  if (key.size() != 1) return std::nullopt;
  const char k = key[0];
  if (k >= 'A' && k <= 'U') return 10 + (k - 'A');
  if (k >= 'a' && k <= 'u') return 10 + (k - 'a');
  if (k >= '1' && k <= '9') return k - '0';
  return std::nullopt;
}

int AskFloorCount(Game& game, const FloorGridPlace& place) {
  auto& screen = game.screen();
  for (int i = 0; i < kBoxes; ++i) {
    const ClickBox box = BoxOf(place, i);
    const int c = i % kColumns;
    const int r = i / kColumns;
    DrawFramedBox(screen, box);
    screen.SetTextColour(6);
    // The printed key matches FloorCountForKey: boxes 0-8 show '1'-'9', box 9 shows 'A' and box 29
    // shows 'U'.
    const char key = static_cast<char>(i < 9 ? '1' + i : 'A' + i - 9);
    PrintAt(screen, 10 * c + 1, 3 * r + place.key_row, std::string(1, key));
    // The number with its leading blank, four times wide, its digits centred in the box.
    screen.DrawText(i < 9 ? 80 * c : 80 * c - 16, box.y1 + 5,
 4, 2, 13, JoinedNumberText(i + 1));
  }
  screen.SetTextColour(7);
  PrintAt(screen, 25, place.prompt_row, "迷宮は地下何階までですか ?");
  // Input that maps to no floor count is dropped and the wait repeats.
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    const std::optional<int> floors =
        answer.click ? FloorCountAtClick(place, ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)))
                     : FloorCountForKey(answer.key);
    if (floors) return *floors;
  }
}

}  // namespace tavro
