// The altar: the member and item choices, the exchange, the lost offering and the way out.
#include "square_event_fixture.hpp"

namespace tavro::test {
namespace {

constexpr int kAsked = 7;
constexpr int kGiven = 9;

class AltarSquareTest : public SquareEventTest {
 protected:
  void Build(const std::string& script, int slot = 0) {
    StartEvent(script);
    AddMember(2, 1);
    for (int item : {3, 4, kAsked, 5, 6}) {
      tables().item_names.At(item, 0) = "TRUE" + std::to_string(item);
      tables().item_names.At(item, 1) = "SOME" + std::to_string(item);
    }
    // Member 1 (record 0) carries five items; slot 3 holds the asked-for item, equipped.
    const int items[] = {3, 4, kAsked, 5, 6};
    for (int s = 1; s <= 5; ++s) ItemField(0, s) = static_cast<Number>(items[s - 1]);
    ItemField(0, 3) = 1000 + kAsked;
    ItemField(0, 1) = 10003;
    PutFeatureHere(feature::kAltar, {0, kAsked, kGiven, 0}, slot);
  }
};

TEST_F(AltarSquareTest, TheAskedForItemIsExchangedInItsPlace) {
  Build("{Shot members}1{Shot items}3");
  EXPECT_EQ(RunAltarSquare(game()), LabyrinthNext::kRedrawAndFinishSquareEvents);
  EXPECT_EQ(ItemField(0, 1), 10003);
  EXPECT_EQ(ItemField(0, 2), 4);
  EXPECT_EQ(ItemField(0, 3), kGiven);  // unidentified and not equipped
  EXPECT_EQ(ItemField(0, 4), 5);
  EXPECT_EQ(ItemField(0, 5), 6);
  EXPECT_EQ(control(ca::kCurrentCharacter), 0);
  EXPECT_TRUE(Wrote(9, 34, 6, "祭壇があります"));
  EXPECT_TRUE(Drew(206, 190, 15, "だれが奉納しますか ?"));
  EXPECT_TRUE(Wrote(7, 30, 6, "TRUE3"));  // identified
  EXPECT_TRUE(Wrote(8, 30, 6, "SOME4"));
  EXPECT_TRUE(Wrote(7, 27, 6, "1"));
  EXPECT_TRUE(Wrote(3, 25, 6, "NAME0"));
  EXPECT_TRUE(Wrote(4, 23, 7, "どのアイテムを捧げますか ?"));
  EXPECT_TRUE(Wrote(9, 34, 7, "NAME0 は"));
  EXPECT_TRUE(Wrote(11, 32, 7, "何かを得た"));
  EXPECT_TRUE(Drew(410, 72, 13, "0  戻る"));
}

TEST_F(AltarSquareTest, ExchangedItemIsIdentifiedWhenIdentificationIsOff) {
  Build("13");
  tables().settings.Set(setting::kItemUnidentifiedOff, 1);
  RunAltarSquare(game());
  EXPECT_EQ(ItemField(0, 3), 10000 + kGiven);
}

TEST_F(AltarSquareTest, AnyOtherItemIsLostAndTheLaterOnesMoveUp) {
  Build("12");
  RunAltarSquare(game());
  EXPECT_EQ(ItemField(0, 1), 10003);
  EXPECT_EQ(ItemField(0, 2), 1000 + kAsked);
  EXPECT_EQ(ItemField(0, 3), 5);
  EXPECT_EQ(ItemField(0, 4), 6);
  EXPECT_EQ(ItemField(0, 5), 0);
  EXPECT_FALSE(WroteAnywhere("何かを得た"));

  Build("18");  // a full member's last slot: only that slot empties
  for (int s = 6; s <= 8; ++s) ItemField(0, s) = 4;
  ItemField(0, 8) = 6;
  RunAltarSquare(game());
  EXPECT_EQ(ItemField(0, 7), 4);
  EXPECT_EQ(ItemField(0, 8), 0);
}

TEST_F(AltarSquareTest, EmptyHandsAndInputThatLeadsNowhere) {
  // Member 2 carries nothing: the member choice again. The top rows of the back box, "A" and
  // "6" with five items and a click right of the list are ignored; "0" goes back to the
  // member choice; a click on the third row offers slot 3.
  Build("2{Click 400 188}1A6{Click 479 80}0{Shot back}1{Click 300 162}");
  EXPECT_EQ(RunAltarSquare(game()), LabyrinthNext::kRedrawAndFinishSquareEvents);
  EXPECT_EQ(ItemField(0, 3), kGiven);
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_EQ(Cut(ShotRows("back")[9], 34, 14), "祭壇があります");
}

TEST_F(AltarSquareTest, TheTenthSlotAnswersToA) {
  Build("1a");
  tables().settings.Set(setting::kItemSlots, 10);
  for (int s = 6; s <= 9; ++s) ItemField(0, s) = 4;
  ItemField(0, 10) = kAsked;
  RunAltarSquare(game());
  EXPECT_EQ(ItemField(0, 10), kGiven);
  EXPECT_EQ(ItemField(0, 3), 1000 + kAsked);
}

TEST_F(AltarSquareTest, LeavingASecondSlotAltarResumesTheLoopAndAFirstSlotOneGoesOn) {
  Build("0", 1);
  EXPECT_EQ(RunAltarSquare(game()), LabyrinthNext::kResumeLabyrinth);
  // In the first slot the square loop would offer the altar again at once.
  Build("{Click 439 200}{Click 438 211}", 0);
  EXPECT_EQ(RunAltarSquare(game()), LabyrinthNext::kRedrawAndFinishSquareEvents);
  EXPECT_TRUE(input().ScriptUsedUp());
}

}  // namespace
}  // namespace tavro::test
