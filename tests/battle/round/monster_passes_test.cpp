// The candidate passes of a monster that cannot strike: its glare test compares the breath
// value with 50 + r x 50 as the single-precision sum gives it.
#include <gtest/gtest.h>

#include "battle/round/monster_choice.hpp"
#include "round_fixture.hpp"

namespace tavro::test {
namespace {

class MonsterPassesTest : public RoundTest {
 protected:
  // Monster 7 at group 0, out of reach, able to glare, with a spell weight but no spell to
  // cast and no special weight: its one pass (tactics 1) reaches the glare test of a monster
  // that cannot strike, and proposes nothing when the glare is not taken.
  void Begin(Number breath) {
    RoundTest::Begin();
    AddMember(2, 1);
    PlaceGroup(0, 7, 1, 20);
    NoGroupsFrom(1);
    values().tactics_level = 1;
    RoundValues& r = values().round;
    r.direct_weight = 3;
    r.spell_weight = 1;
    r.special_weight = 0;
    r.intelligence = 5;
    r.breath_value = breath;
    r.member_target = 1;
    r.back_row_target = 2;
  }
  int Propose() {
    const ChoosingMonster monster{.g = 0, .i = 0, .k = 7, .can_glare = true};
    EXPECT_TRUE(ProposeCandidateActions(battle(), monster));
    return ActionOf(0, 0);
  }
};

// 50 + r x 50 is a sum rounded to single precision: at r = 671089 / 2^24 the product is
// 2.00000095 and the sum 52 exactly, which a breath value of 52 does not stay below.
TEST_F(MonsterPassesTest, TheGlareOfAMonsterOutOfReach) {
  struct Case {
    Number breath;
    int k;       // the glare test's draw, k / 2^24
    int action;  // 25: a glare at the back row (the target's draw 0.5), 6: nothing
  };
  const Case cases[] = {
      {52, 671089, 6},    // 52.00000095 rounds to 52
      {80, 10066330, 6},  // 80.0000019 rounds to 80
      {99, 16441673, 6},  // 99.0000038 rounds to 99
      {51, 671089, 25},
      {52, 671088, 6},    // 51.99999 rounds to 52
      {52, 8388608, 25},  // 75
      {0, 1, 25},
  };
  for (const Case& c : cases) {
    Begin(c.breath);
    Draws({c.k * 0x1p-24f, 0.5f});
    EXPECT_EQ(Propose(), c.action) << c.breath << " " << c.k;
    EXPECT_EQ(DrawsLeft(), c.action == 25 ? 0u : 1u) << c.breath << " " << c.k;
  }
}

}  // namespace
}  // namespace tavro::test
