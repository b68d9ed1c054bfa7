// DIVAVEV: the scenario maker, entered from the first menu and left with its result code.
#pragma once

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// Installs the maker's error trap and clears the maker's own values; then the maker's main
// menu when a test play it started returns (ControlArray element 42 above 0), the load of
// the chosen slot for "modify" (element 32 = 3), or the slot screen for a new scenario. It
// returns with element 32 = 4 (first menu), 1 (play the scenario just built) or 99 (test
// play); an error its trap cannot recover from ends the program.
void DIVAVEV(Game& game);

// DIVAVEV's entry: the trap installed, the maker's own values cleared, and its first place.
MakerPlace EnterMaker(Game& game);

// Runs one place of the maker under its error trap and returns the next; a trapped error
// abandons the place and the maker goes on where the trap says.
MakerPlace RunMakerPlace(Game& game, MakerPlace place);

}  // namespace tavro
