// LOOK: the full sheet of one roster character.
#pragma once

namespace tavro {

struct Game;

// Draws the sheet of character ControlArray 1 on a cleared window: place, condition, class,
// lineages, level, hit points, age, armour class, abilities, experience, gold, items, spell
// resources and known spells. Stores the armour class of a party member in BattleMembers.
void LOOK(Game& game);

}  // namespace tavro
