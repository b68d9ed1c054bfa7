// RunSettingsMenu: the options of play, shared by the camp and the tavern.
#pragma once

namespace tavro {

struct Game;

// The menu of the message time, the display mode, the music and the monster pictures; each
// option screen comes back to it, and only its "0" returns. The caller redraws its screen and
// starts its music again, with the settings now in force.
void RunSettingsMenu(Game& game);

}  // namespace tavro
