// The builder's identity, vocabulary and rules: the scenario for one adventurer.
#include <iterator>
#include <string_view>
#include <utility>

#include "data_files/scramble.hpp"
#include "generator/build_stages.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// Stored as the scenario-name term by BuildIdentityAndWords.
constexpr std::string_view kScenarioName = "謎の迷宮";
// The six prefixes end in a space and the four suffixes begin with one, so plain concatenation
// spaces the names; six prefixes times 24 bases is the 144 of kPrefixedMonsters.
constexpr std::string_view kSizeWords[] = {"Mini ", "Small ", "Normal ", "Large ", "High ",
                                           "Great ", " Prince", " Lord", " King", " Emperor"};
// The order is the base index that BuildMonsters and AdjustMonsters test, such as bases 22 and 23
// doubling experience.
constexpr std::string_view kBaseMonsterNames[] = {
    "Goblin", "Slime", "Frog",     "Skeleton", "Spider", "Wolf",   "Orc",    "Kobold",
    "Ogre",   "Spirit", "Bear",    "Zombie",   "Snake",  "Centaur", "Troll", "Ghost",
    "Giant",  "Mummy", "Gorgon",   "Faerie",   "Slug",   "Vampire", "Demon", "Dragon"};

// ClassTable field 0 of slots 0-14: each slot's fixed skill digits; only slot 0 is in use.
constexpr int kClassSkills[kClassCount] = {10001, 1000,  100,   10,    11000, 10100, 10010, 1100,
                                           1010,  110,   11100, 11010, 10110, 1110,  11110};
// Written to fields 1-8 of every class.
constexpr int kAbilityMinimum = 1;
constexpr int kLevelTwoExperience = 500;
constexpr int kHitPointDice = 288;  // first die of 2 faces, constant 8, a die of 8 per level

// The life span goes to every race; the base ability and night vision only to race 0.
constexpr int kRaceLifeSpan = 80;
constexpr int kRaceBaseAbility = 14;
constexpr int kRaceNightVision = 2;

// Written as the row {1, 1, effect, scope, parameter1, parameter2}.
struct SpellRow {
  int spell;
  const char* name;
  int effect;
  int scope;
  int parameter1;
  int parameter2;
};
// In use with learning chance 0, level 1, no cost.
constexpr SpellRow kSpells[] = {
    {1, "RETURN", 14, 0, 0, 0},
    {2, "CURE", 1, 2, 8, 1},
    {3, "EXPLOSION", 6, 2, 10, 20},
    {41, "MAPPING", 17, 3, 0, 0},
};

// Every class slot gets the same fields but its own skill digits; only field 0 differs between
// slots.
void BuildClasses(ScenarioTables& t, int d) {
  for (int k = 0; k < kClassCount; ++k) {
    t.classes.Cell(k, 0) = static_cast<Number>(kClassSkills[k]);
    for (int f = 1; f <= 8; ++f) t.classes.Cell(k, f) = kAbilityMinimum;
    for (int f = 9; f <= 11; ++f) t.classes.Cell(k, f) = 0;
    t.classes.Cell(k, 12) = kLevelTwoExperience;
    for (int f = 13; f <= 16; ++f) t.classes.Cell(k, f) = 0;
    t.classes.Cell(k, 17) = kHitPointDice;
    // The growth of the experience needed per level: 1.55 at difficulty 0 to 2.0 at 9.
    t.class_exp_factor[static_cast<std::size_t>(k)] = Divide(31 + d, 20);
  }
}

void BuildRaces(ScenarioTables& t) {
  for (int r = 0; r < kRaceCount; ++r) {
    for (int f = 0; f <= 9; ++f) t.races.Cell(r, f) = 0;
    t.races.Cell(r, 10) = kRaceLifeSpan;
  }
  t.races.Cell(0, 0) = 1;
  for (int f = 1; f <= 8; ++f) t.races.Cell(0, f) = kRaceBaseAbility;
  t.races.Cell(0, 9) = kRaceNightVision;
}

// Elements 0-55 are zeroed first and the list names every element from 56 to 74, so all of 0-74
// take a value here; at d = 4 elements 1, 67 and 73 are 10, 23 and 14.
void BuildSettings(SystemSettings& settings, int floors, int d) {
  for (int e = 0; e <= 55; ++e) settings.Cell(e) = 0;
  const std::pair<int, int> values[] = {
      {1, 2 * d + 2}, {2, 1},         {4, 1},         {5, 1},       {6, 1},    {7, 1},    {8, 1},
      {9, 1},         {10, 1},        {11, 1},        {13, 20},     {14, 20},  {16, 1000}, {17, 2000},
      {18, 3000},     {19, 5000},     {22, 100},      {23, 2000},   {24, 3000}, {25, 1},   {26, 1},
      {28, floors},   {30, 1},        {31, 1},        {33, 43},     {36, 1},   {37, 10},  {38, 1},
      {39, 1},        {41, 1},        {42, 1},        {43, 1},      {44, 1},   {45, 1},   {46, 20},
      {47, 5555},     {48, 5555},     {49, 5555},     {50, 5555},   {51, 50},  {52, 50},  {53, 1},
      {54, 1},        {56, 1},        {57, 0},        {58, 10},     {59, 100}, {60, 0},   {61, 1},
      {62, 10},       {63, 0},        {64, 10},       {65, 10},     {66, 0},   {67, 2 * d + 15},
      {68, 0},        {69, 500},      {70, 1005},     {71, 0},      {72, 0},   {73, 10 + d},
      {74, 101},
  };
  for (const auto& [element, value] : values) settings.Cell(element) = static_cast<Number>(value);
}

// At most one monster group per category; floor f + 1 meets monsters 8f - 8 to 8f + 7 (floor 1:
// 0-7), all 30 rows whatever the depth.
void BuildFloorEncounters(ScenarioTables& t) {
  // For f = 0 the formula would give -8, hence the special case; f = 1 (floor 2) gets 0-15, and f
  // = 29 ends at 239, the last monster built.
  for (int f = 0; f < kFloorCountMax; ++f) {
    t.floor_encounters.Cell(f, 0) = 1;
    const int first = f == 0 ? 0 : 8 * f - 8;
    const int last = f == 0 ? 7 : 8 * f + 7;
    for (int category = 0; category < 3; ++category) {
      t.floor_encounters.Cell(f, 1 + 2 * category) = static_cast<Number>(first);
      t.floor_encounters.Cell(f, 2 + 2 * category) = static_cast<Number>(last);
    }
  }
}

// Every kind gets 0 in field 0 and 1 in field 1.
void BuildChestTraps(ScenarioTables& t) {
  for (int k = 0; k < kTrapKindCount; ++k) {
    t.chest_traps.Cell(k, 0) = 0;
    t.chest_traps.Cell(k, 1) = 1;
  }
}

// Every spell row is zeroed with 1 in column 1; only the four listed spells also get effect, scope
// and parameters, and 1 in column 0.
void BuildSpells(ScenarioTables& t) {
  for (int s = 0; s < kSpellCount; ++s) {
    auto& row = t.spells.Row(s);
    row.fill(0);
    row[1] = 1;
  }
  for (const SpellRow& spell : kSpells) {
    auto& row = t.spells.Row(spell.spell);
    row = {1, 1, static_cast<Number>(spell.effect), static_cast<Number>(spell.scope),
           static_cast<Number>(spell.parameter1), static_cast<Number>(spell.parameter2)};
  }
}

void BuildTreasureRanks(ScenarioTables& t, int floors, int d) {
  for (int r = 0; r < kTreasureRankCount; ++r) {
    auto& row = t.treasure_ranks.Row(r);
    for (int f = 2; f <= 11; ++f) row[static_cast<std::size_t>(f)] = 0;
    // Rank 0 at d = 4 gets (0 + 6 - 2) * 100 + 2 = 402; at d = 9 the faces drop to 6 - 4 = 2,
    // giving 202.
    row[0] = static_cast<Number>((r % 15 + 6 - d / 2) * 100 + 2);  // 2 dice of that many faces
    row[1] = 10000;                                                 // the first roll always
    row[6] = 1010;                                                  // multiplier 1
    // Ranks 0-14 keep only columns 0, 1 and 6 and zeros elsewhere.
    if (r < 15) continue;
    row[8] = 201;  // lowest item 2; a chest may have no trap
    // The chest ranks of the floors built get an item chance and range; a negative last
    // term borrows from the chance, as the sum is stored whole.
    if (r < floors + 15) row[7] = static_cast<Number>((r - 9) * 400 + (10 - d) * 100 + 9 + (r - floors + 1) * 2);
  }
}

}  // namespace

// The only stage that fills BuildState: size_words and base_monster_names are read later by
// BuildItemAndMonsterNames, so this stage must run first; the identity is the first random draw of
// the build.
void BuildIdentityAndWords(Game& game, BuildState& build) {
  GameState& state = game.state;
  state.scenario_pin = 0;
  state.tables.check_words[0] = DrawScenarioIdentity(game.random());
  state.terms[term::kScenarioName] = kScenarioName;
  SetNewScenarioWords(state);
  // The build arrays must hold at least ten size words and 24 base names.
  for (std::size_t i = 0; i < std::size(kSizeWords); ++i) build.size_words[i] = kSizeWords[i];
  for (std::size_t i = 0; i < std::size(kBaseMonsterNames); ++i) build.base_monster_names[i] = kBaseMonsterNames[i];
  BlankFloorMessages(state.maker);
}

// Clears four name tables, then names spells 1, 2, 3 and 41 and class 0; the party variant later
// renames spells and classes 0-3.
void BuildNames(Game& game) {
  ScenarioTables& t = game.state.tables;
  t.spell_names.Clear();
  t.race_names.Clear();
  t.class_names.Clear();
  t.trap_names.Clear();
  for (const SpellRow& spell : kSpells) t.spell_names.At(spell.spell) = spell.name;
  t.class_names.At(0) = "冒険者";
}

// Zeroes check words 1 and 2 (word 0 holds the identity) and every floor's access rules.
void BuildRules(Game& game, const BuildState& build) {
  ScenarioTables& t = game.state.tables;
  const int d = build.difficulty;
  t.check_words[1] = 0;
  t.check_words[2] = 0;
  BuildClasses(t, d);
  BuildRaces(t);
  BuildSettings(t.settings, build.floor_count, d);
  BuildFloorEncounters(t);
  BuildChestTraps(t);
  BuildSpells(t);
  BuildTreasureRanks(t, build.floor_count, d);
  for (int f = 0; f < kFloorCountMax; ++f) t.floor_access_rules.Row(f).fill(0);
}

// Floor 17 prints on row 7, the row of floor 2's line.
int ProgressRow(int floor) { return floor <= 15 ? floor + 5 : floor - 10; }

}  // namespace tavro
