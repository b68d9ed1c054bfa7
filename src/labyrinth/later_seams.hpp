// Stand-ins for the battle, the camp and the party's two ends, each
// where its real routine is wired in when it lands.
#pragma once

namespace tavro {

struct Game;

// FIGHT (not built yet): the party always flees back onto its square; ControlArray
// element 11 = 0 (back to command input) and element 26 = 0.
void FIGHT(Game& game);

// What the camp did: came back to the labyrinth or left it for good.
enum class CampExit { kBackToLabyrinth, kTown, kPartyWipe, kStuckInRock, kMaker, kEndProgram };
// RunCamp (not built yet): leaves the camp at once, as its choice 0 does.
CampExit RunCamp(Game& game);

// HandlePartyWipe and HandleStuckInRock (not built yet): go to the town menu.
void HandlePartyWipe(Game& game);
void HandleStuckInRock(Game& game);

}  // namespace tavro
