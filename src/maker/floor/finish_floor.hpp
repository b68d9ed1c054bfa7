// FinishFloorEditing: the end of a floor's editing, with the floor's restrictions screen.
#pragma once

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// Floor 1 must hold an up staircase (in either slot): without one a notice, then the feature
// editor. Otherwise the restrictions screen: "1" saves (kSaveEditedFloor), "2" ends without
// saving, "0"/"O" goes back to the edit-mode menu over a redrawn map.
MakerPlace FinishFloorEditing(Game& game);

// The floor's access row, its file and, when a rule of floors 1-15 or any toggle changed, the
// scenario files; then the question what next.
MakerPlace SaveEditedFloor(Game& game);

// The restrictions screen's blinking prompt for a poll count: "Click Left Button" while
// INT(count / 5000) is even, "   Hit Any Key   " while it is odd.
const char* FirstFloorPrompt(int count);

}  // namespace tavro
