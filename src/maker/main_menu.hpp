// ShowEditorMainMenu: the maker's main menu "どれを変更しますか ?".
#pragma once

#include "scenario/maker_place.hpp"

namespace tavro {

struct Game;

// Not built yet: a stand-in that leaves the maker for the first menu at once (code 4). The
// maker's main menu replaces it.
MakerPlace ShowEditorMainMenu(Game& game);

}  // namespace tavro
