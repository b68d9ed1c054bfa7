// SETUMEI: the two pages that explain the scenario's ground rules and its classes.
#pragma once

namespace tavro {

struct Game;

// Shows the rules page, waits with WAT, shows the class page and waits again.
void SETUMEI(Game& game);

}  // namespace tavro
