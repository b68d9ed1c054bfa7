// Moves to a floor or a square that does not exist: the test and the refusal.
#pragma once

#include "labyrinth/labyrinth_loop.hpp"

namespace tavro {

struct Game;

// Whether floor (1 to the scenario's number of floors) and square (x and y 0-19) exist.
bool MoveTargetExists(const Game& game, int floor, int x, int y);
// The party stays: the bump message "通れません ！" (Terms 90) on its line, the message wait,
// the line blanked again; then the square's remaining events.
LabyrinthNext RefuseMove(Game& game);

}  // namespace tavro
