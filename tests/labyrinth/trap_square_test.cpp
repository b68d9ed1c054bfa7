// The trap squares: damage with its save and minimum, deaths, poison, and the titles.
#include "square_event_fixture.hpp"

namespace tavro::test {
namespace {

class TrapSquareTest : public SquareEventTest {
 protected:
  // Three members; the trap start has left the cursor at column 34 of row 9.
  void Build(int code, const std::vector<float>& draws) {
    StartEvent("x");
    AddMember(2, 1);
    AddMember(3, 2);
    tables().settings.Cell(73) = 10;  // damage 10 %
    control(ca::kReferenceAbility) = 10;
    PutFeatureHere(code, {0, 0, 0, 0});
    random().Script(draws);
    screen().SetTextColour(6);
    screen().Locate(34, 9);
  }
  // The save of a marching position: its effective abilities 4 and 6.
  void SetSave(int position, int first, int second) {
    game().state.battle_members.At(position - 1, battle_field::kAbilities + 4) = static_cast<Number>(first);
    game().state.battle_members.At(position - 1, battle_field::kAbilities + 6) = static_cast<Number>(second);
  }
  void SetHitPoints(int record, int hp, int max) {
    tables().characters.Set(record, character_field::kHitPoints, hp);
    tables().characters.Set(record, character_field::kMaxHitPoints, max);
  }
};

TEST_F(TrapSquareTest, PitDamageWithSavesMinimumAndDeath) {
  Build(feature::kPit, {0.5f, 0.5f, 0.5f});  // the bar is 0.5 x 10 x 3 = 15
  SetSave(1, 8, 8);  // 16 > 15: halved, INT(4 / 2) = 2
  SetHitPoints(0, 40, 40);
  SetSave(2, 8, 7);  // 15 is not above 15: INT(1.5) = 1
  SetHitPoints(1, 15, 15);
  SetHitPoints(2, 0, 10);
  EXPECT_EQ(ApplyTrapDamage(game()), LabyrinthNext::kRedrawAndFinishSquareEvents);
  EXPECT_EQ(HitPoints(0), 38);
  EXPECT_EQ(HitPoints(1), 14);
  EXPECT_EQ(HitPoints(2), 0);
  EXPECT_EQ(Status(2), status::kDead);
  EXPECT_TRUE(Wrote(16, 55, 6, "  38"));
  EXPECT_TRUE(Wrote(17, 55, 6, "  14"));
  EXPECT_TRUE(Wrote(18, 55, 6, "   0"));
  EXPECT_TRUE(Wrote(10, 26, 6, "NAME2 は死んだ"));
  EXPECT_FALSE(WroteAnywhere("NAME1 は死んだ"));
}

TEST_F(TrapSquareTest, MinimumOfOneComesAfterTheHalvingAndTheDeadDieOnce) {
  Build(feature::kCaveIn, {0.1f, 0.1f, 0.1f});
  tables().settings.Cell(73) = 0;
  SetSave(1, 50, 50);  // saved: INT(0 / 2) = 0, raised to 1
  SetHitPoints(0, 15, 15);
  SetHitPoints(1, 0, 10);
  tables().characters.Set(1, character_field::kStatus, status::kDead);
  SetHitPoints(2, 1, 10);
  EXPECT_EQ(ApplyTrapDamage(game()), LabyrinthNext::kRedrawAndFinishSquareEvents);
  EXPECT_EQ(HitPoints(0), 14);
  EXPECT_EQ(HitPoints(1), 0);
  EXPECT_EQ(HitPoints(2), 0);
  EXPECT_FALSE(WroteAnywhere("NAME1 は死んだ"));
  EXPECT_TRUE(Wrote(10, 26, 6, "NAME2 は死んだ"));
  EXPECT_TRUE(Wrote(9, 34, 6, "  落盤だ !"));
}

TEST_F(TrapSquareTest, PoisonSetsItsDigitOnlyBelowPetrification) {
  struct Case {
    int code, before, after;
  };
  for (const Case c : {Case{feature::kPoisonPool, 1, 1001}, Case{feature::kPoisonFog, 11, 1011},
                       Case{feature::kPoisonPool, 101, 1101}, Case{feature::kPoisonFog, 1001, 1001},
                       Case{feature::kPoisonPool, 10000, 10000}}) {
    Build(c.code, {0.5f, 0.5f, 0.5f});
    tables().characters.Set(0, character_field::kStatus, c.before);
    SetSave(2, 8, 7);  // 15 is not below the bar of 15: no poison
    EXPECT_EQ(ApplyTrapDamage(game()), LabyrinthNext::kRedrawAndFinishSquareEvents);
    EXPECT_EQ(Status(0), c.after) << c.before;
    EXPECT_EQ(Status(1), 1);
    EXPECT_EQ(Status(2), 1001);
    EXPECT_EQ(HitPoints(0), 10);
    EXPECT_TRUE(Wrote(9, 34, 6, c.code == feature::kPoisonPool ? " 毒の池だ !" : " 毒の霧だ !"));
  }
}

}  // namespace
}  // namespace tavro::test
