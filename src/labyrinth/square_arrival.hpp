// The arrival on a square: visited mark, spinner, swamp line, transfer features, redraw and
// the hand-over of the active feature slot to its event or to the encounter test.
#pragma once

#include "labyrinth/labyrinth_loop.hpp"

namespace tavro {

struct Game;

// The whole arrival on the party's square: discards typed-ahead keys, then processes the slot
// that ActiveSlot names. Every way out is the next routine of the square loop or of the game.
LabyrinthNext ProcessSquareArrival(Game& game);
// The same without the key flush: FinishSquareEvents enters it for the second slot.
LabyrinthNext ProcessFeatureSlot(Game& game);

}  // namespace tavro
