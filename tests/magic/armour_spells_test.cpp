// The second school's armour, weapon and spell-resistance spells.
#include "spell_test.hpp"

namespace tavro::test {
namespace {

namespace effect {
// Effect numbers passed as MakeSpell's second argument.
constexpr int kRaiseEnemyArmour = 9;
constexpr int kLowerArmour = 10;
constexpr int kWeapons = 12;
constexpr int kShield = 13;
}  // namespace effect

// Item number of the resistance charm.
constexpr int kCharm = 80;

class ArmourSpellTest : public SpellTest {};

TEST_F(ArmourSpellTest, AMembersCastRaisesTheMonstersArmourUnlessResisted) {
  struct Case {
    float draw;
    int armour;
  };
  // Resistance 100 against RND x 500: resisted one time in five.
  for (const Case c : {Case{0.19f, 2}, Case{0.21f, 7}}) {
    Build();
    MakeSpell(kMagicSpell, effect::kRaiseEnemyArmour, 1, 5, 0);
    SetMonster(1, 1, instance_field::kSpellResistance, 100);
    SetMonster(1, 1, instance_field::kArmourClass, 2);
    Draws({c.draw});
    InBattleCast(kMagicSpell, 1, 11);
    EXPECT_EQ(instances().Get(1, 1, instance_field::kArmourClass), c.armour) << c.draw;
    EXPECT_TRUE(transcript.Wrote(10, 24, 5, c.armour == 7 ? "MON1 はＡＣを上昇させられた" : "MON1 は呪文に抵抗した"));
  }
}

TEST_F(ArmourSpellTest, AMonstersCastRaisesEveryMembersArmourWhateverTheirCondition) {
  Build();
  MakeSpell(kMagicSpell, effect::kRaiseEnemyArmour, 3, 4, 0);
  SetStatus(0, status::kDead);
  SetStatus(1, status::kLost);
  SetStatus(3, status::kSoul);
  // Record 2 carries an item of 100 % resistance: resisted one time in four.
  MakeItem(tables(), kCharm, item_type::kCarried);
  tables().items.Set(kCharm, item::kSpellResistance, 1);
  tables().items.Set(kCharm, item::kSpellNullifyChance, 100);
  run().GiveItem(2, 1, kCharm, 0);
  // One draw per member. Only the third, 0.24, lies below a quarter, and only row 3 (record 2)
  // keeps armour 0. The dead, lost and soul members still rise by 4.
  Draws({0.5f, 0.5f, 0.24f, 0.5f});
  ByMonster(kMagicSpell, 0, 0, 0);
  // All four draws are used; none is left over.
  EXPECT_EQ(DrawsLeft(), 0u);
  EXPECT_EQ(Row(1, battle_field::kArmourClass), 4);
  EXPECT_EQ(Row(2, battle_field::kArmourClass), 4);
  EXPECT_EQ(Row(3, battle_field::kArmourClass), 0);
  EXPECT_EQ(Row(4, battle_field::kArmourClass), 4);
  EXPECT_TRUE(transcript.Wrote(10, 24, 3, "NAME1 はＡＣを上昇させられた"));
  EXPECT_TRUE(transcript.Wrote(10, 24, 3, "NAME2 は呪文に抵抗した"));
  EXPECT_EQ(Waits(), 1 + 4);
}

TEST_F(ArmourSpellTest, TheSecondSchoolsArmourAndAbilitySpellsRunTheFirstSchools) {
  Build();
  MakeSpell(kMagicSpell, effect::kLowerArmour, 3, 6, 0);
  InBattleCast(kMagicSpell, 1, 0);
  // Every member row falls by the spell's 6.
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(Row(p, battle_field::kArmourClass), -6);
  EXPECT_TRUE(transcript.Wrote(10, 24, 5, "パーティ は ＡＣが  6  低下した"));
  // The same spell cast outside battle leaves the rows at -6.
  Outside(kMagicSpell, 1, 0);
  EXPECT_EQ(Row(1, battle_field::kArmourClass), -6) << "not outside battle";
}

TEST_F(ArmourSpellTest, WeaponsAndSpellShieldsReachTheirScope) {
  Build();
  MakeSpell(kMagicSpell, effect::kWeapons, 3, 3, 0);
  SetStatus(1, status::kDead);
  InBattleCast(kMagicSpell, 0, 0);
  // Record 1 is dead but its row still gains the 3.
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(Row(p, battle_field::kDamageBonus), 3) << "whatever the condition";
  EXPECT_TRUE(transcript.Wrote(10, 24, 5, "NAME1 は攻撃ダメージが増した"));
  EXPECT_EQ(Waits(), 1 + 4);

  struct Case {
    int stored, before, after;
  };
  // Each case starts from a fresh Build, so only the spell's stored value and row 3's prior
  // resistance differ between cases.
  for (const Case c : {Case{0, 0, 20}, Case{0, 90, 100}, Case{85, 10, 15}, Case{80, 0, 100}}) {
    Build();
    MakeSpell(kMagicSpell, effect::kShield, 2, c.stored, 0);
    Row(3, battle_field::kSpellResistance) = static_cast<Number>(c.before);
    InBattleCast(kMagicSpell, 0, 2);
    EXPECT_EQ(Row(3, battle_field::kSpellResistance), c.after) << c.stored << " " << c.before;
    EXPECT_TRUE(transcript.Wrote(10, 24, 5, "NAME2 は呪文への抵抗力が増した"));
  }
  // A member no longer in the party is reached by nobody.
  Build();
  MakeSpell(kMagicSpell, effect::kShield, 2, 0, 0);
  // Target 7 names no member, so no line is written and there is a single wait.
  InBattleCast(kMagicSpell, 0, 7);
  EXPECT_EQ(Waits(), 1);
}

}  // namespace
}  // namespace tavro::test
