// ShowItemSlots and the choice on the item grids.
#include "camp/item_slot_list.hpp"

#include "camp/chara_parts.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

using namespace chara_colour;

namespace {
// Five rows per column: positions 0-4 fill the left column and 5-9 the right.
constexpr int kGridRows = 5;
constexpr int kTenthKeyCount = 9;  // more items than this reach slot 10 through "A"
}  // namespace

// Position 7 lies in column 1, row 2: x 136+192 = 328, y 243+72 = 315.
int GridBoxX(int p) { return 136 + 192 * (p / kGridRows); }
int GridBoxY(int p) { return 243 + 36 * (p % kGridRows); }

const char* GridKeyLabel(int p) {
  static constexpr const char* kLabels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};
  return kLabels[p];
}

void ShowItemSlots(CharaVisit& visit, SlotListMode mode) {
  Game& game = visit.game;
  auto& screen = game.screen();
  // The grid area and rows 11-22 are cleared and both counts reset, so the counts match only this
  // drawing.
  screen.FillBox(136, 242, 526, 390, kBlack);
  BlankRows(screen, 11, 22, 10, 66);
  visit.listed_items = 0;
  visit.equipped_items = 0;
  screen.SetTextColour(kYellowText);
  const int record = CurrentRecord(game);
  const int slots = SlotCount(game);
  for (int n = 1; n <= slots; ++n) {
    const Number v = SlotValue(game, record, n);
    // An empty slot is skipped but the next slot still uses its own position n-1, so each slot
    // keeps a fixed cell.
    if (slot_code::Item(v) == 0) continue;
    ++visit.listed_items;
    const int i = n - 1;
    const int x = GridBoxX(i);
    const int y = GridBoxY(i);
    const bool held = HeldAsEquipped(v);
    // In give-or-discard mode an equipped or cursed item gets a dark red outline instead of a
    // frame.
    if (mode == SlotListMode::kGiveOrDiscard && held) {
      screen.Box(x, y, x + 164, y + 32, kDarkRed);
    } else {
      DrawFramedBox(screen, x, y, x + 164, y + 32);
    }
    // Text cells follow the pixel grid: position 7 prints its label at column 39, row 18.
    const int column = 15 + 24 * (i / kGridRows);
    const int row = 14 + 2 * (i % kGridRows);
    PrintAt(screen, column, row, kYellowText, GridKeyLabel(i));
    if (held) {
      // The "*" marks an equipped or cursed item, and only those are counted in equipped_items.
      PrintAt(screen, column + 3, row, "*");
      ++visit.equipped_items;
    }
    PrintAt(screen, column + 4, row, SlotItemName(game, v));
  }
  DrawBackBox(game, kItemGridBackBox, 54, 11);
}

int ChooseOnItemGrid(Game& game, int count) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (!input.click) {
      if (input.key == "0") return 0;
      // "A" reaches slot 10 only when more than nine items are listed.
      if ((input.key == "A" || input.key == "a") && count > kTenthKeyCount) return 10;
      const int k = KeyValue(input.key);
      if (k >= 1 && k <= count) return k;
      continue;
    }
    const ClickAt click = LastClick(game);
    if (click.Within(kItemGridBackBox)) return 0;
    // The grid's outer bounds are tested first; then only the first `count` cells are tried.
    if (!click.Within({136, 243, 492, 419})) continue;
    for (int p = 0; p < count; ++p) {
      if (click.Within({GridBoxX(p), GridBoxY(p), GridBoxX(p) + 164, GridBoxY(p) + 32})) return p + 1;
    }
  }
}

}  // namespace tavro
