// Character creation's steps, shared by its screens: identity, abilities, class, spells.
#pragma once

#include <array>

#include "scenario/classes.hpp"

namespace tavro {

struct Game;

// What creation keeps while its screens run.
struct Creation {
  int record = 0;
  bool provisional_name = false;
  // The sex modifier of each ability; 0 for abilities not in use and without sexes.
  std::array<int, kAbilityCount> modifier{};
  int race = 0;                // the chosen race (races path)
  int abilities_in_use = 0;    // A
  int bonus = 0;               // B, the bonus points still to distribute
};

// Record, name, alignment, sex and race (or nothing more when abilities are rolled). False
// when the creation is abandoned: an empty name, or races in use with none to choose.
bool AskIdentity(Game& game, Creation& c);

// The bonus points drawn from the scenario's setting (element 80, written as 380 when 0) for
// A abilities in use.
int DrawBonusPoints(Game& game, int abilities_in_use);
// Races path: the abilities start at base + modifier, then the distribution screen runs until
// the player finishes (true: on to the class) or abandons (false).
void StartDistribution(Game& game, Creation& c);
bool DistributeBonusPoints(Game& game, Creation& c);
// Rolled path: abilities rolled until some class is open. False when no roll could ever open
// a class (or keep every ability within the maximum): the creation is abandoned.
bool RollAbilities(Game& game, Creation& c);
// "この...を登録しますか ?": true for yes.
bool AskRegistration(Game& game);
// The record given back: no name, not in use.
void AbandonCreation(Game& game, const Creation& c);

// The class list: the slot taken, or -1 when the player backs out.
int ChooseClass(Game& game, const Creation& c);
// Class, hit points, gold, level, age and the normalised abilities.
void GiveStartingValues(Game& game, const Creation& c, int slot);
// For each school the slot casts: the lineage question and the first spells.
void GiveLineagesAndFirstSpells(Game& game, const Creation& c, int slot);

}  // namespace tavro
