// The inn: one member at a time rests a night in the lobby or weeks in a room, regaining spells
// and hit points and growing older.
#pragma once

#include "places/place.hpp"

namespace tavro {

struct Game;

// EnterInn: the inn's music, its guest (the only member, else the one chosen) and the room
// screen. The way out asks for the next guest, or with a party of one closes the music and
// leads to the town, as the member choice's back does.
Place EnterInn(Game& game);

// The days a night in the lobby adds to the age, by the scenario's lobby rule; the rule that
// draws decides anew each night.
int LobbyDays(Game& game);

}  // namespace tavro
