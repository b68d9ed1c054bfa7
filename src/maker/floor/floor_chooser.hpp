// The way into the floor editor: the floor chooser, the build of every floor, the loading of
// the chosen floor and the edit-mode menu.
#pragma once

#include <optional>
#include <string>

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// "地下何階を変更しますか ?": one box per floor, chosen by key (1-9, A-U) or click; "$" or
// the box below builds every floor anew, "0" or the return box goes back to the main menu.
MakerPlace ChooseEditFloor(Game& game);
// The floor a chooser key names (1-9, then A-U for 10-30, either case), if any.
std::optional<int> FloorOfChooserKey(const std::string& key);
// The floor whose box (outline included) a click hits among the scenario's floors, if any.
std::optional<int> FloorOfChooserClick(int x, int y, int floors);

// BuildAllFloors: every floor file written anew with a random floor (MAPM), no messages and
// its settings 0; the floors in play are then stale, their access rows cleared and the
// scenario files due at the next floor save.
MakerPlace BuildAllFloors(Game& game);

// "ただいま地下 n 階": the chosen floor (EditFloor) read from its file.
MakerPlace LoadChosenFloor(Game& game);
// The loaded floor's map on a cleared window.
MakerPlace ShowLoadedFloor(Game& game);

// "どれにしますか ?": walls, features or rooms, by key or click; no way back.
MakerPlace ShowFloorEditMenu(Game& game);

}  // namespace tavro
