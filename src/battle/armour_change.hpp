// RecomputeKeepingArmourChanges: the members' derived values computed afresh while the armour
// class changes the battle made stay.
#pragma once

namespace tavro {

struct Game;

// Keeps each position's battle change of armour class (BattleMembers field 36), runs CCHEC3
// and takes the change off the new armour class again.
void RecomputeKeepingArmourChanges(Game& game);

}  // namespace tavro
