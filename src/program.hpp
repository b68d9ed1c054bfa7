// The main program: its places (first menu, load, town, labyrinth, ...) run by one loop.
#pragma once

#include "platform/exit_codes.hpp"
#include "platform/platform.hpp"

namespace tavro {

struct Game;
enum class Place;

// Runs one place under the installed entry of the main error trap: a trapped error
// abandons the place and the program goes on at the trap's recovery point, whose place is
// returned. An error no trap handles throws; it ends the run in RunProgram.
Place RunTrapped(Game& game, Place place);

// Runs the whole program on the given platform until it ends; returns the exit code.
// WindowClosed ends it with 0. Whatever ends the run on the unrecoverable-error screen
// (the window closed, a headless script used up) gives kExitUnrecoverableError. An error
// no trap handles writes "%s [%u行]:エラー[%d]" (source file, line, error number) to
// standard error and gives kExitFatalError.
int RunProgram(platform::Platform& platform);

}  // namespace tavro
