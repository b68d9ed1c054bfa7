// The party wipe and the end inside rock: the members are left where they fell.
#pragma once

#include "places/place.hpp"

namespace tavro {

struct Game;

// Every member has fallen, or a teleport threw the party out above the surface: the members
// still alive become dead. The notice, a wait, the records, the save, then the town menu.
Place HandlePartyWipe(Game& game);
// The party stands inside rock: every member becomes lost.
Place HandleStuckInRock(Game& game);

}  // namespace tavro
