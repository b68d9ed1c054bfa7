// SPR: the scenario's spell book, the same for every character, opened from the tavern and
// the camp.
#pragma once

#include <string>

namespace tavro {

struct Game;

// Lists both schools' character spells, asks which school to read, and pages through its
// spells with their level, effect, lineage, cost and who may cast them, until the player
// leaves the first screen.
void SPR(Game& game);

// The book's words for an effect of school 0 or 1: what it does, then where it works.
struct SpellEffectWords {
  std::string description;
  std::string suffix;
};
SpellEffectWords DescribeSpellEffect(const Game& game, int school, int effect, int field5);

}  // namespace tavro
