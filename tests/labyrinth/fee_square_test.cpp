// The fee square: the question, the payer choice by key and click, and the move.
#include "square_event_fixture.hpp"

namespace tavro::test {
namespace {

class FeeSquareTest : public SquareEventTest {
 protected:
  void Build(const std::string& script, int fee_thousands = 2) {
    StartEvent(script);
    AddMember(2, 1);
    AddMember(3, 2);
    Gold(0) = 500;
    Gold(1) = 5000;
    Gold(2) = 2000;
    PutFeatureHere(feature::kWarpForFee, {1, 7, 8, fee_thousands});
    lab().current_floor = 1;
  }
};

TEST_F(FeeSquareTest, OneMemberPaysAndThePartyMoves) {
  Build("{Shot ask}y{Shot payer}12");
  EXPECT_EQ(RunFeeSquare(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(Position(), (Square{7, 8}));
  EXPECT_EQ(Gold(0), 500);  // refused: not enough
  EXPECT_EQ(Gold(1), 3000);
  EXPECT_EQ(Gold(2), 2000);

  const auto ask = ShotRows("ask");
  EXPECT_EQ(Cut(ask[8], 32, 16), "乗り物があります");
  EXPECT_EQ(Cut(ask[9], 36, 16), "（利用料 2000 ）");
  EXPECT_EQ(Cut(ask[10], 33, 14), "利用しますか ?");
  EXPECT_TRUE(Wrote(8, 32, 6, "乗り物があります"));
  EXPECT_TRUE(Wrote(10, 33, 7, "利用しますか ?"));
  EXPECT_EQ(Cut(ShotRows("payer")[10], 33, 15), std::string(15, ' '));
  EXPECT_TRUE(Drew(212, 190, 15, "だれが払いますか ?"));
  EXPECT_TRUE(Drew(374, 190, 13, "0  戻る"));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Drew(30 * i + 178, 221, 13, std::to_string(i), 2)) << i;
  EXPECT_TRUE(Drew(226, 190, 7, "所持金が足りません"));
}

TEST_F(FeeSquareTest, GoldEqualToTheFeeIsEnoughAndAFeeOfZeroCostsNothing) {
  Build("y3");
  EXPECT_EQ(RunFeeSquare(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(Gold(2), 0);

  Build("y1", 0);
  EXPECT_EQ(RunFeeSquare(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(Gold(0), 500);
  EXPECT_TRUE(WroteAnywhere("（利用料 0 ）"));
}

TEST_F(FeeSquareTest, DecliningOrGoingBackLeavesThePartyWhereItIs) {
  for (const char* script : {"n", "0", "-", "y0N", "{Click 400 238}"}) {
    Build(script);
    EXPECT_EQ(RunFeeSquare(game()), LabyrinthNext::kRedrawAndFinishSquareEvents) << script;
    EXPECT_EQ(Position(), (Square{5, 5})) << script;
    EXPECT_EQ(Gold(1), 5000) << script;
  }
}

TEST_F(FeeSquareTest, ClicksOnTheBoxesAndTheGapsBetweenThem) {
  // The gap between YES and NO, then YES's outline; the gap between buttons 1 and 2, the "0"
  // left of the back box, the back box's top rows, a digit beyond the party; then button 2.
  Build("{Click 320 220}{Click 240 210}{Click 230 225}{Click 380 195}{Click 400 188}4a"
        "{Click 231 241}");
  EXPECT_EQ(RunFeeSquare(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(Gold(1), 3000);
  EXPECT_TRUE(input().ScriptUsedUp());
}

}  // namespace
}  // namespace tavro::test
