// The floor map's marks of one cell: the four sides of its edges and its feature letters.
#pragma once

#include <string_view>

#include "platform/screen.hpp"

namespace tavro::view {

enum MapSide { kWestSide = 0, kEastSide = 1, kSouthSide = 2, kNorthSide = 3 };

// Draws one side of a cell whose base point is (x, y) for the wall code stored on that edge;
// true_view shows secret doors and the open side of one-way openings.
void DrawMapSide(platform::Screen& screen, int x, int y, MapSide side, int wall_code,
                 bool true_view);

// The position marker: a cyan triangle in the 7 x 7 square whose corner is (x, y), its tip
// pointing in the facing (0 north to 3 west) and its base along the opposite side.
void DrawFacingArrow(platform::Screen& screen, int x, int y, int facing);

enum class LetterSet { kCore, kReduced, kFull };

// The letter of a feature code in a letter set, or "" when it has none there.
std::string_view FeatureLetter(int feature_code, LetterSet set);

}  // namespace tavro::view
