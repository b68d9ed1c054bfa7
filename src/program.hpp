// The main program: its places (first menu, load, town, labyrinth, ...) run by one loop.
#pragma once

#include "platform/platform.hpp"

namespace tavro {

// Runs the whole program on the given platform until it ends; returns the exit code.
// WindowClosed ends it with 0.
int RunProgram(platform::Platform& platform);

}  // namespace tavro
