// The town screen and its menu, the hub to which play returns from everywhere.
#pragma once

#include "places/place.hpp"

namespace tavro {

struct Game;

// The whole town screen (background, party panel, town music), then the menu.
Place EnterTown(Game& game);
// The menu alone over whatever the screen holds: the party wipe's way into the town.
Place ShowTownMenu(Game& game);

}  // namespace tavro
