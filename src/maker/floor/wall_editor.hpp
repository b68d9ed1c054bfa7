// RunWallEditor: the floor editor's first mode, the walls and doors of the cells' edges.
#pragma once

#include "scenario/maker_place.hpp"

namespace tavro {

struct Game;

// Not built yet: writes nothing and goes back to the edit-mode menu at once. The wall and
// door editor with its view check replaces it.
MakerPlace RunWallEditor(Game& game);

}  // namespace tavro
