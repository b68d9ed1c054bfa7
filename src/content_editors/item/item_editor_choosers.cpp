// The item editor's two number choosers beyond SENTAK: its grid with the all-items box, and
// the click-only grid of negative numbers above the positive ones.
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/number_chooser.hpp"
#include "content_editors/item/item_editor_pages.hpp"

namespace tavro {

namespace {

// The grid's layout: seventeen boxes to a row, 36 pixels apart, between x 16 and 622; clicks at or
// below y 196 fall on the positive numbers, clicks above it on the negative ones.
constexpr int kGridColumns = 17;
constexpr int kGridLeft = 16;
constexpr int kGridRight = 622;
constexpr int kFirstPositiveY = 196;

constexpr ClickBox kGridAllItemsBox{150, 139, 314, 167};
constexpr ClickBox kSignedAllItemsBox{166, 121, 638, 148};

void ShowGridAllItemsLabel(ItemEditor& e, bool all_items) {
  PrintAt(e.screen(), 20, 8,
          all_items ? "一括設定キャンセル" : "全アイテム一括設定　　（すべてのアイテムを同じ数値にします）");
}

void ShowSignedAllItemsLabel(ItemEditor& e, bool all_items) {
  PrintAt(e.screen(), 22, 7,
          all_items ? "　　　　　　一括設定キャンセル"
                    : "全アイテム一括設定　（すべてのアイテムを同じ数値にします）");
}

// Blocks until a click, then reads its position from the click controls; keys are not taken.
ClickPoint WaitClick(ItemEditor& e) {
  WaitKeyOrClick(e.game, WaitFor::kClickOnly);
  return {ToInteger(e.game.control(ca::kClickX)), ToInteger(e.game.control(ca::kClickY))};
}

// The boxes of -1 to -n: -k in grid column k MOD 17 of the rows above the positive grid.
void DrawNegativeBoxes(ItemEditor& e, int negatives) {
  auto& screen = e.screen();
  for (int k = 1; k <= negatives; ++k) {
    // Example: -1 sits at x 52, y 166; -17 wraps to column 0 of the row above, at x 16, y 130; -20
    // lands at x 124, y 130.
    const int x = 36 * (k % kGridColumns) + kGridLeft;
    const int y = 166 - 36 * (k / kGridColumns);
    DrawFramedBox(screen, x, y, x + 30, y + 24);
    // Two-digit labels start four pixels further left, so they still fit inside the 30-pixel box.
    screen.DrawText(x + (k < 10 ? 8 : 4), y + 3, 1, 1, item_colour::kDrawnLabel, JoinedNumberText(-k));
  }
}

}  // namespace

// Typed entry skips the grid and always returns the all-items flag off; otherwise only clicks are
// read, and the flag returned is whatever the switch shows when a number is picked.
ItemValueChoice ChooseValueWithAllItems(ItemEditor& editor, int lowest, int highest, bool typed,
                                        int column, int row) {
  if (typed) return {ChooseWholeNumber(editor.game, lowest, highest, true, column, row), false};
  bool all_items = false;
  DrawNumberGrid(editor.game, lowest, highest);
  DrawFramedBox(editor.screen(), kGridAllItemsBox.x1, kGridAllItemsBox.y1, kGridAllItemsBox.x2,
                kGridAllItemsBox.y2);
  ShowGridAllItemsLabel(editor, all_items);
  for (;;) {
    const ClickPoint p = WaitClick(editor);
    if (kGridAllItemsBox.Contains(p.x, p.y)) {
      // The blanks clear the longer label before the other label is printed in its place.
      PrintBlanksAt(editor.screen(), 20, 8, 60);
      all_items = !all_items;
      ShowGridAllItemsLabel(editor, all_items);
      continue;
    }
    // A click on no box, or on a number outside lowest-highest, is ignored and the loop waits
    // again.
    const auto value = NumberGridValueAt(p.x, p.y);
    if (value && *value >= lowest && *value <= highest) return {*value, all_items};
  }
}

ItemValueChoice ChooseSignedValue(ItemEditor& editor, const SignedRange& range) {
  // Each call starts with the switch off, so a value applies to all items only if the switch was
  // flipped during this call.
  bool all_items = false;
  DrawNegativeBoxes(editor, range.negatives);
  DrawNumberGrid(editor.game, range.lowest, range.highest);
  editor.screen().DrawText(340, 98, 1, 1, item_colour::kDrawnLabel, "(キーボード入力はできません)");
  if (range.all_items_box) {
    DrawFramedBox(editor.screen(), kSignedAllItemsBox.x1, kSignedAllItemsBox.y1, kSignedAllItemsBox.x2,
                  kSignedAllItemsBox.y2);
    ShowSignedAllItemsLabel(editor, all_items);
  }
  for (;;) {
    const ClickPoint p = WaitClick(editor);
    if (range.all_items_box && p.x >= kSignedAllItemsBox.x1 && p.y >= kSignedAllItemsBox.y1 &&
        p.y <= kSignedAllItemsBox.y2) {
      PrintBlanksAt(editor.screen(), 22, 7, 58);
      all_items = !all_items;
      ShowSignedAllItemsLabel(editor, all_items);
      continue;
    }
    // Clicks left or right of the grid, or between its columns, are passed over.
    if (p.x < kGridLeft || p.x > kGridRight) continue;
    const auto column = NumberGridColumn(p.x);
    if (!column) continue;
    const int row = NumberGridRow(p.y);
    if (p.y >= kFirstPositiveY) {
      // Example: a click on column 3 of row 1 gives 17 × 1 + 3 = 20.
      const int value = kGridColumns * row + *column;
      if (value >= range.lowest && value <= range.highest) return {value, all_items};
    } else {
      // Above the grid the rows count down: -c in the first, -17 - c in the next.
      const int value = kGridColumns * row - *column + kGridColumns;
      // A click on a negative box beyond range.negatives is not drawn and is ignored.
      if (value >= -range.negatives && value <= -1) return {value, all_items};
    }
  }
}

}  // namespace tavro
