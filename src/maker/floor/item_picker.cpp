// The item picker and the facing chooser.
#include "maker/floor/item_picker.hpp"

#include <array>
#include <string_view>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/list_pages.hpp"
#include "common/wait.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// The list shows 120 names per page in six columns of 20 rows; with three pages, item numbers run
// from 1 to 360.
constexpr int kListEntries = 120;
constexpr int kPages = 3;
// The next-page box is in pixels and lies below y 359, so it never overlaps a list entry; PickItem
// tests it before the list.
constexpr ClickBox kNextPageBox{440, 384, 580, 425};

}  // namespace

void ShowItemPage(Game& game) {
  auto& screen = game.screen();
  // The page number is stored in the control array before IHYOJI is called, which draws the page
  // from there.
  game.control(ca::kListPage) = static_cast<Number>(game.state.maker.item_picker_page);
  IHYOJI(game);
  // Blanks the strip under the list and text rows 20-23, so the caller's question has empty room.
  screen.FillBox(0, 360, 639, 431, 0);
  for (int row = 20; row <= 23; ++row) PrintBlanksAt(screen, 0, row, 79);
  DrawFramedBox(screen, kNextPageBox);
  screen.SetTextColour(6);
  PrintAt(screen, 56, 22, "次のページを見る");
}

std::optional<int> PickItem(Game& game, bool offer_none) {
  auto& screen = game.screen();
  MakerState& maker = game.state.maker;
  screen.SetTextColour(6);
  PrintAt(screen, 19, 23, "（キーボード入力はできません）");
  if (offer_none) {
    DrawFramedBox(screen, 1, 384, 85, 425);
    PrintAt(screen, 4, 22, "無し");
  } else {
    screen.FillBox(0, 386, 86, 426, 0);
  }
  for (;;) {
    WaitKeyOrClick(game, WaitFor::kClickOnly);
    const int x = ToInteger(game.control(ca::kClickX));
    const int y = ToInteger(game.control(ca::kClickY));
    // "無し" is tested only when it is offered, and before anything else. Its area is everything
    // left of x 86 between y 386 and 425.
    if (offer_none && x < 86 && y > 385 && y < 426) return 0;
    if (kNextPageBox.Contains(x, y)) {
      // The page wraps after the last one: 0, 1, 2, then 0 again.
      maker.item_picker_page = (maker.item_picker_page + 1) % kPages;
      return std::nullopt;
    }
    // Clicks below the list that hit none of the boxes are waited past.
    if (y > 359) continue;
    for (int i = 0; i < kListEntries; ++i) {
      const int c = i / 20;
      const int r = i % 20;
      // Entry i sits in column i / 20 and row i % 20. For i = 45 that is column 2, row 5, with the
      // box at x 238-321 and y 90-107.
      if (ClickBox{106 * c + 26, 18 * r, 106 * c + 109, 18 * r + 17}.Contains(x, y)) {
        // Item numbers start at 1 and are offset by the page: entry 45 on page 1 gives 120 + 45 +
        // 1 = 166.
        return kListEntries * maker.item_picker_page + i + 1;
      }
    }
  }
}

int ChooseFacingSet(Game& game) {
  static constexpr std::array<std::string_view, 15> kLabels = {
      "1  全方向", "2  北",     "3  東",     "4  南",         "5  西",         "6  北と東",     "7  東と南",    "8  南と西",
      "9  西と北", "A  北と南", "B  東と西", "C  北と東と南", "D  東と南と西", "E  南と西と北", "F  西と北と東"};
  auto& screen = game.screen();
  screen.SetTextColour(7);
  PrintAt(screen, 47, 3, "どの方向を向いている時に");
  PrintAt(screen, 45, 4, "表示しますか ?");
  screen.SetTextColour(6);
  for (int e = 1; e <= 15; ++e) DrawFramedBox(screen, 392, 18 * e + 108, 488, 18 * e + 125);
  for (int e = 1; e <= 15; ++e) PrintAt(screen, 47, e + 6, kLabels[static_cast<std::size_t>(e - 1)]);
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      if (x < 392 || x > 488 || y < 102 || y > 395) continue;
      for (int e = 1; e <= 15; ++e) {
        // Box e takes clicks strictly between 18e+107 and 18e+126. A click at y 150 matches e = 2,
        // the "北" row.
        if (y > 18 * e + 107 && y < 18 * e + 126) return e;
      }
      continue;
    }
    if (input.key.size() != 1) continue;
    const char k = input.key[0];
    // A-F give 10-15 in either case. "0" and any other key are ignored, and the loop waits again.
    if (k >= 'A' && k <= 'F') return 10 + (k - 'A');
    if (k >= 'a' && k <= 'f') return 10 + (k - 'a');
    if (k >= '1' && k <= '9') return k - '0';
  }
}

}  // namespace tavro
