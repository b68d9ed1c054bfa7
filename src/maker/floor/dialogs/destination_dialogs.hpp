// The destination questions that the stairs, warp, chute, conditional-warp and riddle
// dialogs share: the floor grid and the two square choosers.
#pragma once

#include <optional>

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// The party-size warp (code 35): the side panel cleared, its two lines, then the floor grid
// with its question.
MakerPlace SetPartySizeWarp(Game& game);

// The floor grid under "街へ戻る": the town clears p2 and p3 (p4 stays) and draws the map
// again; a floor is stored in p1 and its square asked, and p4 is cleared unless the code is
// a conditional warp that keeps its condition there. `with_question` prints
// "地下何階に出現しますか ?" first; without it the caller has printed its own lines.
MakerPlace ChooseDestinationFloor(Game& game, bool with_question);

// "北にいくつの所ですか ?" over a fresh grid of the squares 0-19; the grid stays.
int ChooseSquareNorth(Game& game);
// "東にいくつの所ですか ?" on the grid ChooseSquareNorth left.
int ChooseSquareEast(Game& game);

// The grid of twenty boxes, four a row, that the square choosers and the level question
// share: box i in column i MOD 4 and row INT(i / 4).
void DrawTwentyBoxes(Game& game);
// The box a click falls in, outline included; none left of x 384, above y 125, below y 420
// or between boxes.
std::optional<int> TwentyBoxAt(int x, int y);

}  // namespace tavro
