// Stand-ins for the camp and the party's two ends, each where its real routine is wired in
// when it lands.
#pragma once

#include "labyrinth/labyrinth_loop.hpp"
#include "scenario/place.hpp"

namespace tavro {

struct Game;

// What the camp did: came back to the labyrinth or left it for good.
enum class CampExit { kBackToLabyrinth, kTown, kPartyWipe, kStuckInRock, kMaker, kEndProgram };
// RunCamp (not built yet): leaves the camp at once, as its choice 0 does.
CampExit RunCamp(Game& game);
// Where the square loop goes when the camp has left the labyrinth for good.
LabyrinthNext AwayFromCamp(CampExit exit);

// HandlePartyWipe and HandleStuckInRock (not built yet): the window is cleared and the town
// menu takes over; the party is left as it is.
Place HandlePartyWipe(Game& game);
Place HandleStuckInRock(Game& game);

}  // namespace tavro
