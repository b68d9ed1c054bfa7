// SENTAK: the maker's number chooser, a grid of numbered boxes or a typed entry.
#pragma once

#include <optional>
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
// The grid of SENTAK, for the choosers that add boxes of their own to it. The box of value v
// (0-101) stands in grid row INT(v / 17) and column v MOD 17; DrawNumberGrid draws the boxes
// of lowest-highest with their numbers.
void DrawNumberGrid(Game& game, int lowest, int highest);
// The grid column (0-16) whose box spans a click's x, or nothing in the gaps between boxes.
std::optional<int> NumberGridColumn(int x);
// The grid row of a click's y: rows are bands of 36 units counted from y 196, so the gap under
// a row of boxes belongs to it; above y 196 the bands count -1, -2, ...
int NumberGridRow(int y);
// The value whose box a click falls in (x 16-622, y 202-406), or nothing.
std::optional<int> NumberGridValueAt(int x, int y);

// The number a typed text begins with, after leading blanks; 0 when it begins with none.
double TypedNumber(std::string_view text);

}  // namespace tavro
