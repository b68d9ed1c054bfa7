// The rules both sides' melee share: the level and armour terms of a hit chance, the bounds of
// every hit roll, a member's hit-point cell, and the one-in-a-hundred roll.
#pragma once

#include "scenario/settings.hpp"

namespace tavro {

struct Game;

// LevelTermForm 0-9 applied to a level; a form outside 0-9 gives the level itself.
int LevelTerm(int form, int level);
// ArmourTermForm 0-4 applied to an armour value; forms 4 and above divide by 5. A number,
// since a member's protection bonus (a whole value of his record) may take the product past
// 32 bits.
Number ArmourTerm(int form, int armour);

// MinimumHitChance and MaximumHitChance, from SystemSettings element 79.
struct HitBounds {
  int lowest = 5;
  int highest = 95;
};
HitBounds ReadHitBounds(const SystemSettings& settings);
// A roll of 1-100 above the maximum misses (the maximum wins when the bounds cross); at or
// below the minimum it hits; otherwise it hits when it is at most the chance.
bool RollHits(int roll, const HitBounds& bounds, double chance);

// INT(r x 100 + 1): a roll of 1 to 100.
int RollPercent(Game& game);

// The member's hit points right-aligned in four positions at column 55 of row 15 + position,
// in the party list's colour.
void ShowMemberHitPoints(Game& game, int position);

}  // namespace tavro
