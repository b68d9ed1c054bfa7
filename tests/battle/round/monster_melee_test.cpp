// A monster's melee and its effects: the hit chance, armour against damage and the got-through
// rule, the special attacks and the items that cancel them, poison, paralysis and
// petrification together, the level drain that loses a member, and armour corrosion.
#include <gtest/gtest.h>

#include "round_fixture.hpp"

namespace tavro::test {
namespace {

class MonsterMeleeTest : public RoundTest {
 protected:
  // Monster 7 (level 1) at group 0 strikes member 1 (record 0, 10 of 10 hit points, armour
  // class 10, every ability 10) with one attack of a constant; reference ability 10.
  void Begin(int constant = 5) {
    RoundTest::Begin();
    state().terms[term::kPetrified] = "石化";
    state().terms[term::kLevel] = "レベル";
    state().terms[term::kArmour] = "鎧";
    PlaceGroup(0, 7, 1, 20);
    NoGroupsFrom(1);
    tables().monsters.Set(7, monster::kLevel, 1);
    Attack(7, 1, 0, 0, constant);
    Order(1, member_command::kFight, 0);
  }
  void Strike() { MonsterMelee(battle(), 0, 0, 1); }
  bool EffectLine(const std::string& text) { return transcript.Wrote(14, 24, 3, text); }
};

// Elements 75, 78 and 79 at 0: a level-4 monster against armour class 2 has 5 x 4 + 5 x 2 = 30.
TEST_F(MonsterMeleeTest, TheHitChanceAndItsRolls) {
  for (const float roll : {0.295f, 0.305f}) {
    Begin();
    tables().settings.Cell(38) = 1;
    tables().monsters.Set(7, monster::kLevel, 4);
    rows().At(0, battle_field::kArmourClass) = 2;
    Draws({roll, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    Strike();
    EXPECT_TRUE(transcript.Wrote(8, 24, 3, "MON7 は NAME0 を"));
    EXPECT_TRUE(transcript.Wrote(10, 26, 3, " 1  回攻撃して"));
    if (roll < 0.3f) {
      EXPECT_TRUE(transcript.Wrote(12, 28, 3, " 5  のダメージを与えた"));
      EXPECT_EQ(Hp(0), 5);
      EXPECT_TRUE(transcript.Wrote(16, 55, 6, "   5"));
      EXPECT_EQ(DrawsLeft(), 0u) << "the critical and the four special rolls are drawn";
    } else {
      EXPECT_TRUE(transcript.Wrote(12, 30, 3, "はずれた !"));
      EXPECT_EQ(Hp(0), 10);
      EXPECT_EQ(DrawsLeft(), 6u);
    }
  }
}

// Armour class 3 under armour mode 2 takes 7 from each hit: a hit of 6 deals 0 and does not
// get through, so no special attack is rolled; a hit of 7 deals 0 but gets through.
TEST_F(MonsterMeleeTest, ArmourAgainstDamageAndTheGotThroughRule) {
  for (const int hit : {6, 7}) {
    Begin(hit);
    tables().settings.Cell(38) = 2;
    EveryRollHits();
    tables().monsters.Set(7, monster::kPoisonAttack, 1);
    rows().At(0, battle_field::kArmourClass) = 3;
    Draws({0.5f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f});
    Strike();
    EXPECT_TRUE(transcript.Wrote(12, 28, 3, " 0  のダメージを与えた"));
    EXPECT_EQ(Hp(0), 10);
    EXPECT_EQ(Status(0), hit == 6 ? status::kWell : status::kWell + 1000) << hit;
    EXPECT_EQ(DrawsLeft(), hit == 6 ? 4u : 0u);
  }
}

// Poison, paralysis and petrification all land: three messages in turn, the conditions kept
// under the petrified part, the order cleared.
TEST_F(MonsterMeleeTest, ThreeConditionsLandTogether) {
  Begin(1);
  tables().settings.Cell(38) = 1;
  tables().monsters.Set(7, monster::kPoisonAttack, 1);
  tables().monsters.Set(7, monster::kParalyzeAttack, 1);
  tables().monsters.Set(7, monster::kPetrifyAttack, 1);
  random().ReplaceScript({0.5f}, 0.5f);
  Strike();
  EXPECT_TRUE(EffectLine("NAME0 は毒に侵された"));
  EXPECT_TRUE(EffectLine("NAME0 は麻痺した"));
  EXPECT_TRUE(EffectLine("NAME0 は石化した"));
  EXPECT_EQ(Status(0), 11101);
  EXPECT_EQ(rows().At(0, battle_field::kCommand), 0);
  EXPECT_TRUE(transcript.Wrote(16, 55, 6, "   9"));
}

// An item with the poison resistance and a cancelling chance of 100: worn it always cancels;
// carried it cancels only when it cannot be equipped or its carry bit is set.
TEST_F(MonsterMeleeTest, ItemsCancelThePoison) {
  struct Case {
    int type, held, carry_bits;
    bool cancels;
  };
  const Case cases[] = {{item_type::kAccessory, slot_code::kEquipped, 0, true},
                        {item_type::kAccessory, slot_code::kCarried, 0, false},
                        {item_type::kAccessory, slot_code::kCarried, 32, true},
                        {item_type::kCarried, slot_code::kCarried, 0, true},
                        {item_type::kArmour, slot_code::kCursed, 0, true}};
  for (const Case& c : cases) {
    Begin(1);
    tables().settings.Cell(38) = 1;
    tables().monsters.Set(7, monster::kPoisonAttack, 1);
    MakeItem(tables(), 40, c.type);
    tables().items.Set(40, item::kPoisonResistance, 1);
    tables().items.Set(40, item::kCarryEffects, c.carry_bits);
    run_->GiveItem(0, 3, 40, c.held);
    random().ReplaceScript({0.5f}, 0.5f);
    Strike();
    EXPECT_EQ(Status(0), c.cancels ? status::kWell : status::kWell + 1000) << c.type << " " << c.held;
  }
}

// A drain of 3 on a level-2 member: the message shows 3, the level goes to 0 with 2 counted,
// the member is lost with 0 hit points and no experience.
TEST_F(MonsterMeleeTest, ADrainToLevelZeroLosesTheMember) {
  Begin(1);
  tables().settings.Cell(38) = 1;
  tables().monsters.Set(7, monster::kDrainLevels, 3);
  tables().characters.Set(0, character_field::kLevel, 2);
  tables().purse.At(0, purse::kExperience) = 5000;
  random().ReplaceScript({0.5f}, 0.5f);
  Strike();
  EXPECT_TRUE(EffectLine("NAME0 はレベルを  3  下げられた"));
  EXPECT_TRUE(EffectLine("NAME0 は消失した !"));
  EXPECT_EQ(tables().characters.Get(0, character_field::kLevel), 0);
  EXPECT_EQ(rows().At(0, battle_field::kLevelsLost), 2);
  EXPECT_EQ(Status(0), status::kLost);
  EXPECT_EQ(Hp(0), 0);
  EXPECT_EQ(tables().purse.At(0, purse::kExperience), 0);
  EXPECT_EQ(tables().characters.Get(0, character_field::kMaxHitPoints), 9) << "one roll of a die of 0 sides";
  EXPECT_TRUE(transcript.Wrote(16, 55, 6, "   0"));
  EXPECT_FALSE(transcript.WroteAnywhere("は死んだ"));
}

// With element 71's units digit not 0 the drained member's maximum is rolled again for the new
// level: class 0's hit dice of 0 sides give 1 per level after the first plus the constant; a
// fresh value at or above the old maximum still costs 1.
TEST_F(MonsterMeleeTest, ADrainRollsTheMaximumAgain) {
  struct Case {
    int constant;
    int maximum;
  };
  const Case cases[] = {{0, 3}, {9, 9}};  // fresh 0 + 3 = 3; fresh 9 + 3 = 12, above 10: loss 1
  for (const Case& c : cases) {
    Begin(1);
    tables().settings.Cell(38) = 1;
    tables().settings.Set(setting::kHitPointsReroll, 1);
    tables().classes.Set(0, class_field::kConstantUnits, c.constant);
    tables().monsters.Set(7, monster::kDrainLevels, 1);
    tables().characters.Set(0, character_field::kLevel, 5);
    random().ReplaceScript({0.5f}, 0.5f);
    Strike();
    EXPECT_EQ(tables().characters.Get(0, character_field::kLevel), 4);
    EXPECT_EQ(tables().characters.Get(0, character_field::kMaxHitPoints), c.maximum) << c.constant;
    EXPECT_EQ(Hp(0), 10 - 1 - (10 - c.maximum)) << c.constant;
    EXPECT_EQ(rows().At(0, battle_field::kLevelsLost), 1);
  }
}

// A dead member whose hit points a drain took to -2147483520 is struck for 150 more: in
// single precision the sum stays at the foot of the range, -2^31.
TEST_F(MonsterMeleeTest, HitPointsAtTheFootOfTheRangeStayThere) {
  Begin(99);
  tables().settings.Cell(38) = 1;
  EveryRollHits();
  Attack(7, 2, 0, 0, 51);
  tables().characters.Set(0, character_field::kStatus, status::kDead);
  tables().characters.Set(0, character_field::kHitPoints, -2147483520);
  random().ReplaceScript({0.5f}, 0.5f);
  Strike();
  EXPECT_TRUE(transcript.Wrote(12, 28, 3, " 150  のダメージを与えた"));
  EXPECT_EQ(Hp(0), -2147483647 - 1);
  EXPECT_EQ(Status(0), status::kDead);
}

// A monster of corrosion mode 2 breaks the first worn armour on a hit ("そして") and on a
// complete miss ("しかし"); mode 1 never on a miss.
TEST_F(MonsterMeleeTest, ArmourCorrodesOnAHitAndOnAMiss) {
  struct Case {
    int mode;
    float roll;  // 0.5 hits, 0.99 misses
    const char* line;
  };
  const Case cases[] = {{2, 0.5f, "そして鎧が破損した"}, {2, 0.99f, "しかし鎧が破損した"}, {1, 0.99f, ""},
                        {1, 0.5f, "そして鎧が破損した"}};
  for (const Case& c : cases) {
    Begin(1);
    tables().settings.Cell(38) = 1;
    tables().monsters.Set(7, monster::kCorrosion, c.mode);
    MakeItem(tables(), 41, item_type::kArmour);
    // A worn slot of item 0, here a scenario's armour row: it holds nothing that corrodes.
    tables().items.Set(0, item::kType, item_type::kArmour);
    run_->GiveItem(0, 1, 0, slot_code::kEquipped);
    run_->GiveItem(0, 2, 41, slot_code::kEquipped);
    random().ReplaceScript({c.roll}, 0.5f);
    Strike();
    const bool broke = std::string(c.line) != "";
    EXPECT_EQ(transcript.Wrote(14, 26, 3, c.line), broke) << c.mode << " " << c.roll;
    EXPECT_EQ(tables().characters.Cell(0, character_field::ItemSlot(2).cell), broke ? 10001 : slot_code::Make(41, 1, true));
    EXPECT_EQ(tables().characters.Cell(0, character_field::ItemSlot(1).cell), slot_code::Make(0, 1, true));
  }
}

}  // namespace
}  // namespace tavro::test
