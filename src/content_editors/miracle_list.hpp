// MIRACL2: the list of the 38 miracles that the spell editor and the item editor offer.
#pragma once

#include <string>

namespace tavro {

struct Game;

// ControlArray element 35 at or above this value lets MIRACL2 offer the miracles that act on
// a battle; below it (the item editor, where it holds the last click's y) they are shown red.
inline constexpr int kMiracleListOffersAll = 1000;

// Writes the 38 miracles with their keys over the screen, without clearing it: an offered
// line in text colour 6, one the scenario cannot use in text colour 2. Reads ControlArray
// element 35, changes no data and returns with text colour 6.
void MIRACL2(Game& game);

// The miracle whose line a click at (x, y) falls on, or 0 for none: x up to 320 the left
// column (rows 0-17), beyond it the right one (rows 0-19).
int MiracleAtClick(int x, int y);

// The miracle a key of the list stands for (letters in either case; "0" gives 0), or -1 for a
// key that stands for none.
int MiracleOfKey(const std::string& key);

}  // namespace tavro
