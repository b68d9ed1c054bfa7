// ShowCellInfoLine: the two text rows above the floor editor's map that describe the cursor.
#pragma once

namespace tavro {

struct Game;

// Prints the cursor's north and east coordinates in white at column 9 of row 0, then turns
// the text colour to yellow. In the feature editor (CellInfoMode 0) it also blanks row 1 from
// column 0 (45 blanks) and describes the feature in slot EditSlot of the cursor's square
// there; the wall and room editors show only the coordinates. A name, message or effect that
// a value outside its table would pick prints nothing in its place. Leaves the text colour
// yellow; changes nothing but the screen.
void ShowCellInfoLine(Game& game);

}  // namespace tavro
