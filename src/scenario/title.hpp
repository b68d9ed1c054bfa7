// TITLE: the title banner across the top of the window.
#pragma once

namespace tavro {

struct Game;

// Draws the banner from y 5 to about y 143 over whatever is there; changes no state.
void TITLE(Game& game);

}  // namespace tavro
