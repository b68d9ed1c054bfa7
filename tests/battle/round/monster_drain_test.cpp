// The maximum hit points a level drain rolls again: the random base INT(range x r + 0.999) is
// a product and a sum, each rounded to single precision, with 0.999 as a single-precision
// constant.
#include <gtest/gtest.h>

#include "round_fixture.hpp"

namespace tavro::test {
namespace {

class MonsterDrainTest : public RoundTest {
 protected:
  // Monster 7 (level 1) at group 0 hits member 1 (record 0, level 5, 10 of 10 hit points) for
  // 1 and drains one level; armour affects the hit chance only, and the maximum is rolled
  // again for the new level with class 0's hit dice: a random base of `range` faces, the
  // constant 1 and increase dice of 0 sides, which roll 1 each.
  void Begin(int range) {
    RoundTest::Begin();
    state().terms[term::kLevel] = "レベル";
    PlaceGroup(0, 7, 1, 20);
    NoGroupsFrom(1);
    tables().monsters.Set(7, monster::kLevel, 1);
    tables().monsters.Set(7, monster::kDrainLevels, 1);
    Attack(7, 1, 0, 0, 1);
    Order(1, member_command::kFight, 0);
    tables().settings.Cell(38) = 1;
    tables().settings.Set(setting::kHitPointsReroll, 1);
    tables().classes.Set(0, class_field::kInitialFaces, range);
    tables().classes.Set(0, class_field::kConstantUnits, 1);
    tables().classes.Set(0, class_field::kIncreaseUnits, 0);
    tables().characters.Set(0, character_field::kLevel, 5);
  }
};

// The fresh maximum at level 4 is 1 + base + 3; the old maximum of 10 loses 10 - fresh. Where
// range x r lies just above a whole number n, range x r + 0.999 rounds to n + 1 in single
// precision (3 x 0.333666623 = 1.001, and 1.001 + 0.999 is 2).
TEST_F(MonsterDrainTest, TheRandomBaseOfTheMaximumRolledAgain) {
  struct Case {
    int range;
    int k;     // the base's draw, k / 2^24
    int base;  // INT(range x r + 0.999)
  };
  const Case cases[] = {
      {3, 5597997, 2},   // 0.333666623
      {2, 8396996, 2},   // 0.500499964
      {4, 4198498, 2},   // 0.250249982
      {8, 2099249, 2},   // 0.125124991
      {9, 1865999, 2},   // 0.111222208
      {3, 5597996, 1},   // 0.333666563: 1.99999988
      {3, 5597998, 2},
      {3, 6710886, 2},   // 0.4
      {3, 5033165, 1},   // 0.3
      {0, 5597997, 0},
      {20, 16777215, 20},
  };
  for (const Case& c : cases) {
    Begin(c.range);
    // The hit, the critical test's two numbers, the four saves (the drain lands at 0.5 x 25),
    // the base, and the three increase dice.
    Draws({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, c.k * 0x1p-24f, 0.5f, 0.5f, 0.5f});
    MonsterMelee(battle(), 0, 0, 1);
    EXPECT_EQ(DrawsLeft(), 0u) << c.range << " " << c.k;
    const int fresh = 1 + c.base + 3;
    const int loss = fresh < 10 ? 10 - fresh : 1;
    EXPECT_EQ(tables().characters.Get(0, character_field::kLevel), 4);
    EXPECT_EQ(tables().characters.Get(0, character_field::kMaxHitPoints), 10 - loss) << c.range << " " << c.k;
    EXPECT_EQ(Hp(0), 10 - 1 - loss) << c.range << " " << c.k;
  }
}

}  // namespace
}  // namespace tavro::test
