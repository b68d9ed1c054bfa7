// The builder's party variant: the scenario for one adventurer turned into one for six.
#include <initializer_list>
#include <utility>

#include "generator/build_stages.hpp"
#include "generator/random_draw.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Written into field 6 of character record 0 after its fields 0-39 are cleared.
constexpr int kUnbornAge = -32000;
// The stock given to items 4-6, "SWORD", "ARMOR" and "SHIELD", both at the start and in the
// current shop.
constexpr int kUnlimitedStock = 9999;
constexpr int kPartyMembers = 6;

// A linear scan; an empty list gives false.
bool OneOf(int n, std::initializer_list<int> set) {
  for (int k : set) {
    if (k == n) return true;
  }
  return false;
}

// Overwrites only the listed elements of what BuildSettings set, and every other element keeps its
// value; element 69 falls from 508 at d = 0 to 504 at d = 9, as 9 / 2 is 4 in integer division.
void SetRules(SystemSettings& settings, int d) {
  const std::pair<int, int> values[] = {
      {16, 10}, {17, 50}, {18, 100}, {19, 200}, {21, 20}, {22, 40},   {23, 60},   {24, 100},
      {30, 6},  {31, 3},  {37, 8},   {39, 2},   {41, 3},  {42, 5},    {43, 7},    {44, 9},
      {45, 9},  {46, 50}, {57, 1},   {58, 15},  {61, 2},  {62, 10050}, {67, 40},  {69, 500 + 8 - d / 2},
      {71, 1},  {74, 1},
  };
  for (const auto& [element, value] : values) settings.Cell(element) = static_cast<Number>(value);
  // Monsters may breathe in a surprise round only from difficulty 6 on.
  if (d > 5) settings.Cell(26) = 0;
}

// Monsters worth twice the experience, in larger groups with companions and special attacks.
// Rows 240-359 are adjusted from what they hold, as the rows built. Each addition is made to
// the whole field, so a digit that passes 9 carries into the next one.
void AdjustMonsters(MonsterTable& monsters, platform::Random& random) {
  // Reads each row's current fields, so it depends on BuildMonsters having run.
  for (int m = 0; m < kMonsterCount; ++m) {
    // The base-name index, matching BuildMonsters' base: 22 and 23 are "Demon" and "Dragon".
    const int n = m % 24;
    const auto add = [&](int field, int value) {
      monsters.Cell(m, field) = Checked(static_cast<double>(monsters.Cell(m, field)) + value);
    };
    // Field 0 holds experience minus 30000, so the offset is removed, the rest doubled and the
    // offset put back: a stored -29000 (1000 experience) becomes -28000 (2000).
    monsters.Cell(m, 0) = Checked((static_cast<double>(monsters.Cell(m, 0)) + 30000) * 2 - 30000);
    // Drawn on its own line, so it is always drawn before the second draw added with it; the sum,
    // up to twice the draw's range, goes into field 7's hundreds.
    const int group_growth = RandomBelow(random, 5);
    add(7, 100 * (group_growth + RandomBelow(random, 5)));
    if (OneOf(n, {4, 12, 20})) add(5, 10000);
    if (OneOf(n, {10, 16})) add(8, 10000);
    // For m = 239 this adds 15 * 1000 = 15000, which carries past the thousands digit into the
    // ten-thousands.
    if (n == 22) add(8, m / 15 * 1000);
    if (OneOf(n, {9, 15, 17})) add(8, m / 25 * 1000);
    if (OneOf(n, {18, 22, 23})) add(9, 10000);
    if (OneOf(n, {11, 19, 21})) add(10, 1000);
    if (OneOf(n, {3, 9, 11, 15, 19, 20, 23})) add(10, 10000);
    if (OneOf(n, {3, 9, 11, 15, 17, 19, 20, 21, 22, 23})) add(11, 10000);
    if (OneOf(n, {0, 6, 7})) add(12, 10000);
    if (OneOf(n, {5, 12, 19})) add(13, 10000);
    // BuildMonsters left field 16 at zero, so for rows 0-239 this becomes the whole value; monster
    // 46 gets (23 + 10) * 100 = 3300.
    if (OneOf(n, {21, 22, 23})) add(16, (m / 2 + 10) * 100);
    // No monster keeps the party from fleeing.
    monsters.Cell(m, 15) = static_cast<Number>(Mod(monsters.Cell(m, 15), 10000));
    // Monsters past 20 reach back by a wider draw than those up to 20; a result below zero is
    // raised to monster 0, so early monsters often pair with monster 0.
    int companion = m > 20 ? m - RandomBelow(random, 24) : m - RandomBelow(random, 8);
    if (companion < 0) companion = 0;
    add(17, companion * 100);
    add(18, (m / 2 + 30) * 100);
  }
}

// Only classes 0-3 change; the other BuildClasses values, such as ability minima of 1, stay unless
// named here.
void SetClasses(ScenarioTables& t) {
  const char* const names[] = {"戦士", "神官", "魔術師", "盗族"};
  for (int k = 0; k < 4; ++k) t.class_names.At(k) = names[k];
  // Field 0, the two ability minima (12 and 10), and the hit-point die per level (field 17).
  struct ClassRow {
    int skills;
    int minimum_12;
    int minimum_10;
    int hit_points;
  };
  // The minimum columns are field numbers: class 0 puts 12 in field 1 and 10 in field 2, class 2
  // puts 12 in field 3 and 10 in field 7.
  constexpr ClassRow kRows[] = {{10001, 1, 2, 88}, {1001, 4, 8, 87}, {101, 3, 7, 85}, {11, 6, 5, 86}};
  for (int k = 0; k < 4; ++k) {
    const ClassRow& row = kRows[k];
    t.classes.Cell(k, 0) = static_cast<Number>(row.skills);
    t.classes.Cell(k, row.minimum_12) = 12;
    t.classes.Cell(k, row.minimum_10) = 10;
    t.classes.Cell(k, 17) = static_cast<Number>(row.hit_points);
  }
  // Spells from character level 1, a new spell level every 2 levels.
  t.classes.Cell(1, 13) = 1;
  t.classes.Cell(1, 14) = 2;
  t.classes.Cell(2, 15) = 1;
  t.classes.Cell(2, 16) = 2;
}

// Only six kinds are named, but every kind gets both fields: kind 2 gets 61 in field 0 and 41 in
// field 1, and kinds above 5 lose the + 1 in field 0.
void SetChestTraps(ScenarioTables& t) {
  const char* const names[] = {"毒針", "投槍", "落石", "毒煙", "爆弾", "警報"};
  for (int k = 0; k < 6; ++k) t.trap_names.At(k) = names[k];
  for (int k = 0; k < kTrapKindCount; ++k) {
    t.chest_traps.Cell(k, 1) = static_cast<Number>(k * 20 + 1);
    t.chest_traps.Cell(k, 0) = static_cast<Number>(k * 30 + (k <= 5 ? 1 : 0));
  }
}

// Rewrites only columns 0-3 and 6-10 of each rank, over the values BuildTreasureRanks set, and
// unlike it gives column 8 to ranks 0-14 too.
void SetTreasureRanks(ScenarioTables& t, int floors, int d) {
  for (int r = 0; r < kTreasureRankCount; ++r) {
    auto& row = t.treasure_ranks.Row(r);
    // Rank 3 at difficulty 4 gives g = 5, so column 0 is 604 and column 2 is 602.
    const int g = r % 15 + d / 2;
    row[0] = static_cast<Number>(g * 100 + 104);  // 4 dice of g + 1 faces
    row[1] = 10001;
    row[6] = 2010;                                // multiplier 1 or 2
    row[2] = static_cast<Number>(g * 100 + 102);  // 2 dice of g + 1 faces
    row[3] = 5001;
    // The same formula as BuildTreasureRanks' with 10 for 9; with 10 floors at d = 2 rank 15 gets
    // 2400 + 800 + 10 + 12 = 3222.
    if (r >= 15 && r < floors + 15) row[7] = static_cast<Number>((r - 9) * 400 + (10 - d) * 100 + 10 + (r - floors + 1) * 2);
    row[8] = 201;
    // At difficulty 0 columns 9 and 10 keep BuildTreasureRanks' zero.
    if (d > 0) {
      row[9] = 11111;  // trap kinds 0-4
      row[10] = 10000;  // trap kind 5
    }
  }
}

// The first two columns and the last three go into the spell row in this order, after the effect.
struct SpellRow {
  int spell;
  const char* name;
  int field0;
  int level;
  int effect;
  int field3;
  int field4;
  int field5;
};
// Spells 1-18 and 41-58 at spell levels 1-9, two per level; only the level-1 spells take field 0
// 1001, the others 801.
constexpr SpellRow kSpells[] = {
    {1, "CURE-S", 1001, 1, 1, 2, 8, 2},           {2, "LIGHT-S", 1001, 1, 16, 1, 50, 3},
    {3, "BARRIER", 801, 2, 3, 3, 2, 1},           {4, "SPEED", 801, 2, 4, 2, 4, 5},
    {5, "CURE-M", 801, 3, 1, 2, 8, 4},            {6, "SILENCE", 801, 3, 10, 3, 0, 0},
    {7, "LIGHT-M", 801, 4, 16, 1, 200, 3},        {8, "ANTIPOISON", 801, 4, 2, 2, 1, 0},
    {9, "CURE-L", 801, 5, 1, 2, 8, 8},            {10, "PROTECT", 801, 5, 3, 3, 3, 2},
    {11, "LIGHT-L", 801, 6, 16, 1, 999, 3},       {12, "ANTIRESIST", 801, 6, 12, 2, 50, 0},
    {13, "REFRESH", 801, 7, 2, 2, 6, 0},          {14, "BLESS", 801, 7, 4, 3, 5, 1},
    {15, "RESURRECTION", 801, 8, 2, 2, 9, 0},     {16, "RETURN", 801, 8, 14, 0, 0, 0},
    {17, "FULLPOWER", 801, 9, 2, 2, 7, 0},        {18, "LEVELREST0RATION", 801, 9, 18, 0, 0, 0},
    {41, "FIREBALL", 1001, 1, 1, 2, 8, 1},        {42, "SLEEP", 1001, 1, 7, 2, 1, 90},
    {43, "SNOWSTOME", 801, 2, 2, 2, 4, 6},        {44, "ENCHNTEDWEAPON", 801, 2, 12, 3, 4, 0},
    {45, "WEB", 801, 3, 9, 2, 4, 0},              {46, "LIGHTNING", 801, 3, 3, 2, 6, 6},
    {47, "INVISIBLE", 801, 4, 16, 2, 0, 0},       {48, "STONE", 801, 4, 7, 2, 3, 70},
    {49, "RESIST", 801, 5, 13, 3, 0, 0},          {50, "CYCLONE", 801, 5, 3, 2, 8, 10},
    {51, "FREEZE", 801, 6, 7, 3, 5, 50},          {52, "BLIZZARD", 801, 6, 2, 3, 8, 8},
    {53, "VORTEX", 801, 7, 5, 2, 2, 7},           {54, "TYPHOON", 801, 7, 3, 3, 10, 10},
    {55, "DEATH", 801, 8, 6, 2, 15, 0},           {56, "FLY", 801, 8, 16, 1, 0, 0},
    {57, "METEOSTRIK", 801, 9, 3, 3, 12, 12},     {58, "MAP", 1, 9, 17, 3, 0, 0},
};

// Writes the name and the first six columns of each listed spell, replacing the rows and names
// BuildSpells and BuildNames gave spells 1, 2, 3 and 41.
void SetSpells(ScenarioTables& t) {
  for (const SpellRow& s : kSpells) {
    t.spell_names.At(s.spell) = s.name;
    t.spells.Row(s.spell) = {static_cast<Number>(s.field0), static_cast<Number>(s.level), static_cast<Number>(s.effect),
                             static_cast<Number>(s.field3), static_cast<Number>(s.field4), static_cast<Number>(s.field5)};
  }
}

// Item 3 is renamed and rewritten; items 41-43 are rewritten over BuildItems' values, and item
// 42's field 11 of 58 is the number of "MAP" in kSpells, item 43's 16 that of "RETURN".
void SetItems(ScenarioTables& t) {
  ItemTable& items = t.items;
  t.item_names.At(41, 0) = "HEALING RING";
  t.item_names.At(42, 0) = "MAP";
  t.item_names.At(3, 0) = "MEDICINE";
  items.Cell(2, 11) = 10001;
  items.Cell(3, 11) = 10008;
  items.Cell(3, 14) = 200;
  for (const auto& [field, value] : {std::pair{0, 5005}, {5, 51}, {8, 7000}, {11, 0}, {14, 10000}}) {
    items.Cell(41, field) = static_cast<Number>(value);
  }
  for (const auto& [field, value] : {std::pair{0, 5006}, {8, 9000}, {11, 58}}) items.Cell(42, field) = static_cast<Number>(value);
  for (const auto& [field, value] : {std::pair{0, 4005}, {4, 10000}, {5, 55}, {7, 11110}, {8, 10111}, {9, 11111},
                                     {10, 11111}, {11, 16}, {14, 10000}, {15, 10000}}) {
    items.Cell(43, field) = static_cast<Number>(value);
  }
  // Field 1: the class digits of the items that not every class may equip (1 = barred).
  for (int item : {5, 7, 8, 15, 16, 17, 18, 25, 26, 27, 28, 29, 30}) items.Cell(item, 1) = 0;
  for (int item : {4, 6, 9, 11, 12, 13, 21, 31}) items.Cell(item, 1) = 100;     // not the wizard
  for (int item : {10, 14, 20, 22, 32, 33, 37}) items.Cell(item, 1) = 110;      // fighter and priest
  for (int item : {19, 23, 24, 34, 35, 36, 38, 39, 40}) items.Cell(item, 1) = 1110;  // fighter only
  // The map is not sold, neither in the starting stock nor in the current one.
  t.initial_shop_stock.Cell(42) = 0;
  t.shop_stock.At(42) = 0;
}

// Records 0-5 are the six members; record 0 was cleared by BuildPartyVariant just before. Each
// ability field holds two values as hundreds and units: at d = 3 that is 16 and 16, stored as
// 1616.
void SetCharacters(ScenarioTables& t, int d) {
  const char* const names[kPartyMembers] = {"Fighter1", "Fighter2", "Fighter3", "Cleric", "Thief", "Wizard"};
  constexpr int kIdentity[kPartyMembers] = {100, 100, 100, 101, 103, 102};
  for (int c = 0; c < kPartyMembers; ++c) {
    t.character_names.At(c) = names[c];
    t.characters.Cell(c, 0) = 1;
    t.characters.Cell(c, 2) = 1;
    t.characters.Cell(c, 4) = static_cast<Number>(25 - d);
    t.characters.Cell(c, 5) = static_cast<Number>(25 - d);
    for (int f = 10; f <= 13; ++f) t.characters.Cell(c, f) = static_cast<Number>((19 - d) * 101);
    // Only at difficulty 0 does a member start with experience; gold falls from 300 to 210 at d =
    // 9.
    if (d == 0) t.purse.At(c, purse::kExperience) = 10000;
    t.purse.At(c, purse::kGold) = 300 - 10 * d;
    // Slot c + 1 holds the number c + 1, and slot 0 the count once the loop ends.
    t.party.Cell(c + 1) = static_cast<Number>(c + 1);
    // 100 plus the class index in SetClasses' order: the Cleric 101, the Wizard 102, the Thief
    // 103.
    t.characters.Cell(c, 1) = static_cast<Number>(kIdentity[c]);
  }
  t.party.Cell(0) = kPartyMembers;
  t.characters.Cell(3, 24) = 11;  // "CURE-S" and "LIGHT-S"
  t.purse.At(3, purse::kHolyCurrent) = 2;
  t.purse.At(3, purse::kHolyMaximum) = 2;
  t.characters.Cell(5, 32) = 11;  // "FIREBALL" and "SLEEP"
  t.purse.At(5, purse::kMagicCurrent) = 2;
  t.purse.At(5, purse::kMagicMaximum) = 2;
}

// Each member's class needs 12 in one ability: raised to 12 when lower, its pair kept.
void RaiseKeyAbilities(ScenarioTables& t) {
  // The hundreds half must reach 12: 1010 becomes 1210, while 1616 is left alone.
  const auto raise_high = [&t](int record, int field) {
    Number& cell = t.characters.Cell(record, field);
    if (cell < 1200) cell = static_cast<Number>(1200 + Mod(cell, 100));
  };
  // The units half must reach 12 with the hundreds kept: 1010 becomes 1012.
  const auto raise_low = [&t](int record, int field) {
    Number& cell = t.characters.Cell(record, field);
    if (Mod(cell, 100) < 12) cell = static_cast<Number>(ToInteger(Int(cell / 100.0)) * 100 + 12);
  };
  // SetCharacters writes each pair as 19 - d, so only at difficulty 8 or 9 is any pair below 12;
  // at 7 or less nothing changes.
  for (int record = 0; record <= 2; ++record) raise_high(record, 10);
  raise_low(3, 11);
  raise_low(4, 12);
  raise_high(5, 11);
}

}  // namespace

// Works over the tables that the one-adventurer stages built: the roster fields 0 and 2 are
// cleared and record 0 emptied before SetCharacters refills records 0-5, the monster draws are
// taken before any class or item change, and RaiseKeyAbilities must follow SetCharacters, whose
// values it reads.
void BuildPartyVariant(Game& game, const BuildState& build) {
  ScenarioTables& t = game.state.tables;
  const int d = build.difficulty;
  SetRules(t.settings, d);
  for (int c = 0; c < kCharacterCount; ++c) {
    t.characters.Cell(c, 0) = 0;
    t.characters.Cell(c, 2) = 0;
  }
  for (int f = 0; f <= 39; ++f) t.characters.Cell(0, f) = 0;
  t.characters.Cell(0, 6) = kUnbornAge;
  t.character_names.At(0).clear();
  AdjustMonsters(t.monsters, game.random());
  // Slots 0 and 1 are emptied here; SetCharacters later fills slots 0-6.
  t.party.Cell(0) = 0;
  t.party.Cell(1) = 0;
  for (int item = 4; item <= 6; ++item) {
    t.initial_shop_stock.Cell(item) = kUnlimitedStock;
    t.shop_stock.At(item) = kUnlimitedStock;
  }
  // Floors 1-3 get 1, 2 and 3 and every deeper floor 4, in place of the 1 that
  // BuildFloorEncounters gave all of them.
  for (int f = 0; f < kFloorCountMax; ++f) t.floor_encounters.Cell(f, 0) = static_cast<Number>(f < 3 ? f + 1 : 4);
  // Race 0's field 9 was 2 from BuildRaces.
  t.races.Cell(0, 9) = 0;
  SetClasses(t);
  SetChestTraps(t);
  SetTreasureRanks(t, build.floor_count, d);
  SetSpells(t);
  SetItems(t);
  SetCharacters(t, d);
  RaiseKeyAbilities(t);
}

}  // namespace tavro
