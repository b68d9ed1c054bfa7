// SPLED: the spell editor of one family, called by the settings editor.
#pragma once

namespace tavro {

struct Game;

// Edits the holy spells (ControlArray element 44 = 0, SpellTable rows 1-40) or the magic
// spells (any other value, rows 41-80): their records and names and the family's highest
// level (SystemSettings element 44 or 45), in memory. Returns when the user leaves with "0".
void SPLED(Game& game);

}  // namespace tavro
