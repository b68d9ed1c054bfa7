// The tavern, where the party is formed out of the roster.
#pragma once

#include "places/place.hpp"

namespace tavro {

struct Game;

// EnterTavern: the waiting characters and the party side by side under the tavern's music, and
// its menu: add, remove, a member's character menu, the settings, the spell book, out. Every
// action ends in a full redraw; going out closes the music and leads to the town.
Place EnterTavern(Game& game);

}  // namespace tavro
