// IHYOJI and MHYOJI: the maker's pages of 120 numbered item or monster names.
#pragma once

#include <optional>

namespace tavro {

struct Game;

// The bottom of the list area: the pages fill y 0-359 and text rows 0-19.
inline constexpr int kListPageBottom = 359;
inline constexpr int kListPageEntries = 120;

// Page ControlArray 52 (0-2) of the item names, entries 120p + 1 to 120p + 120.
void IHYOJI(Game& game);
// The same page of the monster names, monster row N - 1 shown as N.
void MHYOJI(Game& game);

// The entry (0-119) of a page whose drawn name cell holds the point: column c = INT(i / 20)
// spans x 106c + 26 to 106c + 109, row r = i MOD 20 spans y 18r to 18r + 17. The number left
// of a cell, the gaps between the columns and points below the list hold none.
std::optional<int> ListEntryAt(int x, int y);

}  // namespace tavro
