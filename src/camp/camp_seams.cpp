// Stand-ins for the character menu and the settings menu until the camp is built; each is
// where its real routine is wired in when it lands.
#include "camp/camp_seams.hpp"

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

void CHARA(Game& game) { game.control(ca::kSpellOutcome) = 0; }

void RunSettingsMenu(Game&) {}

}  // namespace tavro
