// The program's start and its restart point.
#pragma once

#include "places/place.hpp"

namespace tavro {

struct Game;

// Seeds the random generator with the seconds of the time of day, once per run (so there
// are only 60 different sequences); then restarts.
Place StartProgram(Game& game);

// RestartProgram: installs the main error trap and the left-click handler, draws the start
// screen, scans the slots, fills the built-in tables again and shows the first menu.
// ControlArray, the loaded tables and the generator go on as they are.
Place RestartProgram(Game& game);

}  // namespace tavro
