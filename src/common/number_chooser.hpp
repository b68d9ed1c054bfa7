// SENTAK: the maker's number chooser, a grid of numbered boxes or a typed entry.
#pragma once

#include <string_view>

#include "scenario/numbers.hpp"

namespace tavro {

struct Game;

// Asks for a number from EditorParams 17 to 18 and leaves it in element 17. ControlArray 33
// = 2 asks for typed entry at column element 34, row element 35; otherwise the grid.
void SENTAK(Game& game);

// SENTAK from lowest to highest, typed at (column, row) or on the grid; the number chosen, as
// taken (a typed fraction stays).
Number ChooseNumber(Game& game, Number lowest, Number highest, bool typed, int column, int row);

// The number a typed text begins with, after leading blanks; 0 when it begins with none.
double TypedNumber(std::string_view text);

}  // namespace tavro
