// Whole battles with their treasure: a chest forced open sets off its alarm, the follow-up
// battle is fought in the same call of FIGHT, and its victory gives items and gold at once.
#include <gtest/gtest.h>

#include "battle/fight.hpp"
#include "chest_fixture.hpp"
#include "scenario/items.hpp"

namespace tavro::test {
namespace {

class ChestBattleTest : public ChestTest {
 protected:
  // Monster 7, a group of one, on every category of floor 1; a random encounter.
  void Begin(const std::string& script) {
    ChestTest::Begin(script);
    for (int c = 1; c <= 3; ++c) Range(1, c, kMonster, kMonster);
    control(ca::kEncounterKind) = 1;
    Draws(std::vector<float>(40, 0.5f));
  }
};

TEST_F(ChestBattleTest, AnAlarmChainFromTheFirstChestToTheLastGold) {
  // The confirmation's wait scripts the round's eight draws and the trap draw (kind 5), then
  // 0.5 for every later draw.
  Begin("f{Draws 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.34 0.5*}y" "1" "fy");
  // One hit point, armour class 10 and every roll up to the highest bound hitting: the
  // member's fight fells the monster in the first round, before its turn.
  MakeMonster(kMonster, 1, 1);
  tables().monsters.Set(kMonster, monster::kArmourClass, 10);
  tables().settings.Set(setting::kLowestHitChance, 99);
  tables().items.Cell(0, 6) = 5050;  // an empty slot changes no attack count
  Rows(15, 15);
  Adopt(5);
  Allow(15, 5);
  MakeItem(tables(), 100, item_type::kCarried);
  tables().item_names.At(100, 1) = "UNK100";
  tables().treasure_ranks.Set(15, treasure::kFirstChestItem, 100);
  tables().treasure_ranks.Set(15, treasure::kChestItemRange, 1);
  tables().treasure_ranks.Set(15, treasure::kFirstItemChance, 100);
  tables().treasure_ranks.Set(15, treasure::GoldConstant(1), 10);
  tables().treasure_ranks.Set(15, treasure::GoldChance(1), 100);
  tables().treasure_ranks.Set(15, treasure::kMultiplierBase, 1);
  FIGHT(game());
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_EQ(Count("3 29 6 宝箱が見つかりました"), 1u);
  EXPECT_TRUE(transcript.Wrote(6, 28, 6, "TRAP5 の罠が作動してしまった !"));
  EXPECT_EQ(Count("6 23 7 NAME0 は どうしますか ?"), 2u);  // one battle, then its follow-up
  EXPECT_TRUE(transcript.Wrote(11, 26, 6, "UNK100 を手にいれた"));
  EXPECT_EQ(Slot(0, 1), 100);
  // 10 x 1 x the party limit of 6, for the one able member.
  EXPECT_TRUE(transcript.Wrote(11, 26, 6, "それぞれ  60  の金を手にいれた"));
  EXPECT_EQ(Gold(0), 60);
  EXPECT_EQ(control(ca::kAlarmFlag), 0);
  EXPECT_EQ(control(ca::kBattleOutcome), 0);
}

// The win of a test play: every group emptied, the victory and its chest without a round.
TEST_F(ChestBattleTest, TheTestPlaysWinGoesStraightToTheVictory) {
  Begin("9y0");
  control(ca::kTestPlay) = 1;
  Rows(15, 0);
  Allow(15, kNoTrap);
  FIGHT(game());
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_TRUE(transcript.Wrote(16, 69, 6, "Win"));
  EXPECT_TRUE(transcript.Wrote(3, 29, 6, "宝箱が見つかりました"));
  EXPECT_EQ(control(ca::kBattleOutcome), 0);
}

// A successful escape ends the battle without experience or chest; back on the square the
// party came from.
TEST_F(ChestBattleTest, AnEscapeLeavesTheBattle) {
  Begin("ry");
  tables().settings.Set(setting::kEscapeBase, 100);
  tables().party.Set(party_field::kPreviousFloorFacing, FloorFacing(1, kSouth));
  tables().party.Set(party_field::kPreviousSquare, SquareCode(5, 4));
  FIGHT(game());
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_FALSE(transcript.WroteAnywhere("の経験値を得た"));
  EXPECT_EQ(tables().party.Get(party_field::kSquare), SquareCode(5, 4));
  EXPECT_EQ(control(ca::kBattleOutcome), 0);
}

}  // namespace
}  // namespace tavro::test
