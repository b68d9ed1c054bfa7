// EditFeatures: the floor editor's second mode, a palette of 24 square features written into
// the edited feature slot (EditSlot) of the cursor cell.
#pragma once

#include <optional>
#include <string>

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// The palette row a key chooses (either case), if any.
std::optional<int> PaletteRowOfKey(const std::string& key);

// Draws the feature editor whole (every cell's letters, the palette, the slot switch and the
// bottom line) and runs ReadFeatureInput until a palette row opens a dialog or "O"/"Q" leaves.
MakerPlace EditFeatures(Game& game);

// A plain store's tail: layers 1-3 of the edited slot keep only their low two digits.
void ClearFeatureParams(Game& game);

}  // namespace tavro
