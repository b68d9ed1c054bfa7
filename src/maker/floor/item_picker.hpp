// The floor editor's two shared questions: which item (a page of 120 names, clicks only) and
// in which facings a square's message or picture is shown.
#pragma once

#include <optional>

namespace tavro {

struct Game;

// Page ItemPickerPage of the item names with its next-page box; text rows 20-23 are left
// empty for the caller's question, in yellow.
void ShowItemPage(Game& game);

// Waits for a click: an item of the page shown (1-360), "無し" (0, when offered), or the
// next-page box, which advances ItemPickerPage (2 to 0) and gives no item. Keys are dropped.
std::optional<int> PickItem(Game& game, bool offer_none);

// One question of the item picker, asked again over each new page; its texts are drawn by
// `ask` after every page is shown.
template <class Ask>
int PickOneItem(Game& game, bool offer_none, Ask ask) {
  for (;;) {
    ShowItemPage(game);
    ask();
    if (const std::optional<int> item = PickItem(game, offer_none)) return *item;
  }
}

// "どの方向を向いている時に表示しますか ?": a FacingSet code 1-15, by key (1-9, A-F) or click.
int ChooseFacingSet(Game& game);

}  // namespace tavro
