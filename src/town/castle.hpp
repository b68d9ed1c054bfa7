// The castle: the lord's quest and the level judgement.
#pragma once

#include "places/place.hpp"

namespace tavro {

struct Game;

// EnterCastle: the castle's music and hall, the hand-over of the quest item when a member
// brings it (else the lord's three lines), then the member choice and the level judgements,
// until the way back to the town.
Place EnterCastle(Game& game);

}  // namespace tavro
