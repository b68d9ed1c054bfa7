// IHYOJI and MHYOJI: the maker's pages of 120 numbered item or monster names.
#pragma once

namespace tavro {

struct Game;

// Page ControlArray 52 (0-2) of the item names, entries 120p + 1 to 120p + 120.
void IHYOJI(Game& game);
// The same page of the monster names, monster row N - 1 shown as N.
void MHYOJI(Game& game);

}  // namespace tavro
