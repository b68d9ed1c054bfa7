// The dungeon views: the view-slot classifiers, the first-person view, the floor map and the
// small view panel. Each takes no arguments and talks through ControlArray and the tables.
#pragma once

#include "scenario/game.hpp"

namespace tavro {

// The code ViewSlots 20-39 hold for a dark square that a light reaches (a dark one holds the
// dark feature code, 6).
inline constexpr int kLitDarkness = 30;

// Classifies the view edge of slot ControlArray 10 seen from the party: its wall class into
// ViewSlots(slot), the code of the square behind it into ViewSlots(slot + 20).
void CALC(Game& game);
// The wall class of the edge between the party's square and its neighbour in compass
// direction ControlArray 10 (1 north .. 4 west), returned in ControlArray 10.
void CALC3(Game& game);
// The wall class of view slot EditorParams 10 seen from the floor editor's cursor.
void CALC2(Game& game);

// The first-person wire-frame view, the effect indicator row and the position line.
void MAP3D(Game& game);
// The two-dimensional floor map with its legend, position texts and marker.
void XMAP(Game& game);
// The half-size first-person view in the panel beside the map.
void XMAP2(Game& game);

}  // namespace tavro
