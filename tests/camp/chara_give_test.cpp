// Handing over gold and items: the receiver's screen, typed amounts and the purse cap, and
// items packed on both sides.
#include <limits>

#include "chara_fixture.hpp"

namespace tavro::test {
namespace {

class CharaGiveTest : public CharaTest {};

TEST_F(CharaGiveTest, GoldAllOrATypedAmountWithinThePurseCap) {
  struct Case {
    const char* what;
    std::int32_t giver, receiver;
    const char* answers;  // after entry 2 and receiver 2
    std::int32_t given;
  };
  const Case cases[] = {
      {"everything", 100, 50, "1", 100},
      {"2.5 rounds to the even 2", 100, 0, "2{Line 2.5}", 2},
      {"3.5 rounds to the even 4", 100, 0, "2{Line 3.5}", 4},
      {"-1 and more than the giver has are asked again", 100, 0, "2{Line -1}{Line 101}{Line 100}", 100},
      {"text that is no number gives nothing", 100, 0, "2{Line abc}", 0},
      {"beyond 32 bits is asked again", 100, 0, "2{Line 99999999999}{Line 7}", 7},
      {"everything beyond the cap waits; an amount beyond it is asked again", 600000000, 500000000,
       "12{Line 500000001}{Line 400000000}", 400000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(std::string("22") + c.answers + "0");
    Party(3);
    Gold(0) = c.giver;
    Gold(1) = c.receiver;
    Gold(2) = 5;
    OpenOn(1);
    EXPECT_TRUE(Done());
    EXPECT_EQ(Gold(0), c.giver - c.given);
    EXPECT_EQ(Gold(1), c.receiver + c.given);
    EXPECT_EQ(Gold(2), 5);
  }
}

TEST_F(CharaGiveTest, TheReceiverScreenRefusesTheGiverAndFullMembers) {
  // Member 2 gives: the giver's own key "2", the full member 3 by key and by a click in its
  // box, a click between two boxes: all ignored; member 1 by a click takes the one item, and
  // the giver, now without items, is back at the menu.
  Start("32" "3{Click 150 360}{Click 150 315}{Click 150 300}" "1" "0");
  Party(4);
  Item(2, item_type::kWeapon);
  for (int s = 1; s <= 8; ++s) Slot(2, s, slot_code::Make(2, 0, true));
  Slot(1, 1, slot_code::Make(2, 0, false));
  Slot(0, 1, slot_code::Make(2, 0, true));
  OpenOn(2);
  EXPECT_TRUE(Done());
  // Member 1 took the item (a click at y 300 hits the box of member 1).
  EXPECT_EQ(SlotOf(0, 2), slot_code::Make(2, 0, false));
  EXPECT_EQ(SlotOf(1, 1), 0);
  EXPECT_TRUE(t.Wrote(16, 13, 6, " 1  NAME0"));
  EXPECT_TRUE(t.Wrote(16, 32, 6, " 1  /  8 "));
  EXPECT_TRUE(t.Wrote(18, 13, 2, " 2  NAME1"));
  EXPECT_TRUE(t.Wrote(20, 13, 2, " 3  NAME2"));
  EXPECT_TRUE(t.Wrote(20, 32, 2, " 8  /  8 "));
  EXPECT_TRUE(t.Wrote(13, 23, 7, "誰に渡しますか ?"));
}

TEST_F(CharaGiveTest, ItemsMoveOneAfterAnotherAndPackTheGiversSlots) {
  // A party of two skips the receiver screen. Slot 3 of five goes first, then slot 1 is
  // refused (equipped), then "0" ends the action.
  Start("3" "3" "1" "0" "0");
  Party(2);
  for (int i = 2; i <= 6; ++i) Item(i, item_type::kWeapon);
  Slot(0, 1, slot_code::Make(2, 1, true));
  Slot(0, 2, slot_code::Make(3, 0, true));
  Slot(0, 3, slot_code::Make(4, 0, false));
  Slot(0, 4, slot_code::Make(5, 0, true));
  Slot(0, 5, slot_code::Make(6, 0, false));
  OpenOn(1);
  EXPECT_TRUE(Done());
  EXPECT_EQ(Slots(0), (std::vector<Number>{slot_code::Make(2, 1, true), slot_code::Make(3, 0, true),
                                           slot_code::Make(5, 0, true), slot_code::Make(6, 0, false), 0, 0, 0, 0}));
  // Unidentified stays unidentified with the new owner.
  EXPECT_EQ(SlotOf(1, 1), slot_code::Make(4, 0, false));
  EXPECT_TRUE(t.Wrote(11, 17, 3, "装備しているアイテムは渡せません"));
  EXPECT_TRUE(t.Wrote(11, 19, 7, "どのアイテムを渡しますか ?"));
  // The grid: the worn item marked "*", an unknown name with "?".
  EXPECT_TRUE(t.Wrote(18, 19, 6, "U4?"));
  EXPECT_TRUE(t.Wrote(14, 18, 6, "*"));
}

TEST_F(CharaGiveTest, HandingOverEndsWhenTheReceiverIsFull) {
  // The receiver has one slot free: after one item the menu is back, and its "0" leaves.
  Start("3" "1" "0");
  Party(2);
  Item(2, item_type::kWeapon);
  Slot(0, 1, slot_code::Make(2, 0, true));
  Slot(0, 2, slot_code::Make(2, 0, true));
  for (int s = 1; s <= 7; ++s) Slot(1, s, slot_code::Make(2, 0, true));
  OpenOn(1);
  EXPECT_TRUE(Done());
  EXPECT_EQ(SlotOf(1, 8), slot_code::Make(2, 0, true));
  EXPECT_EQ(SlotOf(0, 2), 0);
}

}  // namespace
}  // namespace tavro::test
