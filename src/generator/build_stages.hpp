// The builder's stages, run by RPGMAKE in this order (each a part of the scenario it builds).
#pragma once

#include "generator/build_state.hpp"

namespace tavro {

struct Game;

// The edit PIN (none), the scenario identity, Terms 0-13, the name parts and ten floor
// messages of 28 blanks.
void BuildIdentityAndWords(Game& game, BuildState& build);
// SpellNames, RaceNames, ClassNames and TrapNames.
void BuildNames(Game& game);
// ItemNames of items 1-43 and the MonsterNames of monsters 0-239.
void BuildItemAndMonsterNames(Game& game, const BuildState& build);
// The check words, classes, races, SystemSettings, floor encounters, chest traps, spells,
// treasure ranks and floor access rules.
void BuildRules(Game& game, const BuildState& build);
// The item records, then the monster records (with their draws).
void BuildItems(Game& game);
void BuildMonsters(Game& game, const BuildState& build);
// The roster with its one adventurer, the visited map, the party and the shop stock.
void BuildCharacters(Game& game, const BuildState& build);
// The party-of-six variant over the scenario for one adventurer.
void BuildPartyVariant(Game& game, const BuildState& build);
// The scenario file and the character file, under fresh keys, with the builder's
// MemberCheckDigits; the tables are plain again afterwards.
void WriteBuiltScenario(Game& game);
// Every floor, carved, chained by its stairs and written at once; the goal on the last.
void BuildFloors(Game& game, const BuildState& build);

// The text row of floor f's progress line: rows 6-20, floors 16-30 over those of 1-15.
int ProgressRow(int floor);

}  // namespace tavro
