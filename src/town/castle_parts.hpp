// The castle's level judgement and its effects: the hit points, the ability step (points or
// drift), the new spells and the question of a further judgement.
#pragma once

#include <cstdint>

#include "scenario/numbers.hpp"

namespace tavro {

struct Game;

// The castle's scalars of one judgement of the visitor.
struct Judgement {
  int record = 0;    // ControlArray element 1
  int position = 0;  // VisitorPosition
  std::int32_t current_experience = 0;  // CurrentExperience
  int candidate_level = 0;              // CandidateLevel
  std::int32_t needed_experience = 0;   // NeededExperience
  bool level_short = false;             // LevelShortFlag
  // AbilityCapOffset, in single precision as the game's own scalar: a file's maximum setting
  // or race bases may take its sums past 32 bits.
  Number ability_cap_offset = 0;
};

// Where the castle goes after the judgements of a member.
enum class JudgementEnd { kChooseVisitor, kLeaveCastle };

// JudgeLevel: judges the member at a party position, whose record is in ControlArray element 1,
// one level per judgement, asking after each whether to judge again.
JudgementEnd JudgeLevel(Game& game, int position);

// The new maximum hit points that the class's dice roll for a level gain to candidate_level by
// the scenario's method, before the cut at 9999 (whose absence of a gain at 9999 depends on
// what was rolled). Draws from the generator.
std::int64_t RollMaximumHitPoints(Game& game, int record, int candidate_level);

// ComputeAgeAndLifeSpan: the days lived since the age of 15 and the days of adult life the
// race's life span allows.
struct AgeAndLifeSpan {
  int age_days = 0;         // AgeDays
  int adult_life_days = 0;  // AdultLifeDays
};
AgeAndLifeSpan ComputeAgeAndLifeSpan(const Game& game, int record);

// The ability step's way out: on to the new spells, or the character was lost to the drift
// (no spells, no further question).
enum class AbilityStepEnd { kLearnSpells, kLostInDrift };

// ChangeAbilities: nothing at degree 0; DriftAbilities for the random change; else the ability
// points, computed and handed out on the points screen.
AbilityStepEnd ChangeAbilities(Game& game, Judgement& judgement);
// The points of a level-up (AbilityPoints), with the sex modifiers in ControlArray 2-9 as the
// counting maxima need them. Draws once from the generator.
int ComputeAbilityPoints(Game& game, const Judgement& judgement);
// DistributeAbilityPoints: the points screen.
void DistributeAbilityPoints(Game& game, const Judgement& judgement, int points);
// DriftAbilities: each ability in use, by the degree's chance, rises, stays or falls.
AbilityStepEnd DriftAbilities(Game& game, const Judgement& judgement);

// Whether ability i may not be raised above its value v: the absolute maximum, or the race's
// base plus the offset; a maximum setting of exactly 40 caps nothing.
bool AbilityAtCap(const Game& game, const Judgement& judgement, int ability, int value);

}  // namespace tavro
