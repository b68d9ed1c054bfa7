// NCHEC: abilities the scenario switches off carry their pair partner's value.
#pragma once

namespace tavro {

struct Game;

// For the character in ControlArray element 1, pair by pair (abilities 0-1, 2-3, 4-5, 6-7):
// an even ability not in use takes its odd partner's value, then an odd ability not in use
// takes its even partner's. Only the two ability pairs of each field change, never the digits
// above them (field 10 keeps the record slot's floor flag there).
void NCHEC(Game& game);

}  // namespace tavro
