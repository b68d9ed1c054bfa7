// Making a group: identification, size with its dice and cap, the group's row, each monster's
// values, the spell charges of every level in both forms, and the wish spell's announcement.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "battle/opening/monster_groups.hpp"
#include "battle/round/wish_spell.hpp"
#include "scenario/spells.hpp"

namespace tavro::test {
namespace {

// Adds one helper to the battle fixture so each test can seed group 0 directly and then call a
// single group-making step by itself.
class MonsterGroupTest : public BattleTest {
 protected:
  // Resets group 0 to the given kind and marks it unidentified, so only the identification roll
  // inside MakeGroupSize can clear the flag.
  void Group(int kind) {
    state().monster_group_kinds.Cell(0) = static_cast<Number>(kind);
    state().group_unidentified.Cell(0) = 1;
  }
};

TEST_F(MonsterGroupTest, TheIdentificationDrawAndTheSizeDice) {
  struct Case {
    int reference, best_identify;
    float identify_draw;
    int bonus, dice, faces;
    std::vector<float> dice_draws;
    int unidentified, count;
  };
  const Case cases[] = {
      {0, 1, 0.99f, 2, 0, 0, {}, 0, 2},          // reference 0: any skill identifies
      {10, 0, 0.01f, 2, 0, 0, {}, 1, 2},         // no skill never does
      {10, 10, 0.66f, 0, 3, 0, {0.9f, 0.9f, 0.9f}, 0, 3},  // 19.8 < 20; dice of 0 faces add 1 each
      {10, 10, 0.67f, 0, 0, 0, {}, 1, 0},        // 20.1 is not below 20; a group of 0
      {10, 0, 0.5f, 9, 9, 9, std::vector<float>(9, 0.99f), 1, 9},  // capped at 9
      {10, 0, 0.5f, 0, 9, 9, std::vector<float>(9, 0.01f), 1, 9},  // nine dice of 1
      {10, 0, 0.5f, 1, 2, 4, {0.24f, 0.76f}, 1, 6},  // 1 + INT(1.96) + INT(4.04)
  };
  for (const Case& c : cases) {
    Begin();
    MakeMonster(7, c.bonus);
    tables().monsters.Set(7, monster::kGroupDice, c.dice);
    tables().monsters.Set(7, monster::kGroupFaces, c.faces);
    control(ca::kReferenceAbility) = static_cast<Number>(c.reference);
    values().best_identify_skill = c.best_identify;
    Group(7);
    // Draws are queued in the order the step takes them: the identification draw, then one per
    // size die, then a spare 0.5 that must be left untouched.
    std::vector<float> draws = {c.identify_draw};
    draws.insert(draws.end(), c.dice_draws.begin(), c.dice_draws.end());
    draws.push_back(0.5f);
    Draws(draws);
    MakeGroupSize(battle(), 0);
    EXPECT_EQ(state().group_unidentified.Cell(0), c.unidentified) << c.identify_draw;
    EXPECT_EQ(Count(0), c.count) << c.bonus << " " << c.dice;
    // One draw left shows the step took exactly one identification draw plus one per die, so a
    // change that draws more or fewer fails here.
    EXPECT_EQ(DrawsLeft(), 1u);
  }
}

TEST_F(MonsterGroupTest, AnIdentifiedGroupStaysIdentifiedAfterAFailedRoll) {
  Begin();
  MakeMonster(7, 1);
  Group(7);
  // Cleared before the call to show that a failed roll never sets the flag back to 1.
  state().group_unidentified.Cell(0) = 0;
  Draws({0.99f});
  MakeGroupSize(battle(), 0);
  EXPECT_EQ(state().group_unidentified.Cell(0), 0);
  // Zero left: the single queued draw is still spent on the roll even though the group is already
  // identified.
  EXPECT_EQ(DrawsLeft(), 0u);
}

// Monster 7 of group 1 (place 1): 2 of them with 3 + 2d6 agility and 5 + 2d10 hit points;
// armour class stored 0 is -70; resistance 35; first-school level 3, second-school level 0.
TEST_F(MonsterGroupTest, EachMonsterGetsItsValuesAndTheGroupItsRow) {
  Begin();
  MakeMonster(7, 2, 5, 3);
  auto& m = tables().monsters;
  m.Set(7, monster::kAgilityDice, 2);
  m.Set(7, monster::kAgilityFaces, 6);
  m.Set(7, monster::kHitPointDice, 2);
  m.Set(7, monster::kHitPointFaces, 10);
  m.Set(7, monster::kSpellAvoidance, 35);
  m.Set(7, monster::kHolySpellLevel, 3);
  state().monster_group_kinds.Cell(1) = 7;
  state().group_counts.Cell(1) = 2;
  state().group_unidentified.Cell(1) = 1;
  // Per monster: the agility dice, then the hit-point dice.
  Draws({0.01f, 0.99f, 0.5f, 0.5f, 0.2f, 0.2f, 0.01f, 0.01f, 0.5f});
  MakeGroupInstances(battle(), 1);
  const auto& inst = state().monster_instances;
  // Each die is INT(draw x faces) + 1. On d6, 0.01 gives 1 and 0.99 gives 6, so agility is 3 + 1 +
  // 6. On d10, 0.5 and 0.5 give 6 each, so hit points are 5 + 12 = 17, and current hit points
  // start equal to the maximum.
  EXPECT_EQ(state().monster_agility.Cell(1, 0), 3 + 1 + 6);
  EXPECT_EQ(inst.Get(1, 0, instance_field::kMaxHitPoints), 5 + 6 + 6);
  EXPECT_EQ(inst.Get(1, 0, instance_field::kHitPoints), 17);
  // For the second monster, 0.2 on d6 gives 2 twice and 0.01 on d10 gives 1 twice.
  EXPECT_EQ(state().monster_agility.Cell(1, 1), 3 + 2 + 2);
  EXPECT_EQ(inst.Get(1, 1, instance_field::kMaxHitPoints), 5 + 1 + 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(inst.Get(1, i, instance_field::kArmourClass), -70);
    EXPECT_EQ(inst.Get(1, i, instance_field::kSpellResistance), 35);
    // Cells 4-5 hold the first school's charge pair and cells 6-7 the second's (see 4 + 2 x school
    // below). 234 is the level-3 value from the spell-charge table, and level 0 leaves the second
    // school at 0.
    EXPECT_EQ(inst.Cell(1, i, 4), 234);
    EXPECT_EQ(inst.Cell(1, i, 5), 0);
    EXPECT_EQ(inst.Cell(1, i, 6), 0);
    EXPECT_EQ(inst.Cell(1, i, 7), 0);
  }
  // Place 2 lies beyond the group's count of 2, so it stays empty.
  EXPECT_EQ(inst.Get(1, 2, instance_field::kMaxHitPoints), 0);
  EXPECT_EQ(DrawsLeft(), 1u);
  // The group's row is written on screen row group + 1, showing the unknown name because the group
  // is still unidentified.
  EXPECT_TRUE(transcript.Wrote(2, 20, 7, " 2 "));
  EXPECT_TRUE(transcript.Wrote(2, 24, 6, "UNK7"));
  EXPECT_TRUE(transcript.Wrote(2, 44, 6, " 2 "));
  EXPECT_EQ(screen().TextColour(), 6);
}

// The count is never set, so it stays 0. The hit-point dice then cost no draw, yet the row still
// shows " 0 ".
TEST_F(MonsterGroupTest, AGroupOfNoneShowsItsRowAndMakesNoMonster) {
  Begin();
  MakeMonster(7, 0);
  tables().monsters.Set(7, monster::kHitPointDice, 3);
  state().monster_group_kinds.Cell(0) = 7;
  Draws({0.5f});
  MakeGroupInstances(battle(), 0);
  EXPECT_EQ(DrawsLeft(), 1u);
  EXPECT_TRUE(transcript.Wrote(1, 44, 6, " 0 "));
  EXPECT_EQ(MonsterHp(0, 0), 0);
}

TEST_F(MonsterGroupTest, SpellChargesOfEveryLevelInBothForms) {
  struct Case {
    int level, first, second, points;
  };
  constexpr int kKept = 77;  // the second field's value before: levels 1-4 keep it
  const Case cases[] = {
      {1, 2, kKept, 2},       {2, 23, kKept, 8},       {3, 234, kKept, 18},
      {4, 2345, kKept, 32},   {5, 3456, 2, 50},        {6, 4567, 23, 72},
      {7, 5678, 234, 98},     {8, 6789, 2345, 128},    {9, 7899, 23456, 162},
  };
  // Each level is checked for both schools, in the plain form and then with spell payment 2.
  for (const Case& c : cases) {
    for (const int school : {0, 1}) {
      Begin();
      auto& inst = state().monster_instances;
      inst.Cell(2, 3, 5 + 2 * school) = kKept;
      MonsterSpellCharges(battle(), 2, 3, school, c.level);
      EXPECT_EQ(inst.Cell(2, 3, 4 + 2 * school), c.first) << c.level;
      EXPECT_EQ(inst.Cell(2, 3, 5 + 2 * school), c.second) << c.level;
      // Set between the two calls within one Begin, so the second call must overwrite both fields.
      // The payment form stores 2 x level², from 2 at level 1 up to 162 at level 9, and zeroes the
      // second field.
      tables().settings.Set(setting::kSpellPayment, 2);
      MonsterSpellCharges(battle(), 2, 3, school, c.level);
      EXPECT_EQ(inst.Cell(2, 3, 4 + 2 * school), c.points) << c.level;
      EXPECT_EQ(inst.Cell(2, 3, 5 + 2 * school), 0) << c.level;
    }
  }
}

TEST_F(MonsterGroupTest, TheWishSpellIsAnnouncedThenChosenAndTheAreaBlanked) {
  Begin();
  constexpr int kWish = 45;
  auto& row = tables().spells.Row(kWish);
  row[2] = 15;  // a miracle
  row[3] = 1;   // its fixed effect
  row[4] = 12;
  tables().spell_names.At(kWish) = "WISH";
  rows().At(0, battle_field::kSpell) = kWish;
  PrintAt(screen(), 12, 15, std::string(56, 'x'));
  // Uses row 0's spell, writes the caster and spell names, and stores the spell number and row[4]
  // (12) as the miracle effect.
  AnnounceWishSpell(battle(), 0);
  EXPECT_TRUE(transcript.Wrote(8, 24, 5, "NAME0 は WISH を唱えた"));
  EXPECT_EQ(control(ca::kWishSpell), kWish);
  EXPECT_EQ(control(ca::kMiracleEffect), 12);
  // Rows 7-15 are blanked across columns 12-67, although text was printed only on row 15.
  for (int r = 7; r <= 15; ++r) EXPECT_EQ(Columns(screen(), r, 12, 56), std::string(56, ' ')) << r;
  EXPECT_EQ(screen().TextColour(), 6);
}

}  // namespace
}  // namespace tavro::test
