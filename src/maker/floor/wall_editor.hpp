// RunWallEditor: the floor editor's first mode, the walls and doors of the cells' edges.
#pragma once

#include "maker/floor_map.hpp"
#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// The legend of 22 wall codes beside the map, their keys and clicks storing into the cursor
// cell; "P" (or its box) switches the view check on and off, "M" the darkness while it runs;
// "=", "+" and "*" clear the map's marks or show the room marks or feature letters. "O" goes
// back to the edit-mode menu and "Q" ends the floor, both with the view check switched off.
MakerPlace RunWallEditor(Game& game);

// ShowWallEditorScreen: the legend, the view check's box and the bottom boxes, drawn over
// the side panel.
void ShowWallEditorScreen(Game& game);

// StoreWallCode: the code into the low two digits of the edge's layer of the cursor cell's
// first slot (the slot's parameters above stay), the edge redrawn, also on the map's border
// where the floor wraps, and the view check's panel when it runs.
void StoreWallCode(Game& game, CellEdge edge, int code);

}  // namespace tavro
