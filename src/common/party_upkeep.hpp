// CCHEC and CCHEC5: the party's hit points per step from items and poison.
#pragma once

namespace tavro {

struct Game;

// One step of time: items give and take hit points, poison eats a share of the maximum, a
// member below 1 hit point dies (then CCHEC2 reorders the party); the hit points and marks of
// the party lines are refreshed while the display shows them.
void CCHEC(Game& game);

// Recomputes only each member's net hit points per step from items (BattleMembers field 33).
void CCHEC5(Game& game);

}  // namespace tavro
