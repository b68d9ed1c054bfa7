// The ways into the labyrinth: a resume, a fresh descent, and the re-entries after a battle,
// the camp, the map and the altar.
#pragma once

#include "labyrinth/labyrinth_loop.hpp"
#include "places/place.hpp"

namespace tavro {

struct Game;

// Town choice 8 and a test play with the party on a floor: resumes at PartyState 9 and 10.
Place EnterLabyrinth(Game& game);
// Town choice 7: the key help, the floor load, the start square of floor 1, the save and the
// camp, then the square loop.
Place EnterLabyrinthAtStart(Game& game);
// After a battle fought from a square's first slot: clears the window, then ResumeLabyrinth.
LabyrinthNext ClearAndResumeLabyrinth(Game& game);
// After the camp, the map and the altar: party panel, labyrinth music, the square loop with
// ActiveSlot as the caller left it.
LabyrinthNext ResumeLabyrinth(Game& game);

}  // namespace tavro
