// The battle's pictures: the fixed pictures of the opening and the chest, and each group's
// monster picture in its corner.
#pragma once

#include <string>

namespace tavro {

struct Game;
struct Battle;

// How a picture load ended: drawn, its file missing, or a file the loader cannot draw.
enum class PictureLoad { kDrawn, kMissing, kUnreadable };

// Loads a picture file from the current folder and draws it stretched into the square of
// `size` units whose top left corner is (x, y). Only the load's own failures are caught here;
// the battle goes on from where its step says.
PictureLoad DrawBattlePicture(Game& game, const std::string& file, int x, int y, int size);
// The same into a rectangle of width x height units.
PictureLoad DrawBattlePicture(Game& game, const std::string& file, int x, int y, int width, int height);

// ShowMonsterPicture: draws the picture of group PictureGroup in its corner, when the scenario
// and the player's option show it; a missing file leaves a notice there instead.
void ShowMonsterPicture(Battle& battle);

}  // namespace tavro
