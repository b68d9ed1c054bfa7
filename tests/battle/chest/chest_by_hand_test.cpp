// Forcing the chest and disarming its trap by hand: who acts, the list of trap kinds, the skill
// test, the chance and luck of a failed disarm, and the trap going off.
#include <gtest/gtest.h>

#include "chest_fixture.hpp"
#include "scenario/classes.hpp"

namespace tavro::test {
namespace {

constexpr int kThiefOnly = 1;
constexpr int kThiefFighter = 2;
constexpr int kFighter = 3;

class ChestByHandTest : public ChestTest {
 protected:
  void Begin(const std::string& script, int size = 1) {
    ChestTest::Begin(script, size);
    auto& classes = tables().classes;
    classes.Set(kThiefOnly, class_field::kThiefSkill, 1);
    classes.Set(kThiefFighter, class_field::kThiefSkill, 1);
    classes.Set(kThiefFighter, class_field::kCombatSkill, 1);
    classes.Set(kFighter, class_field::kCombatSkill, 1);
    for (const int kind : {2, 5, 9}) Adopt(kind);
    tables().chest_traps.Set(2, chest_trap::kLevel, 2);
    values().battle_floor = 4;
    control(ca::kReferenceAbility) = 18;
  }
  // The member at a position: his class, dexterity (ability 5), luck (ability 6) and level.
  void Member(int position, int class_slot, int dexterity, int luck, int level = 5) {
    const int record = position - 1;
    tables().characters.Set(record, character_field::kClass, class_slot);
    tables().characters.Set(record, character_field::kLevel, level);
    rows().At(position - 1, battle_field::kAbilities + 5) = static_cast<Number>(dexterity);
    rows().At(position - 1, battle_field::kAbilities + 6) = static_cast<Number>(luck);
  }
};

TEST_F(ChestByHandTest, ForcingAChestWithoutATrap) {
  Begin("");
  values().chest_trap = kNoTrap;
  EXPECT_EQ(ForceChest(battle()), ChestStep::kTakeChestItems);
  EXPECT_TRUE(transcript.Wrote(6, 28, 6, "宝箱に罠は無かった"));
  EXPECT_FALSE(transcript.WroteAnywhere("誰が"));
}

// The trap always goes off on the member chosen; one who cannot act is refused silently.
TEST_F(ChestByHandTest, ForcingSetsTheTrapOffOnTheChosenMember) {
  Begin("2{Click 214 144}", 3);
  tables().characters.Set(1, character_field::kStatus, status::kWell + 10);
  values().chest_trap = 0;
  EXPECT_EQ(ForceChest(battle()), ChestStep::kTakeChestItems);
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_TRUE(transcript.Wrote(5, 30, 7, "誰が宝箱を開けますか ?"));
  EXPECT_EQ(Count("5 30 7 誰が宝箱を開けますか ?"), 1u);
  EXPECT_TRUE(transcript.Wrote(6, 28, 6, "TRAP0 の罠が作動してしまった !"));
  EXPECT_EQ(values().chest_opener, 1);
  EXPECT_EQ(Status(0), status::kWell + 1000);
  EXPECT_EQ(Clock(), 2 + 20);  // a tick for each wait, and the pause

  Begin("0", 2);
  values().chest_trap = 0;
  EXPECT_EQ(ForceChest(battle()), ChestStep::kShowChestMenu);
  EXPECT_EQ(Status(0), status::kWell);
}

TEST_F(ChestByHandTest, TheAlarmEndsTheChestWithoutItems) {
  Begin("");
  values().chest_trap = 5;
  EXPECT_EQ(ForceChest(battle()), ChestStep::kFinishChest);
  EXPECT_EQ(control(ca::kAlarmFlag), 1);
}

// Kinds 2, 5 and 9 adopted: numbered 1-3, in columns of five; other keys name nothing.
TEST_F(ChestByHandTest, TheListOfTrapKinds) {
  Begin("456789ABCDEFabcdef{Click 212 120}{Click 300 210}{Click 300 143}3");
  values().chest_trap = kNoTrap;
  EXPECT_EQ(DisarmTrapByHand(battle()), ChestStep::kTakeChestItems);
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_TRUE(transcript.Drew(216, 120, 13, "TRAP2"));
  EXPECT_TRUE(transcript.Drew(196, 120, 13, " 1"));
  EXPECT_TRUE(transcript.Drew(216, 180, 13, "TRAP9"));
  EXPECT_TRUE(transcript.Wrote(2, 30, 7, "NAME0 は"));
  EXPECT_TRUE(transcript.Wrote(3, 30, 7, "どの罠を解除しますか ?"));
  EXPECT_TRUE(transcript.Wrote(3, 60, 6, "0    戻る"));
  EXPECT_TRUE(transcript.Wrote(9, 26, 6, "宝箱に罠は無かった"));
}

TEST_F(ChestByHandTest, TheTenthAndEleventhKindsByLetter) {
  Begin("B");
  for (int kind = 0; kind < kTrapKindCount; ++kind) Adopt(kind);
  values().chest_trap = kNoTrap;
  EXPECT_EQ(DisarmTrapByHand(battle()), ChestStep::kTakeChestItems);
  EXPECT_TRUE(transcript.Drew(350, 240, 13, "A"));  // the tenth, at the foot of the second column
  EXPECT_TRUE(transcript.Drew(508, 120, 13, "TRAP10"));
  EXPECT_TRUE(transcript.Drew(496, 120, 13, "B"));
  for (const char* back : {"0", "o", "{Click 490 40}"}) {
    Begin(back);
    values().chest_trap = 2;
    EXPECT_EQ(DisarmTrapByHand(battle()), ChestStep::kShowChestMenu) << back;
  }
}

// The skill test of the right kind: F x dexterity + INT(level / 10) against
// r x (R x 50 + L x (10 D + 1) + INT(floor / 3)), with R 18, L 2, floor 4, dexterity 15.
TEST_F(ChestByHandTest, TheSkillTestByClassAndDifficulty) {
  struct Case {
    int class_slot, stored, level;
    float r;
    bool disarmed;
  };
  const Case cases[] = {
      // Thief only, 750 against r x (900 + 1002 + 1) for a stored 0 (D 50).
      {kThiefOnly, 0, 5, 0.39f, true},   {kThiefOnly, 0, 5, 0.40f, false},
      {kThiefOnly, 50, 5, 0.83f, true},  {kThiefOnly, 50, 5, 0.84f, false},  // D 0: 903
      {kThiefOnly, 49, 5, 0.26f, true},  {kThiefOnly, 49, 5, 0.27f, false},  // D 99: 2883
      {kThiefOnly, 99, 5, 0.39f, true},  {kThiefOnly, 99, 5, 0.40f, false},  // D 49: 1883
      {kThiefFighter, 0, 5, 0.35f, true}, {kThiefFighter, 0, 5, 0.36f, false},  // 675
      {kFighter, 0, 5, 0.07f, true},     {kFighter, 0, 5, 0.08f, false},       // 150
      {kFighter, 0, 20, 0.0795f, true},                                        // 152
  };
  for (const Case& c : cases) {
    Begin("1");
    Member(1, c.class_slot, 15, 99, c.level);
    tables().settings.Set(setting::kTrapDisarmDifficulty, (c.stored + 50) % 100);
    values().chest_trap = 2;
    Draws({c.r, 0.5f});
    EXPECT_EQ(DisarmTrapByHand(battle()), c.disarmed ? ChestStep::kTakeChestItems : ChestStep::kShowChestMenu)
        << c.class_slot << " " << c.stored << " " << c.r;
    EXPECT_EQ(transcript.Wrote(9, 26, 6, "罠の解除に成功した"), c.disarmed);
    EXPECT_EQ(transcript.Wrote(9, 26, 6, "罠は解除できなかった"), !c.disarmed);
  }
}

// A failed test of the right kind: the scenario's chance 2^(d - 1) % for the digit d of a cell
// from 10000 up, whatever its size, then the luck save against r x (R x 3 + 5) = r x 59.
TEST_F(ChestByHandTest, AFailedDisarmMaySetTheTrapOff) {
  struct Case {
    Number cell;  // d = INT(cell / 10000)
    std::vector<float> draws;
    bool off;
    std::size_t used;
  };
  const Case cases[] = {
      {0, {0.99f}, false, 1},
      {60000, {0.99f, 0.33f}, false, 2},
      {60000, {0.99f, 0.31f, 0.1f}, false, 3},   // luck 10 > 5.9
      {60000, {0.99f, 0.31f, 0.2f}, true, 3},    // luck 10 < 11.8
      {10000, {0.99f, 0.011f, 0.9f}, false, 2},  // 1.1 > 1 %
      {330000, {0.99f, 0.99f, 0.2f}, true, 3},   // 2^32 %: no draw escapes it
      {-30000, {0.99f}, false, 1},               // below 10000: never goes off
  };
  for (const Case& c : cases) {
    Begin("1");
    Member(1, kFighter, 15, 10);
    tables().items.Cell(kFailedDisarmRow, 26) = c.cell;
    values().chest_trap = 2;
    std::vector<float> draws = c.draws;
    draws.push_back(0.5f);
    Draws(draws);
    EXPECT_EQ(DisarmTrapByHand(battle()), c.off ? ChestStep::kTakeChestItems : ChestStep::kShowChestMenu)
        << c.cell;
    EXPECT_EQ(DrawsLeft(), c.draws.size() + 1 - c.used) << c.cell;
    EXPECT_EQ(transcript.Wrote(9, 26, 6, "TRAP2 の罠が作動してしまった !"), c.off) << c.cell;
    EXPECT_EQ(Clock(), 1 + (c.off ? 30 + 20 : 0)) << c.cell;  // the wait's tick, the pauses
  }
}

// A wrong kind: the luck save, or the true kind is told and goes off.
TEST_F(ChestByHandTest, AWrongKindSetsTheTrapOffUnlessLuckSaves) {
  Begin("1");
  Member(1, kThiefOnly, 99, 10);
  values().chest_trap = 9;
  Draws({0.1f});
  EXPECT_EQ(DisarmTrapByHand(battle()), ChestStep::kShowChestMenu);
  EXPECT_TRUE(transcript.Wrote(9, 26, 6, "罠は解除できなかった"));

  Begin("1");
  Member(1, kThiefOnly, 99, 10);
  values().chest_trap = 5;
  Draws({0.2f});
  EXPECT_EQ(DisarmTrapByHand(battle()), ChestStep::kFinishChest);
  EXPECT_TRUE(transcript.Wrote(9, 26, 6, "罠は TRAP5 だった"));
  EXPECT_TRUE(transcript.Wrote(9, 26, 6, "TRAP5 の罠が作動してしまった !"));
  EXPECT_EQ(control(ca::kAlarmFlag), 1);
  EXPECT_EQ(Clock(), 1 + 20 + 20);
}

}  // namespace
}  // namespace tavro::test
