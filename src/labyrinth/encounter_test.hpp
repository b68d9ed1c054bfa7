// The random encounter test that ends every feature slot no event takes over.
#pragma once

#include "labyrinth/labyrinth_loop.hpp"

namespace tavro {

struct Game;

// A slot processed as stepped on: the arrival-skip countdown, the guarded room, then chance
// at the stepped-on rates. Ends in a battle hand-over or in FinishSquareEvents.
LabyrinthNext TestRandomEncounter(Game& game);
// A slot processed while ArrivedByStep is 0: chance at the much lower rates only.
LabyrinthNext TestRandomEncounterUnstepped(Game& game);

}  // namespace tavro
