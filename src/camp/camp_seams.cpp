// Stand-in for the character menu until it is built; it is wired in where it lands.
#include "camp/camp_seams.hpp"

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

void CHARA(Game& game) { game.control(ca::kSpellOutcome) = 0; }

}  // namespace tavro
