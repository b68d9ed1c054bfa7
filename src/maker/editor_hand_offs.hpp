// The maker's hand-offs to the settings, monster and item editors, and the menu after a
// floor's edit.
#pragma once

#include "content_editors/monster/monster_editor.hpp"
#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// "どうしますか ?" after a floor's edit, saved or not: "1" or the upper box the floor chooser,
// "2" or the lower box (down to y 248) the main menu. Sets ControlArray element 41 to 0.
MakerPlace ShowFloorEndMenu(Game& game);

// SYSTM, then the main menu.
MakerPlace RunSystemSettingsEditor(Game& game);

// The monster editor on a cleared window, then the maker's error trap installed again and
// the main menu. The editor is handed in so that a test can stand one in that installs a
// trap of its own.
using MonsterEditor = void (&)(Game&);
MakerPlace RunMonsterEditor(Game& game, MonsterEditor monster_editor = MONST);

// ITEM on a cleared window, then the main menu.
MakerPlace RunItemEditor(Game& game);

}  // namespace tavro
