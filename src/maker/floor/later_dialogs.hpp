// The palette rows whose dialogs come with the wall editor: up and down stairs, warp, chute,
// conditional warp, anti-magic, picture, message, riddle and alarm.
#pragma once

#include "scenario/maker_place.hpp"

namespace tavro {

struct Game;

// Not built yet: opens nothing and writes nothing; the feature editor comes back as it was.
// The dialogs of those rows (keys U D W S J A V C L K) replace it.
MakerPlace EditLaterFeature(Game& game, char palette_key);

}  // namespace tavro
