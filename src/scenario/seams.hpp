// Stand-ins for the parts of the program that are not built yet; each one is where its
// real routine or table is wired in when it lands.
#pragma once

#include "scenario/error_trap.hpp"
#include "scenario/place.hpp"

namespace tavro {

struct Game;

// The maker (not built yet): takes the mode in ControlArray element 32 and leaves its
// result there; for now it always goes back to the first menu (code 4).
void DIVAVEV(Game& game);

// The town and the labyrinth (not built yet).
Place EnterTownPlace(Game& game);
Place EnterLabyrinthPlace(Game& game);

// The recovery points of the main error trap that belong to the labyrinth's squares (not
// built yet).
Place ResumeAtLabyrinthRecoveryPoint(Game& game, RecoveryPoint point);

// WAT, the wait with a blinking prompt on row 23 (common procedures, not built yet): for now
// the wait of WaitClickOrKeyAtRow on that row, in text colour 4.
void WAT(Game& game);
// TMWAIT, the wait after a message by the player's message time (common procedures, not
// built yet): for now no wait for 0, a key or click for 10000, else INT(time / 20)
// hundredths of a second.
void TMWAIT(Game& game);

}  // namespace tavro
