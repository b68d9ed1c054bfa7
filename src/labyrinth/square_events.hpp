// The square events that the arrival processing hands a square to, and where each one ends.
#pragma once

namespace tavro {

struct Game;

// The arrival processing's view of the square being processed, as the events read it.
struct SquareAt {
  int slot = 0;     // ActiveSlot: 0 first FeatureSlot (layers 0-3), 1 second (layers 4-7)
  int x = 0;        // PartyX
  int y = 0;        // PartyY
  int feature = 0;  // SquareFeature
  int floor = 1;    // CurrentFloor
};

// No event returns to the code that entered it: it names the entry of the square loop at
// which play goes on, and the dispatch jumps there.
enum class AfterSquareEvent {
  kFinishSquareEvents,    // the square's second slot, or the command input
  kTransferParty,         // TransferParty to the target of the same FeatureSlot
  kEncounterTestStepped,  // TestRandomEncounter at the rate of a step (the facing is refused)
  kResumeSquareLoop,      // ResumeSquareLoop: party panel, music, the square again
  kDrainKeysAndArrive,    // DrainKeysAndArrive on the square in PartyState element 10
  kPartyWipe,             // HandlePartyWipe: the redraw found no able member
};

// FeatureCode 32: asks, lets a member pay the fee, then hands the move over.
AfterSquareEvent RunFeeSquare(Game& game, const SquareAt& square);

// FeatureCodes 3, 26, 27 and 28, after the trap start has opened the message box, set
// text colour 6 and placed the cursor at column 34 of row 9 (the pit's title printed).
AfterSquareEvent ApplyTrapDamage(Game& game, const SquareAt& square);

// FeatureCode 11: an item lying on the square.
AfterSquareEvent SearchItemSquare(Game& game, const SquareAt& square);

// FeatureCodes 24, 33 and 34: a merchant selling one item.
AfterSquareEvent RunMerchantSquare(Game& game, const SquareAt& square);

// FeatureCode 13: an altar that takes an offered item.
AfterSquareEvent RunAltarSquare(Game& game, const SquareAt& square);

// FeatureCode 14: a fountain that a member may step into.
AfterSquareEvent RunFountainSquare(Game& game, const SquareAt& square);

// FeatureCodes 19 (floor text), 25 (riddle) and 31 (message file).
AfterSquareEvent ShowSquareText(Game& game, const SquareAt& square);

// FeatureCode 22: a picture drawn over the view. Sets picture_on_screen when a first-slot
// picture has been drawn; leaves it alone otherwise.
AfterSquareEvent ShowSquarePicture(Game& game, const SquareAt& square, bool& picture_on_screen);

}  // namespace tavro
