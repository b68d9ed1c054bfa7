// Stand-ins for the town's five facilities until they are built: each closes its piece and
// goes back to the town, as every facility's way home does.
#pragma once

#include "scenario/place.hpp"

namespace tavro {

struct Game;

Place EnterTavern(Game& game);
Place EnterShop(Game& game);
Place EnterInn(Game& game);
Place EnterTemple(Game& game);
Place EnterCastle(Game& game);

}  // namespace tavro
