// ISEN: the settings editor's item picker over the three pages of the item list.
#pragma once

namespace tavro {

struct Game;

// Picks one item. ControlArray element 54 = 1 takes the number typed (2-360, "0" turns the
// page), any other value a click on its cell (1-360); element 55 = 1 marks item 1 in red on
// the first page. The item comes back in element 54; the last page shown stays in element 52.
void ISEN(Game& game);

}  // namespace tavro
