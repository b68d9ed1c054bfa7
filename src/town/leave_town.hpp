// The ways out of the town menu: the facilities, the guild, the labyrinth and the ends.
#pragma once

#include "places/place.hpp"

namespace tavro {

struct Game;

// An accepted town choice 1-8: closes the town music, then goes where the choice leads.
Place LeaveTown(Game& game, int choice);
// Choice 7: the new descent (ages the members outside a test play).
Place StartNewDescent(Game& game);
// Choice 6: the guild's music around the training grounds, then the town again.
Place EnterGuild(Game& game);
// Choice 9: the character file, then the end without saving.
Place SaveAndEnd(Game& game);
// Choice "#": closes the town music and ends the program.
Place EndWithoutSaving(Game& game);

}  // namespace tavro
