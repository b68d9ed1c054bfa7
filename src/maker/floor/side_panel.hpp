// The floor editor's shared screen routines: the side panel, the feature letters of the map
// and the common end of every feature dialog.
#pragma once

#include <optional>
#include <string_view>

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// The colour of a feature code that no feature uses: its "!" is magenta in either slot.
inline constexpr int kUnknownFeatureColour = 7;

// FeatureLetters: the map letter of a FeatureCode; none for the plain floor (0) and for a
// code no feature uses (those show "!").
std::optional<std::string_view> FeatureLetter(int feature_code);

// Blanks the side panel, the information rows above and below the map, the button strip
// under it and the cursor square; the map's walls, letters and labels stay.
void ClearSidePanel(Game& game);

// The letter of the edited slot (EditSlot) of a cell, drawn over a blanked letter box.
void RedrawCellLetter(Game& game, int x, int y);

// The letters of both slots of a cell, drawn over what the cell shows, then the cell line.
void RedrawCellLetters(Game& game, int x, int y);

// The end of a feature dialog: the side panel cleared, white text, and the feature editor.
MakerPlace ReturnToFeatureEditor(Game& game);

}  // namespace tavro
