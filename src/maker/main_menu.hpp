// ShowEditorMainMenu: the maker's main menu "どれを変更しますか ?".
#pragma once

#include <optional>

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// The seven choices by key ("1"-"7") or click: the settings, the floors, the monsters, the
// items, the characters, the PIN, and a test play of the tables in memory while EditsPending
// is 0 (else saving and ending). Every choice but the test play sets EditsPending.
MakerPlace ShowEditorMainMenu(Game& game);

// The choice a click at (x, y) makes, if any.
std::optional<int> MainMenuChoiceAt(int x, int y);

}  // namespace tavro
