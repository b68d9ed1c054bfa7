// The loading of every floor file into the dungeon store at the end of a load, with the
// report of missing and old floors and the hand-over to the town or the labyrinth.
#pragma once

#include "places/place.hpp"

namespace tavro {

struct Game;

// LoadFloorFiles: floors 1 to SystemSettings element 28, each under its current name, else
// its previous name; then the report and the end of loading.
Place LoadFloorFiles(Game& game);
// The trap's recovery points for the floor being loaded.
Place TryOldFloorFileName(Game& game);
Place FinishFloorFile(Game& game);
Place ContinueWithNextFloor(Game& game);
// Marks the floor being loaded as missing under both names; the next floor follows.
Place MarkFloorMissing(Game& game);

}  // namespace tavro
