// TCH and TWC: the screens that set the message time, in the battle and the camp layouts.
#pragma once

namespace tavro {

struct Game;

// Sets ControlArray 22 from a grid of boxes 0-99, the box "無限" or a digit key; drawn inside
// the battle screen.
void TCH(Game& game);
// The same screen over the lower two thirds of the window, for the camp and the labyrinth.
void TWC(Game& game);

}  // namespace tavro
