// CarveFloor: the maze of both generators, carved into a working floor from solid walls by
// random walks, with doors, small rooms behind doors, stairs and scattered extras.
#pragma once

#include <functional>

#include "scenario/floor_cells.hpp"

namespace tavro {

namespace platform {
class Random;
}

// What a generator asks of the carving.
struct CarveParameters {
  bool first_floor = false;  // floor 1: the first walk starts facing north
  Square start;              // where the first walk begins; it gets the up stairs
  int door_chance = 12;      // DoorChance: per cent of walk steps that are door steps
  int extras_density = 0;    // ExtrasDensity: spinners, pits and random-monster squares
  bool last_floor = false;   // the first walk's dead end gets no down stairs
  // What the last floor's first dead end gets instead (nothing when empty).
  std::function<void(MapCells&, Square)> last_floor_square;
};

// Fills all eight layers of every square and clears the four floor settings; returns the
// square where the first walk ended. A first walk shorter than 80 steps begins the floor
// again; after 10,000 such beginnings the next first walk is kept whatever its length, so
// the carving always ends.
Square CarveFloor(MapCells& cells, FloorSettings& settings, platform::Random& random,
                  const CarveParameters& parameters);

}  // namespace tavro
