// EditRooms: the floor editor's third mode, where cells become rooms or corridor.
#pragma once

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// Marks the cursor cell a room ("R") or corridor ("C") in the low digits of the first slot's
// layer 3; "+" and "*" switch the map between room marks and feature letters; "O" goes back
// to the edit-mode menu and "Q" ends the floor.
MakerPlace EditRooms(Game& game);

}  // namespace tavro
