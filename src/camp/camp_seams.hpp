// Stand-in for the settings menu until the camp is built; it is where the real routine is
// wired in when it lands.
#pragma once

namespace tavro {

struct Game;

// RunSettingsMenu (not built yet): returns at once, as its "0" does, changing no option.
void RunSettingsMenu(Game& game);

}  // namespace tavro
