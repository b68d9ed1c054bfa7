// The recount of spell charges from the spells a character knows, after a class change.
#pragma once

namespace tavro {

struct Game;

// For each school in turn (first, then second): counts the character's known spells per
// spell level 1-9 into ControlArray elements 2-10 (level L in element L + 1), caps each
// count at 9, and sets the school's current and maximum value to those counts as charges
// (count of level L in digit L - 1). The second school's counts stay in the work band. A
// spell whose level digit is 0 belongs to no level and is not counted.
void RecountChargesFromKnownSpells(Game& game, int record);

}  // namespace tavro
