// SEI: the sex modifiers of a character's abilities, handed over in the work band.
#pragma once

namespace tavro {

struct Game;

// For the character in ControlArray element 1, puts the sex modifier (-5..+4) of every ability
// k (0-7) the scenario uses into element 2 + k; the elements of abilities not in use keep what
// they held.
void SEI(Game& game);

}  // namespace tavro
