// CCHEC3: the party's derived combat values (items worn, armour class, effective abilities).
#pragma once

namespace tavro {

struct Game;
struct ScenarioTables;

// Derives fields 3-20, 22, 23, 32 and 35 of each party position's BattleMembers row from the
// member's class, level, stored abilities, worn items and temporary changes.
void CCHEC3(Game& game);

// CarryingCapacity: the character's stored ability 0 times the scenario's capacity factor.
int CarryingCapacity(const ScenarioTables& tables, int record);

}  // namespace tavro
