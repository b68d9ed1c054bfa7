// The first monster: the square's own or a draw from the floor's range for the category the
// level rule leaves, the frequency test, the group's size and its halving; and the tables
// outside the monster table, where no battle takes place.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"

namespace tavro::test {
namespace {

constexpr float kUntakenDraw = 0.5f;  // a draw nobody should take

class FirstMonsterTest : public BattleTest {
 protected:
  // Floor 5 draws monster 11, 12 or 13 for categories 1-3; monster 40 stands on the square.
  void Floor5() {
    Begin();
    values().battle_floor = 5;
    for (int c = 1; c <= 3; ++c) Range(5, c, 10 + c, 10 + c);
    for (const int k : {11, 12, 13, 40}) MakeMonster(k, 9);
    PlaceFeature(tables().map_cells, 5, 5, 0, feature::kMonsterUntilLeft, {40, 0, 0, 0});
  }
};

TEST_F(FirstMonsterTest, KindAlarmAndLevelRuleChooseTheCategoryAndTheHalving) {
  struct Case {
    int kind, alarm, best_level, rule_off, size;
    int monster, count, draws;
  };
  const Case cases[] = {
      {1, 0, 20, 0, 9, 11, 9, 2},  // kind 1 is never raised
      {3, 0, 6, 0, 9, 11, 9, 2},   // best level 6 on floor 5: category 1, not halved
      {3, 0, 8, 0, 9, 12, 9, 2},
      {3, 0, 9, 0, 9, 13, 9, 2},
      {3, 0, 5, 0, 9, 11, 5, 2},   // a weak party's 9 become 5
      {3, 0, 5, 0, 2, 11, 2, 2},   // 2 stay 2
      {3, 0, 5, 0, 3, 11, 2, 2},   // 3 become 2
      {3, 0, 1, 1, 9, 13, 9, 2},   // the rule off: the kind's category, never halved
      {2, 0, 1, 1, 9, 12, 9, 2},
      {4, 0, 1, 0, 9, 40, 9, 1},   // the square's own: no draw before the size, never halved
      {4, 1, 9, 0, 9, 13, 9, 2},   // with the alarm a category-3 draw
      {4, 1, 1, 0, 9, 11, 9, 2},   // lowered by the rule, yet not halved: element 14 holds 4
  };
  for (const Case& c : cases) {
    Floor5();
    for (const int k : {11, 12, 13, 40}) tables().monsters.Set(k, monster::kGroupBonus, c.size);
    tables().settings.Set(setting::kLevelOneRuleOff, c.rule_off);
    values().battle_kind = c.kind;
    values().best_level = c.best_level;
    control(ca::kAlarmFlag) = static_cast<Number>(c.alarm);
    std::vector<float> draws(static_cast<std::size_t>(c.draws), 0.5f);
    draws.push_back(kUntakenDraw);
    Draws(draws);
    EXPECT_EQ(ChooseFirstMonster(battle()), BattleStep::kDrawBattleFrame);
    const std::string label = "kind " + std::to_string(c.kind) + " level " + std::to_string(c.best_level);
    EXPECT_EQ(Kind(0), c.monster) << label;
    EXPECT_EQ(Count(0), c.count) << label;
    EXPECT_EQ(control(ca::kBattleCarry), c.kind) << label;
    EXPECT_EQ(DrawsLeft(), 1u) << label;
  }
}

TEST_F(FirstMonsterTest, AFollowUpBattleDrawsFromCategoryThreeAndMayHalve) {
  Floor5();
  values().battle_kind = 3;  // as the victory sets it for the alarm's battle
  values().best_level = 5;
  control(ca::kAlarmFlag) = 1;
  Draws({0.5f, 0.5f});
  ChooseFirstMonster(battle());
  EXPECT_EQ(Kind(0), 11);
  EXPECT_EQ(Count(0), 5);
  EXPECT_EQ(control(ca::kBattleCarry), 3);
}

// Range 355-364: 364 is drawn again without a frequency draw; 355 (frequency 5) is refused by
// 0.6 x 10 > 5; 356 (frequency 0) is kept without one.
TEST_F(FirstMonsterTest, NumbersBeyondTheTableAreDrawnAgainAndFrequenciesRefuse) {
  Begin();
  Range(1, 1, 355, 364);
  for (const int k : {355, 356}) MakeMonster(k, 1);
  SetAppearanceFrequency(tables(), 355, 5);
  values().battle_kind = 1;
  values().best_level = 10;
  Draws({0.95f, 0.05f, 0.6f, 0.15f, 0.5f, kUntakenDraw});
  ChooseFirstMonster(battle());
  EXPECT_EQ(Kind(0), 356);
  EXPECT_EQ(DrawsLeft(), 1u);

  Begin();
  Range(1, 1, 355, 355);
  MakeMonster(355, 1);
  SetAppearanceFrequency(tables(), 355, 5);
  values().battle_kind = 1;
  values().best_level = 10;
  Draws({0.9f, 0.5f, 0.5f, kUntakenDraw});  // 0.5 x 10 is not above 5: kept
  ChooseFirstMonster(battle());
  EXPECT_EQ(Kind(0), 355);
  EXPECT_EQ(DrawsLeft(), 1u);
}

// Ranges below the table are drawn again like those above it, so that -3..0 yields monster 0.
TEST_F(FirstMonsterTest, NegativeNumbersAreDrawnAgain) {
  Begin();
  Range(1, 1, -3, 0);
  MakeMonster(0, 1);
  values().battle_kind = 1;
  values().best_level = 10;
  Draws({0.1f, 0.9f, 0.5f, kUntakenDraw});
  EXPECT_EQ(ChooseFirstMonster(battle()), BattleStep::kDrawBattleFrame);
  EXPECT_EQ(Kind(0), 0);
  EXPECT_EQ(DrawsLeft(), 1u);
}

// A range without any monster number, or a square's monster outside the table, would draw
// forever or read a row that does not exist: the battle ends after its opening, the party at
// its command input.
TEST_F(FirstMonsterTest, MonstersOutsideTheTableGiveNoBattle) {
  struct Case {
    int kind, first, last, own;
  };
  const Case cases[] = {
      {1, 5, 3, 0}, {1, -5, -1, 0}, {1, 360, 400, 0}, {4, 0, 0, 360}, {4, 0, 0, 999},
  };
  for (const Case& c : cases) {
    Begin();
    Range(1, 1, c.first, c.last);
    PlaceFeature(tables().map_cells, 5, 5, 0, feature::kMonsterUntilLeft, {c.own, 0, 0, 0});
    values().battle_kind = c.kind;
    control(ca::kBattleOutcome) = ca::kBattleOutcomeInTown;
    Draws({kUntakenDraw});
    EXPECT_EQ(ChooseFirstMonster(battle()), BattleStep::kLeaveBattle) << c.first << " " << c.own;
    EXPECT_EQ(control(ca::kBattleOutcome), 0);
    EXPECT_EQ(DrawsLeft(), 1u);
  }
}

}  // namespace
}  // namespace tavro::test
