// Warps, chutes, the key-item and level gates, and the floor load of the labyrinth.
#pragma once

#include "labyrinth/labyrinth_loop.hpp"

namespace tavro {

struct Game;

// Moves the party to the target of the active slot: p1 floor (0 the town), p2 x, p3 y.
LabyrinthNext TransferParty(Game& game);
// FeatureCodes 12 and 16 (a move) and 29 and 30 (the square's monster) by the key item p4.
LabyrinthNext CheckKeyItem(Game& game);
// FeatureCodes 37 and 38: a move when the party's highest (37) or lowest (38) level is
// below p4.
LabyrinthNext CheckLevelGate(Game& game);
// Loads the floor of PartyState element 9 and applies its alignment rule. Returns false
// when the floor bars a member: the party has then been sent home (music closed, KIKAN)
// and the caller continues at the town.
[[nodiscard]] bool LoadFloorWithAlignmentRule(Game& game);

}  // namespace tavro
