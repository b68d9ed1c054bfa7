// The maker's offer of an empty floor in place of a floor file missing under both names.
#pragma once

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// OfferEmptyFloor: "ＭＡＰ ＤＡＴＡ を作成しますか ?" with ＹＥＳ ("Y", "y", "+") and ＮＯ ("N",
// "n", "-"); ＮＯ goes back to the floor chooser, writing nothing.
MakerPlace OfferEmptyFloor(Game& game);

// BuildEmptyFloor: every layer of every square, the floor settings and the messages (28 bytes
// 0 each, as a file read back gives them) emptied, and the floor written as EditFloor's file,
// which also makes the next test play read the floor files again; then the floor is shown for
// editing.
MakerPlace BuildEmptyFloor(Game& game);

}  // namespace tavro
