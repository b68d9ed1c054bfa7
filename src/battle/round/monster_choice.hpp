// The monsters' choice of actions, in its four stages: the estimates of each group and monster,
// the rating of the spells, the candidate passes and the final decision.
#pragma once

#include "battle/battle.hpp"

namespace tavro {

// The monster being decided and what its kind can do.
struct ChoosingMonster {
  int g = 0;
  int i = 0;
  int k = 0;  // its MonsterTable row
  bool large = false;       // LargeMonster
  bool group_in_reach = false;  // GroupInReach
  int attacks = 0;
  bool can_glare = false;
  bool has_breath = false;
  bool calls_help = false;
  bool flees = false;
  int level = 0;
};

// MeleeReach: whether party position j can be struck in melee by the group's monsters.
bool InMeleeReach(const Battle& battle, bool large, int position);

// SystemSettings element 31, the front positions from which the monsters draw their targets.
// Below 0 it would put positions that name no member among those drawn (the data error).
int FrontPositions(const Battle& battle);

// EvaluateMonsterSpells for pass p; from the rescan entry when `rescan`. Leaves SpellValue and
// the pass's spell; true when the spells dominate the pass.
bool EvaluateMonsterSpells(Battle& battle, const ChoosingMonster& monster, int pass, bool rescan);

// ProposeCandidateActions: up to three passes; true when they ended early.
bool ProposeCandidateActions(Battle& battle, const ChoosingMonster& monster);

// ChooseFinalAction: one of the candidates becomes the monster's action and spell.
void ChooseFinalAction(Battle& battle, const ChoosingMonster& monster, bool early_end);

// AdvanceFrontTargetCursor after instance i of the group.
void AdvanceFrontTargetCursor(Battle& battle, const ChoosingMonster& monster);

// INT(r x (5 - intelligence) x 10), the noise that a monster below the normal intelligence (5)
// adds to its estimates and to its spells' ratings.
Number LowIntelligenceJitter(Battle& battle, int intelligence);

// A spell's ScopeFactor for the party's size.
int ScopeFactor(const Battle& battle, int spell);

}  // namespace tavro
