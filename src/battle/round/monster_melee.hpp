// What a monster's melee hands to its effects on the struck member.
#pragma once

#include "battle/battle.hpp"

namespace tavro {

// MonsterMeleeOutcome.
struct MonsterMeleeOutcome {
  int damage_dealt = 0;          // DamageDealt
  int drain_levels = 0;          // DrainLevels
  int poison_landed = 0;         // PoisonLanded
  int paralysis_landed = 0;      // ParalysisLanded
  int petrification_landed = 0;  // PetrificationLanded
  int target_was_dead = 0;       // TargetWasDead
  int last_message_waited = 0;   // LastMessageWaited
};

// Where ApplyMonsterMeleeEffects takes over: after a complete miss, at the level drain, or at
// the step after the drain.
enum class MeleeEffectsEntry { kMiss, kDrain, kAfterDrain };

// ApplyMonsterMeleeEffects: the drain, death, poison, paralysis and petrification reach the
// member at the target position, its hit-point cell is refreshed and its armour may corrode.
void ApplyMonsterMeleeEffects(Battle& battle, int g, int target, MonsterMeleeOutcome& outcome,
                              MeleeEffectsEntry entry);

}  // namespace tavro
