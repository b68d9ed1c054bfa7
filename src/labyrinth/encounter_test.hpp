// The random encounter test that ends every feature slot no event takes over.
#pragma once

#include "scenario/place.hpp"

namespace tavro {

struct Game;

// A slot processed as stepped on: the arrival-skip countdown, the guarded room, then chance
// at the stepped-on rates. Ends in a battle hand-over or in FinishSquareEvents.
Place TestRandomEncounter(Game& game);
// A slot processed while ArrivedByStep is 0: chance at the much lower rates only.
Place TestRandomEncounterUnstepped(Game& game);

}  // namespace tavro
