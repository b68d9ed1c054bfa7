// ISEN: the item picker, typed or clicked.
#include "settings_editor/item_picker.hpp"

#include "common/list_pages.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "settings_editor/editor_page.hpp"

namespace tavro {

namespace {

using namespace settings_editor;

// The list page in ControlArray element 52 cycles through 0, 1 and 2, and each page holds 6
// columns of 20 cells, which makes 120 items.
constexpr int kPages = 3;
constexpr int kItemsPerPage = 120;
constexpr int kCellsPerColumn = 20;
constexpr int kColumns = 6;
// Item 1 can only be clicked, because typed numbers start at kLowestTyped.
constexpr int kBrokenItem = 1;
constexpr int kLowestTyped = 2;
constexpr int kHighestItem = 360;
constexpr int kNameBytes = 10;

void TurnPage(Game& game) {
  // The page wraps around. Page 2 becomes (2 + 1) % 3 = 0.
  game.control(ca::kListPage) = static_cast<Number>((ToInteger(game.control(ca::kListPage)) + 1) % kPages);
}

void ShowPage(Game& game) {
  IHYOJI(game);
  if (game.control(ca::kItemOneUnselectable) == 1 && game.control(ca::kListPage) == 0) {
    // The erased area covers item 1's cell (x 26-109, y 0-17) together with the number in front of
    // it, so both are redrawn in red.
    Erase(game, 0, 0, 109, 17);
    DrawLabel(game, 10, 0, kPixelRed, " 1");
    DrawLabel(game, 28, 0, kPixelRed, CutName(game.state.tables.item_names.At(kBrokenItem), kNameBytes));
  }
}

// The item of a click on a cell of the page shown, or 0.
int ClickedItem(const Game& game, const Answer& a) {
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kCellsPerColumn; ++r) {
      // Cell (c, r) spans x 106c+26 to 106c+109 and y 18r to 18r+17, and items run down each
      // column. For example, a click at (240, 40) gives c=2 and r=2, so on page 1 it gives item
      // 120 + 40 + 2 + 1 = 163.
      if (a.ClickIn({106 * c + 26, 18 * r, 106 * c + 109, 18 * r + 17})) {
        const int page = ToInteger(game.state.control[ca::kListPage]);
        return kItemsPerPage * page + kCellsPerColumn * c + r + 1;
      }
    }
  }
  return 0;
}

int PickTyped(Game& game) {
  for (;;) {
    ShowPage(game);
    for (;;) {
      PrintText(game, 59, 22, kTextYellow, "Input 2 - 360      ");
      const TypedValue typed = ReadValueAt(game, 74, 22);
      // Exactly "0" turns the page; "00" is a number out of range.
      if (typed.text == "0") break;
      // An item number is whole, so a typed fraction names the item of its whole part.
      const Number item = WholePart(typed.value);
      // Numbers out of range, such as 1 or 361, ask again without redrawing the page.
      if (InRange(item, kLowestTyped, kHighestItem)) return static_cast<int>(item);
    }
    TurnPage(game);
  }
}

int PickClicked(Game& game) {
  for (;;) {
    ShowPage(game);
    PrintText(game, 25, 23, kTextYellow, "（キーボード入力はできません）");
    for (;;) {
      const Answer a = WaitClick(game);
      if (a.x >= 496 && a.y >= 384 && a.y <= 425) break;
      // The grid ends at y 359 (18·19+17), so lower clicks outside the page box are ignored.
      if (a.y >= 360) continue;
      // A click in a gap between cells gives 0 and keeps waiting.
      if (const int item = ClickedItem(game, a); item > 0) return item;
    }
    TurnPage(game);
  }
}

}  // namespace

void ISEN(Game& game) {
  // Each call starts from the first page, whichever page was shown last.
  game.control(ca::kListPage) = 0;
  const bool typed = game.control(ca::kItemTyped) == 1;
  if (typed) {
    PrintText(game, 61, 23, kTextYellow, "0 入力で次ページ");
  } else {
    DrawChoiceBox(game, 496, 384, 636, 425);
    PrintText(game, 63, 22, kTextYellow, "次のページを見る");
  }
  game.control(ca::kPickedItem) = static_cast<Number>(typed ? PickTyped(game) : PickClicked(game));
}

}  // namespace tavro
