// How the square loop goes on after a square event: the event names the entry, the loop
// jumps there.
#pragma once

#include "labyrinth/square_events.hpp"
#include "labyrinth/labyrinth_loop.hpp"

namespace tavro {

struct Game;

// The square being processed, as the events read it.
SquareAt SquareOf(const Game& game);
// The next routine of the square loop after an event that ended with `after`.
LabyrinthNext JumpAfterSquareEvent(Game& game, AfterSquareEvent after);

}  // namespace tavro
