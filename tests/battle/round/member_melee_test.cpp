// A member's fight: the attack count, the hit chance and the roll bounds, the damage with its
// scaling, critical hits, the kind protection of items, armour against damage, the dead target
// and the weapon's corrosion.
#include <gtest/gtest.h>

#include "battle/round/hit_rules.hpp"
#include "round_fixture.hpp"

namespace tavro::test {
namespace {

class MemberMeleeTest : public RoundTest {
 protected:
  // One monster 7 of `hp` at group 0, armour class 2; member 1 (record 0, class 0 with the
  // combat skill) fights it. Abilities average 11 (element 13 = 20).
  void Begin(int hp = 50) {
    RoundTest::Begin();
    SkilledClass(0, true, false);
    tables().settings.Set(setting::kNormalAbilityMaximum, 20);
    tables().monsters.Set(7, monster::kArmourClass, 2);
    PlaceGroup(0, 7, 1, hp);
    state().monster_instances.Set(0, 0, instance_field::kArmourClass, 2);
    NoGroupsFrom(1);
    Derive();
    Order(1, member_command::kFight, 0);
  }
  // A weapon of no dice and a constant, worn.
  void Weapon(int item, int constant) {
    MakeItem(tables(), item, item_type::kWeapon);
    tables().items.Set(item, item::kDamageConstant, constant);
    tables().items.Cell(item, 6) = 5050;
    run_->GiveItem(0, 1, item, slot_code::kEquipped);
    Derive();
  }
  void Fight() { EXPECT_EQ(MemberMelee(battle(), 0), ActionEnd::kRoundGoesOn); }
  bool Damage(int d) {
    return transcript.Wrote(12, 28, 5, WholeNumberText(d) + " のダメージを与えた");
  }
};

TEST(HitRules, LevelAndArmourTermsAndTheRollBounds) {
  // Forms 0-9 at levels 1-4: the root forms never go below a root of 1.
  const int level_terms[10][4] = {{5, 10, 15, 20}, {3, 6, 9, 12}, {1, 2, 3, 4}, {1, 1, 2, 2}, {1, 1, 1, 1},
                                  {1, 1, 1, 1},    {10, 10, 10, 20}, {5, 5, 5, 10}, {3, 3, 3, 6}, {1, 1, 1, 2}};
  for (int form = 0; form < 10; ++form) {
    for (int level = 1; level <= 4; ++level) {
      EXPECT_EQ(LevelTerm(form, level), level_terms[form][level - 1]) << form << " " << level;
    }
  }
  // INT rounds a negative armour down.
  EXPECT_EQ(ArmourTerm(0, -2), -10);
  EXPECT_EQ(ArmourTerm(1, -2), -6);
  EXPECT_EQ(ArmourTerm(2, -3), -3);
  EXPECT_EQ(ArmourTerm(3, -3), -2);
  EXPECT_EQ(ArmourTerm(4, -3), -1);
  EXPECT_EQ(ArmourTerm(9, 10), 2);
  // A protection bonus of a hand-made record takes the product past 32 bits.
  EXPECT_EQ(ArmourTerm(0, 2000000000), 1e10f);

  SystemSettings settings;
  HitBounds bounds = ReadHitBounds(settings);
  EXPECT_EQ(bounds.lowest, 5);
  EXPECT_EQ(bounds.highest, 95);
  EXPECT_TRUE(RollHits(5, bounds, -100));
  EXPECT_FALSE(RollHits(96, bounds, 500));
  EXPECT_TRUE(RollHits(40, bounds, 40));
  EXPECT_FALSE(RollHits(41, bounds, 40));
  // Minimum code 55 (60) above maximum code 45 (40): the maximum wins.
  settings.Cell(79) = 4555;
  bounds = ReadHitBounds(settings);
  EXPECT_EQ(bounds.lowest, 60);
  EXPECT_EQ(bounds.highest, 40);
  EXPECT_TRUE(RollHits(40, bounds, -100));
  EXPECT_FALSE(RollHits(41, bounds, 100));
  settings.Cell(79) = 599;  // codes 5 and 99: 100 and 4
  bounds = ReadHitBounds(settings);
  EXPECT_EQ(bounds.highest, 100);
  EXPECT_EQ(bounds.lowest, 4);
}

// A monster that cannot be struck: every swing misses without a draw, so the attack-count line
// shows the count alone.
TEST_F(MemberMeleeTest, TheAttackCount) {
  struct Case {
    bool combat;
    int level;
    std::vector<int> modifiers;  // attack-count modifiers of worn items
    int expected;
  };
  const Case cases[] = {
      {true, 1, {}, 1},   {true, 4, {}, 1},      {true, 5, {}, 2},     {true, 45, {}, 10},
      {true, 50, {}, 10}, {false, 49, {}, 1},    {false, 50, {}, 2},   {true, 1, {3, 3, -2}, 4},
      {true, 1, {30}, 10}, {true, 1, {30, -4}, 6}, {true, 1, {-5}, 1},
  };
  for (const Case& c : cases) {
    Begin();
    SkilledClass(0, c.combat, false);
    tables().characters.Set(0, character_field::kLevel, c.level);
    tables().monsters.Cell(7, 3) = 0;
    const int fields[] = {battle_field::kShoes, battle_field::kWeapon, battle_field::kArmour};
    for (std::size_t j = 0; j < c.modifiers.size(); ++j) {
      const int item = 20 + static_cast<int>(j);
      tables().items.Set(item, item::kAttackCountChange, c.modifiers[j]);
      rows().At(0, fields[j]) = static_cast<Number>(item);
    }
    Fight();
    EXPECT_TRUE(transcript.Wrote(10, 26, 5, WholeNumberText(c.expected) + " 回攻撃して")) << c.level;
    EXPECT_TRUE(transcript.Wrote(12, 30, 5, "はずれた !"));
    EXPECT_TRUE(transcript.Wrote(8, 24, 5, "NAME0 は MON7 を"));
    EXPECT_EQ(rows().At(0, battle_field::kCommand), 0);
  }
}

// Base 0, level term 5 x 1, armour term 5 x 2, strength 10 against its average 11, and a
// penalty of -25 (the combat skill and an asleep monster): 39. A roll of 39 hits, 40 misses.
TEST_F(MemberMeleeTest, TheHitChanceAgainstAnAsleepMonster) {
  for (const float roll : {0.385f, 0.395f}) {
    Begin();
    state().monster_instances.Set(0, 0, instance_field::kState, monster_state::kHeld);
    Draws({roll, 0.1f});  // the roll; a bare hand's die of 2 faces shows 1
    Fight();
    if (roll < 0.39f) {
      EXPECT_TRUE(Damage(2)) << "one point, doubled against a sleeper";
      EXPECT_EQ(MonsterHp(0, 0), 48);
    } else {
      EXPECT_TRUE(transcript.Wrote(12, 30, 5, "はずれた !"));
      EXPECT_EQ(DrawsLeft(), 1u);
    }
  }
}

// One hit of 10 from a level-20 member without the combat skill (one swing); abilities 10
// against their average 11 (x = -1).
TEST_F(MemberMeleeTest, TheDamageScaling) {
  struct Case {
    int e77, e78;
    int damage;  // 0: a miss
  };
  const Case cases[] = {
      {0, 0, 10},   {1, 0, 14},   {12, 0, 16},  {31, 0, 11},  {52, 0, 11},    {90, 0, 30},
      {100, 0, 9},  {400, 0, 0},  {500, 0, 9},  {0, 2, 7},    {10000, 0, 9},   {2000, 0, 7},
  };
  for (const Case& c : cases) {
    Begin();
    EveryRollHits();
    Weapon(10, 10);
    SkilledClass(0, false, false);
    tables().characters.Set(0, character_field::kLevel, 20);
    tables().settings.Cell(77) = static_cast<Number>(c.e77);
    tables().settings.Cell(78) = static_cast<Number>(c.e78);
    Draws({0.5f});
    Fight();
    if (c.damage == 0) {
      EXPECT_TRUE(transcript.Wrote(12, 30, 5, "はずれた !")) << c.e77;
      EXPECT_EQ(MonsterHp(0, 0), 50);
    } else {
      EXPECT_TRUE(Damage(c.damage)) << c.e77 << " " << c.e78;
      EXPECT_EQ(MonsterHp(0, 0), 50 - c.damage);
    }
    EXPECT_EQ(DrawsLeft(), 0u);
  }
}

// Every step of a scaling term is rounded to single precision: D x (100 + c x) is rounded
// before the division by 100, and the next term starts from the unfloored result. From 60,
// strength 7 above its average (form 5) gives 64.1999969, then agility 20 above (form 8)
// gives 64.1999969 x 500 = 32099.998 and 320.999969 after the division, so 320; one rounding
// of the whole term would give 321.
TEST_F(MemberMeleeTest, EachStepOfTheAbilityTermsIsRounded) {
  struct Case {
    int constant;
    int e77;
    int strength, agility;  // their average is 11
    int damage;
  };
  const Case cases[] = {
      {60, 8500, 18, 31, 320},  {77, 8700, 35, 31, 1308}, {83, 8800, 37, 31, 2572},
      {60, 8500, 17, 31, 318},  {60, 8500, 18, 30, 308},  {60, 8600, 18, 31, 405},
      {60, 1500, 18, 31, 84},   {60, 8500, 10, 31, 297},
  };
  for (const Case& c : cases) {
    Begin(100000);
    EveryRollHits();
    Weapon(10, c.constant);
    SkilledClass(0, false, false);
    tables().characters.Set(0, character_field::kLevel, 20);
    tables().settings.Cell(77) = static_cast<Number>(c.e77);
    rows().At(0, battle_field::kAbilities + 0) = static_cast<Number>(c.strength);
    rows().At(0, battle_field::kAbilities + 4) = static_cast<Number>(c.agility);
    Draws({0.5f});
    Fight();
    EXPECT_TRUE(Damage(c.damage)) << c.constant << " " << c.e77 << " " << c.strength << " " << c.agility;
    EXPECT_EQ(MonsterHp(0, 0), 100000 - c.damage);
  }
}

// The level term INT(D x (10 x INT(L / (T - 89)) + 100) / 100) rounds the product before the
// division: at level 999 and T = 90 a total of 6690 makes 67,502,100, which single precision
// holds as 67,502,096, so the damage is 675,020.
TEST_F(MemberMeleeTest, TheProductOfTheLevelTermIsRounded) {
  struct Case {
    int total;
    int level;
    int damage;
  };
  const Case cases[] = {{6690, 999, 675020}, {6689, 999, 674920}, {6691, 999, 675121}, {6690, 20, 20070}};
  for (const Case& c : cases) {
    Begin(1000000);
    EveryRollHits();
    Weapon(10, 60);
    SkilledClass(0, false, false);
    tables().settings.Set(setting::kMostAttacks, 1);
    tables().characters.Set(0, character_field::kLevel, c.level);
    tables().settings.Cell(77) = 90;
    rows().At(0, battle_field::kDamageBonus) = static_cast<Number>(c.total - 60);
    Draws({0.5f});
    Fight();
    EXPECT_TRUE(Damage(c.damage)) << c.total << " " << c.level;
  }
}

TEST_F(MemberMeleeTest, CriticalHitsAndTheirChances) {
  struct Case {
    bool thief;
    int level;
    bool fill_slots;    // no free slot: no item in force, factor 3
    bool critical_item;  // worn, of critical level 4
    float draw;
    bool critical;
  };
  const Case cases[] = {
      {true, 1, false, false, 0.049f, true},  {true, 1, false, false, 0.051f, false},
      {true, 40, false, false, 0.069f, true}, {true, 40, false, false, 0.071f, false},
      {true, 1, true, false, 0.074f, true},   {true, 1, true, false, 0.076f, false},
      {false, 1, false, true, 0.949f, true},  {false, 1, false, true, 0.951f, false},
      {false, 1, false, false, 0.001f, false},
  };
  for (const Case& c : cases) {
    Begin();
    EveryRollHits();
    SkilledClass(0, true, c.thief);
    tables().characters.Set(0, character_field::kLevel, c.level);
    if (c.fill_slots) {
      MakeItem(tables(), 30, item_type::kAccessory);
      for (int slot = 1; slot <= 8; ++slot) run_->GiveItem(0, slot, 30, slot_code::kCarried);
    }
    if (c.critical_item) {
      MakeItem(tables(), 31, item_type::kAccessory);
      tables().items.Set(31, item::kCriticalHit, 1);
      SetCriticalHitFrequency(tables().items, 31, 4);
      run_->GiveItem(0, 1, 31, slot_code::kEquipped);
    }
    const bool tested = c.thief || c.critical_item;
    Draws(tested ? std::vector<float>{0.5f, c.draw, 0.5f} : std::vector<float>{0.5f, 0.5f});
    Fight();
    EXPECT_EQ(transcript.Wrote(10, 24, 5, "攻撃して致命傷を与えた"), c.critical) << c.level << " " << c.draw;
    EXPECT_EQ(MonsterHp(0, 0) == 0, c.critical);
    EXPECT_EQ(transcript.WroteAnywhere("回攻撃して"), !c.critical);
    EXPECT_EQ(tables().characters.Get(0, character_field::kKills), c.critical ? 1 : 0);
    EXPECT_EQ(state().exp_pool[exp_pool::kBattleWinnings], c.critical ? 30000 : 0);
  }
}

// Two worn items that protect against undead quadruple each hit; one that bars the member's
// race counts for nothing. A negative armour class takes its value off each hit when armour
// affects damage.
TEST_F(MemberMeleeTest, KindProtectionAndArmourAgainstDamage) {
  struct Case {
    int race;
    int armour_mode, monster_armour;
    int damage;
  };
  const Case cases[] = {{0, 1, 2, 40}, {1, 1, 2, 20}, {2, 1, 2, 40}, {0, 2, -10, 30}, {0, 1, -10, 40}};
  for (const Case& c : cases) {
    Begin();
    EveryRollHits();
    Weapon(10, 10);
    tables().monsters.Set(7, monster::kKind, monster_kind::kUndead);
    tables().monsters.Set(7, monster::kArmourClass, c.monster_armour);
    tables().settings.Cell(38) = static_cast<Number>(c.armour_mode);
    tables().characters.Set(0, character_field::kRace, c.race);
    for (const int item : {30, 31}) {
      MakeItem(tables(), item, item_type::kAccessory);
      SetProtectsAgainstKind(tables().items, item, monster_kind::kUndead, true);
      run_->GiveItem(0, item - 28, item, slot_code::kEquipped);
    }
    tables().items.Set(31, item::kRaceEquipBits, 2);  // race 1 barred
    Draws({0.5f});
    Fight();
    EXPECT_TRUE(Damage(c.damage)) << c.race << " " << c.armour_mode;
  }
}

// A target that already fell: nothing is written or drawn and the order stays.
TEST_F(MemberMeleeTest, ATargetAlreadyFallenEndsTheFightAtOnce) {
  Begin(0);
  Draws({0.5f});
  Fight();
  EXPECT_TRUE(transcript.lines().empty());
  EXPECT_EQ(DrawsLeft(), 1u);
  EXPECT_EQ(rows().At(0, battle_field::kCommand), member_command::kFight);
}

// A monster that corrodes weapons: the fell line is replaced by the corrosion line, the weapon
// becomes the broken item and the member's values no longer hold it.
TEST_F(MemberMeleeTest, TheWeaponCorrodesOnTheMonster) {
  Begin(5);
  state().terms[term::kWeapon] = "武器";
  EveryRollHits();
  Weapon(10, 10);
  tables().monsters.Set(7, monster::kWeaponCorrosion, 100);
  Draws({0.5f, 0.5f});
  Fight();
  EXPECT_TRUE(transcript.Wrote(14, 26, 5, "MON7 は倒れた"));
  EXPECT_TRUE(transcript.Wrote(14, 26, 3, "しかし武器が破損した          "));
  EXPECT_EQ(tables().characters.Cell(0, character_field::ItemSlot(1).cell), 10001);
  EXPECT_EQ(rows().At(0, battle_field::kWeapon), 0);
  EXPECT_EQ(Count(0), 0);

  // With its resistance flag and digits of 0 (a chance of 100) the weapon always resists.
  Begin(50);
  EveryRollHits();
  Weapon(10, 10);
  tables().monsters.Set(7, monster::kWeaponCorrosion, 100);
  tables().items.Set(10, item::kCorrosionResistant, 1);
  SetItemCorrosionResistance(tables(), 10, 100);
  Draws({0.5f, 0.5f, 0.99f});
  Fight();
  EXPECT_FALSE(transcript.WroteAnywhere("破損"));
  EXPECT_EQ(slot_code::Item(tables().characters.Cell(0, character_field::ItemSlot(1).cell)), 10);
  EXPECT_EQ(DrawsLeft(), 0u);
}

}  // namespace
}  // namespace tavro::test
