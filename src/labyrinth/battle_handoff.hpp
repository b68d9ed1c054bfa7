// Every labyrinth battle's start and end, and the monster-search squares.
#pragma once

#include "labyrinth/labyrinth_loop.hpp"

namespace tavro {

struct Game;

// EncounterKind, handed to FIGHT in ControlArray element 9.
namespace encounter {
inline constexpr int kRandomOutside = 1;
inline constexpr int kRandomInRoom = 2;
inline constexpr int kSetOffBySquare = 3;
inline constexpr int kOwnMonster = 4;
}  // namespace encounter

// The three entries of StartBattle.
enum class BattleEntry {
  kOwnMonster,      // kind 4 and the door flag: FeatureCodes 10, 20, 23, 29, 30, 15
  kSetOffBySquare,  // kind 3: FeatureCodes 21 and 36, a guarded room square
  kRandom,          // kind 2 inside a room, else 1
};

// Hands the battle to FIGHT and decides where play goes on after it.
LabyrinthNext StartBattle(Game& game, BattleEntry entry);
// FeatureCode 15: asks whether to search; yes fights the square's own monster.
LabyrinthNext SearchMonsterSquare(Game& game);

}  // namespace tavro
