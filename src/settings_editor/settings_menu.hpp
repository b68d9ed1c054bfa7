// SYSTM: the settings editor, its menu of eighteen groups and the dispatch to their pages.
#pragma once

namespace tavro {

struct Game;

// Runs the settings editor from its menu until the author leaves it ("0" or the wide box).
// Changes the tables in memory only; reads and writes no file.
void SYSTM(Game& game);

}  // namespace tavro
