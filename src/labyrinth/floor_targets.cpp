// Whether a move of the stairs names a floor and a square that exist.
#include "labyrinth/floor_targets.hpp"

#include "scenario/game.hpp"

namespace tavro {

bool FloorAndSquareExist(const Game& game, int floor, int x, int y) {
  const int floors = FloorCount(game.state.tables.settings);
  return floor >= 1 && floor <= floors && x >= 0 && x < kGridSize && y >= 0 && y < kGridSize;
}

}  // namespace tavro
