// Whether a move of the stairs names a floor and a square that exist.
#pragma once

namespace tavro {

struct Game;

// Floor 1 to the scenario's number of floors, x and y 0-19.
bool FloorAndSquareExist(const Game& game, int floor, int x, int y);

}  // namespace tavro
