// The maker's saves of a whole scenario: its scenario and character files, and the files of a
// new scenario made by hand.
#pragma once

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// SaveScenarioFiles: the floor access snapshot taken, then "-S2.DAT" and "-C2.DAT" written
// from the tables in memory, each under a fresh key, with the PinWords of ScenarioPin and
// every MemberCheckDigits 0; the tables are plain again afterwards. EditorParams element 8
// keeps the character key, elements 9 and 15 are 0. The slot then holds a current-layout
// scenario: its ScenarioSlots code and ControlArray element 53 become 2 at once, so that a
// play or a "modify" in this run reads the files just written, not an older "-S.DAT".
void SaveScenarioFiles(Game& game);

// CreateScenarioFiles: the blank scenario's scenario and character files, then one empty
// floor file per floor; the maker's main menu follows.
MakerPlace CreateScenarioFiles(Game& game);

}  // namespace tavro
