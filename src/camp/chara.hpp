// CHARA: the character menu of the tavern and the camp.
#pragma once

namespace tavro {

struct Game;

// In: ControlArray element 35 above 999 preselects party position INT(element 35 / 1000);
// otherwise the player picks a member (a party of one is taken at once). Out: element 1 the
// member shown last, element 11 0 when nothing was cast, else the outcome of the last spell
// of the visit (8000 in rock, 9000 above the surface, 1000 teleported, 2500 in town, or a
// plain spell, level or slot number). The caller redraws its own screen.
void CHARA(Game& game);

}  // namespace tavro
