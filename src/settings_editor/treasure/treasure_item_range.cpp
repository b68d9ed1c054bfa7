// The treasure rank page's item range: the lowest item and the last one, clicked on a grid of
// the item names.
#include "settings_editor/treasure/treasure_item_range.hpp"

#include <algorithm>
#include <string>

#include "common/click_box.hpp"
#include "scenario/game.hpp"
#include "settings_editor/editor_page.hpp"

namespace tavro::settings_editor {

namespace {

constexpr int kItemsPerPage = 120;
constexpr int kCellsPerColumn = 20;
constexpr int kColumns = 6;
constexpr int kBrokenItem = 1;
constexpr int kLastItem = 360;
constexpr int kWidestRange = 90;
constexpr int kNextPage = -1;
constexpr int kWhite = 15;
constexpr ClickBox kNextPageBox{440, 384, 580, 425};

struct Window {
  int first = 2;        // the lowest item that may be boxed
  int last = kLastItem;  // the highest
};

int CellLeft(int c) { return 106 * c + 26; }

// The grid of page p over y 0-359: each item's number left of its cell and the first ten bytes
// of its name inside; the cells of the window are boxed, the broken item's cell is blank.
void DrawItemGrid(Game& game, int page, const Window& window) {
  Erase(game, 0, 0, 639, 359);
  for (int row = 0; row < kCellsPerColumn; ++row) PrintBlanks(game, 0, row, 80);
  const auto& names = game.state.tables.item_names;
  for (int c = 0; c < kColumns; ++c) {
    for (int k = 0; k < kCellsPerColumn; ++k) {
      const int item = kItemsPerPage * page + kCellsPerColumn * c + k + 1;
      const std::string label = JoinedNumberText(item);
      DrawLabel(game, CellLeft(c) - 8 * static_cast<int>(label.size()), 18 * k, kWhite, label);
      if (item == kBrokenItem) continue;
      if (item >= window.first && item <= window.last) {
        DrawChoiceBox(game, CellLeft(c), 18 * k, CellLeft(c) + 83, 18 * k + 17);
      }
      DrawLabel(game, CellLeft(c) + 2, 18 * k, kPixelYellow, CutName(names.At(item, 0), 10));
    }
  }
}

// PickItemCell: the item of the cell clicked, or kNextPage; keys are ignored.
int PickItemCell(Game& game, int page) {
  for (;;) {
    const Answer a = WaitClick(game);
    if (a.ClickIn(kNextPageBox)) return kNextPage;
    if (a.y >= 360) continue;
    for (int c = 0; c < kColumns; ++c) {
      if (a.x < CellLeft(c) || a.x > CellLeft(c) + 83) continue;
      for (int k = 0; k < kCellsPerColumn; ++k) {
        if (a.y >= 18 * k && a.y <= 18 * k + 17) return kItemsPerPage * page + kCellsPerColumn * c + k + 1;
      }
    }
  }
}

void DrawBelowGrid(Game& game, bool next_page_box, const std::string& prompt, const std::string& now) {
  Erase(game, 0, 360, 639, 431);
  for (int row = 20; row <= 23; ++row) PrintBlanks(game, 0, row, 80);
  if (next_page_box) {
    DrawChoiceBox(game, kNextPageBox);
    DrawLabel(game, 446, 396, kPixelYellow, "次のページを見る");
  }
  PrintText(game, 11, 21, kTextWhite, prompt);
  PrintText(game, 11, 22, kTextYellow, "（キーボード入力はできません）");
  PrintText(game, 11, 23, kTextYellow, now);
}

}  // namespace

void ChooseItemRange(Game& game, int row) {
  auto& ranks = game.state.tables.treasure_ranks;
  const int lowest = ranks.Get(row, treasure::kFirstChestItem);
  const int old_range = ranks.Get(row, treasure::kChestItemRange);

  int page = 0;
  int first = 0;
  DrawBelowGrid(game, true, "出現する最低限のアイテムはどれですか ?",
                "現在    " + std::to_string(lowest) + " - " + std::to_string(lowest + old_range - 1));
  while (first == 0) {
    DrawItemGrid(game, page, Window{});
    const int picked = PickItemCell(game, page);
    if (picked == kNextPage) {
      page = (page + 1) % 3;
    } else if (picked != kBrokenItem) {
      first = picked;
    }
  }
  ranks.Set(row, treasure::kFirstChestItem, first);
  if (first == kLastItem) {
    ranks.Set(row, treasure::kChestItemRange, 1);
    return;
  }

  const Window window{first, std::min(first + kWidestRange - 1, kLastItem)};
  page = (first - 1) / kItemsPerPage;
  const bool spans_two_pages = (window.last - 1) / kItemsPerPage != page;
  DrawBelowGrid(game, spans_two_pages, "出現アイテムの範囲はどこまですか ?  ",
                "(" + std::to_string(window.first) + "-" + std::to_string(window.last) +
                    ")      現在  " + std::to_string(std::min(first + old_range - 1, kLastItem)));
  for (;;) {
    DrawItemGrid(game, page, window);
    const int picked = PickItemCell(game, page);
    if (picked == kNextPage) {
      // Without the box a click on its place draws the same page again.
      if (spans_two_pages) page = (page + 1) % 3;
      continue;
    }
    if (picked >= window.first && picked <= window.last) {
      ranks.Set(row, treasure::kChestItemRange, picked - first + 1);
      return;
    }
  }
}

}  // namespace tavro::settings_editor
