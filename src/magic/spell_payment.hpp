// SPU: the price of a member's cast and the spell's memory rule.
#pragma once

namespace tavro {

struct Game;

// For the caster in ControlArray element 1 and the spell (1-80) in element 11: takes the
// point cost, or one charge of the spell's level, from the school's current value (never
// below 0, never from another level's digit); then a spell that is forgotten loses its learned
// digit and a level-costing spell lowers the caster's level, the caster becoming lost with no
// experience at level 0. Shows nothing; changes no ControlArray element.
void SPU(Game& game);

}  // namespace tavro
