// FIGHT: the battle procedure the labyrinth calls whenever the party meets monsters.
#pragma once

namespace tavro {

struct Game;

// Takes the encounter kind in ControlArray element 9 and the square's active feature slot in
// element 56; leaves element 11 at 0 after a victory, an escape, a negotiation or a fallen
// party, or at 2000 or 2500 when a spell or an item moved the party away; element 26 at 0.
void FIGHT(Game& game);

}  // namespace tavro
