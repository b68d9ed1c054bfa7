// Making a monster group: its identification and size, then its row on the screen and the
// values of each of its monsters; and a monster's spell charges, which a call for help also
// gives a new monster.
#pragma once

#include "scenario/numbers.hpp"

namespace tavro {

struct Battle;

// The identification roll of a group at a draw: r x (reference ability x 3) below twice the
// party's best identification skill, doubled in single precision, since a spell in an earlier
// battle of the chain may have raised the skill to any number.
bool IdentifyRollSucceeds(Battle& battle, Number draw);

// MakeGroupSize: group g's kind is set. One identification draw (a success marks the group
// identified, a failure leaves it as it was), then the size from the kind's constant and dice,
// at most 9.
void MakeGroupSize(Battle& battle, int group);

// MakeGroupInstances: shows the group's picture and its row (number, name, count), then gives
// each of its monsters agility, hit points, armour class, spell resistance and spell charges.
void MakeGroupInstances(Battle& battle, int group);

// MonsterSpellCharges: monster i of group g gets the charges (or spell points) of its level 1-9
// in school 0 (MonsterInstances fields 4 and 5) or school 1 (fields 6 and 7).
void MonsterSpellCharges(Battle& battle, int group, int monster, int school, int level);

}  // namespace tavro
