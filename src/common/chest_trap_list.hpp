// WND: the scenario's chest traps with what each of them does.
#pragma once

#include <string>

namespace tavro {

struct Game;

// The effect sentence of chest trap kind 0-14, in the scenario's words.
std::string ChestTrapEffect(const Game& game, int kind);

// Lists every adopted trap kind with its name and effect, then waits with WAT.
void WND(Game& game);

}  // namespace tavro
