// Stand-ins for the character menu and the settings menu until the camp is built; each is
// where its real routine is wired in when it lands.
#pragma once

namespace tavro {

struct Game;

// CHARA (not built yet): returns at once, as its "0" does, with no spell cast or item used
// (ControlArray element 11 = 0). The caller redraws its whole screen.
void CHARA(Game& game);

// RunSettingsMenu (not built yet): returns at once, as its "0" does, changing no option.
void RunSettingsMenu(Game& game);

}  // namespace tavro
