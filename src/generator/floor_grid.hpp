// The screen "迷宮は地下何階までですか ?": 30 boxes for 1-30 floors, eight to a row, shown by
// the builder and by the maker's set-up of a scenario made by hand at different heights.
#pragma once

#include <optional>
#include <string>

namespace tavro {

struct Game;

struct FloorGridPlace {
  int box_top;     // the top of the first row of boxes, in pixels
  int key_row;     // the text row of the first row of keys
  int prompt_row;  // the text row of the question
};
inline constexpr FloorGridPlace kBuilderFloorGrid{110, 7, 4};
inline constexpr FloorGridPlace kMakerFloorGrid{182, 11, 8};

// Draws the boxes, their keys and numbers and the question, then waits until a box is
// clicked (its outline included) or its key is typed ("1"-"9", "A"-"U" in either case);
// anything else is ignored. Returns the number of floors.
int AskFloorCount(Game& game, const FloorGridPlace& place);

std::optional<int> FloorCountAtClick(const FloorGridPlace& place, int x, int y);
std::optional<int> FloorCountForKey(const std::string& key);

}  // namespace tavro
