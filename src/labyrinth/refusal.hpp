// The line that refuses a move: the wall message where the view or the map shows it.
#pragma once

namespace tavro {

struct Game;

// The blocked-by-wall term at column 34 of row 12 (column 57 of row 3 while the map is shown), typed keys
// dropped, the message wait, then the line blanked again.
void ShowRefusal(Game& game);

}  // namespace tavro
