// Stand-in for the character menu until it is built; it is wired in where it lands.
#pragma once

namespace tavro {

struct Game;

// CHARA (not built yet): returns at once, as its "0" does, with no spell cast or item used
// (ControlArray element 11 = 0). The caller redraws its whole screen.
void CHARA(Game& game);

}  // namespace tavro
