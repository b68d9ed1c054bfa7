// The square events that the arrival processing hands a square to.
#pragma once

#include "labyrinth/labyrinth_loop.hpp"

namespace tavro {

struct Game;

// Every event works on the slot ActiveSlot of the square (PartyX, PartyY) with the
// SquareFeature that the arrival processing left in the labyrinth's scalars, and returns the
// entry of the square loop at which play goes on; none returns to the dispatch.

// FeatureCode 32: asks, lets a member pay the fee, then moves the party (TransferParty).
LabyrinthNext RunFeeSquare(Game& game);

// FeatureCodes 3, 26, 27 and 28, after the trap start has opened the message box, set text
// colour 6 and placed the cursor at column 34 of row 9 (the pit's title printed there).
LabyrinthNext ApplyTrapDamage(Game& game);

// FeatureCode 11: an item lying on the square.
LabyrinthNext SearchItemSquare(Game& game);

// FeatureCodes 24, 33 and 34: a merchant selling one item.
LabyrinthNext RunMerchantSquare(Game& game);

// FeatureCode 13: an altar that takes an offered item.
LabyrinthNext RunAltarSquare(Game& game);

// FeatureCode 14: a fountain that a member may step into.
LabyrinthNext RunFountainSquare(Game& game);

// FeatureCodes 19 (floor text), 25 (riddle) and 31 (message file). A refused facing goes
// on with the encounter test at the rate of a step.
LabyrinthNext ShowSquareText(Game& game);

// FeatureCode 22: a picture drawn over the view; a first-slot picture sets PictureOnScreen.
LabyrinthNext ShowSquarePicture(Game& game);

}  // namespace tavro
