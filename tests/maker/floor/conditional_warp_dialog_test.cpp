// The conditional warp dialog: each condition with its value and its destination, in either
// slot with the low two digits kept.
#include <gtest/gtest.h>

#include "floor_editor_fixture.hpp"

namespace tavro {
namespace {

using test::CheckDialogInBothSlots;
using test::Click;
using test::DialogCase;
using test::Entry;
using test::kNextPage;
using test::Layers;

using test::kBack;
constexpr MakerPlace kWarp = MakerPlace::kRunConditionalWarpDialog;
// A slot that held a monster with its items over wall codes 12 and 40 and a guarded room.
constexpr Layers kOldWarp = {1910, 1212, 3340, 4401};


void ByKey(test::FloorEditorRun& run) { run.maker().feature_by_key = 1; }

TEST(ConditionalWarpDialog, ItemConditionsStoreTheItemThenTheDestination) {
  const DialogCase cases[] = {
      // Item 1 lacked; floor 3, north 2, east 1.
      {kWarp, "1" + Entry(0) + "3" "2" "1", kOldWarp, {312, 112, 240, 101}, kBack},
      // The first item of page 1 is item 121; held; to the town.
      {kWarp, "2" + kNextPage + Entry(0) + "0", kOldWarp, {16, 12, 40, 12101}, kBack},
      // Page 2 then page 0 again: item 360 is on page 2.
      {kWarp, "2" + kNextPage + kNextPage + Entry(119) + "0", kOldWarp, {16, 12, 40, 36001}, kBack},
      {kWarp, "1" + kNextPage + kNextPage + kNextPage + Entry(4) + "0", kOldWarp, {12, 12, 40, 501}, kBack},
      // Stopped in the list: the code is stored, the rest as it was.
      {kWarp, "1", kOldWarp, {12, 1212, 3340, 4401}, MakerPlace::kLeave},
  };
  for (const DialogCase& c : cases) CheckDialogInBothSlots(c);
}

TEST(ConditionalWarpDialog, ThePartySizeWarpKeepsP4ForTheTownAndClearsItAfterAFloor) {
  CheckDialogInBothSlots({kWarp, "3" "0", kOldWarp, {35, 12, 40, 4401}, kBack});
  CheckDialogInBothSlots({kWarp, "3" "2" "1" "1", kOldWarp, {235, 112, 140, 1}, kBack});
  test::FloorEditorRun run("3");
  EXPECT_THROW(run.Run(kWarp), platform::HeadlessScriptEnd);
  EXPECT_TRUE(run.Wrote(47, 0, "条件を満たさない場合の", 6));
  EXPECT_TRUE(run.Wrote(47, 1, "ワープ先を指定してください", 6));
  EXPECT_TRUE(run.Wrote(47, 2, "地下何階に出現しますか ?", 7));
}

TEST(ConditionalWarpDialog, LevelsByKeyAndClick) {
  const DialogCase cases[] = {
      {kWarp, "4" "a" "2" "0" "0", kOldWarp, {237, 12, 40, 1001}, kBack},
      {kWarp, "5" "K" "0", kOldWarp, {38, 12, 40, 2001}, kBack},
      {kWarp, "4" "k" "0", kOldWarp, {37, 12, 40, 2001}, kBack},
      {kWarp, "5" "A" "0", kOldWarp, {38, 12, 40, 1001}, kBack},
      // "0", "L" and Enter choose no level; "1" and "9" their own.
      {kWarp, "5" "0" "L" "{Enter}" "1" "0", kOldWarp, {38, 12, 40, 101}, kBack},
      {kWarp, "4" "9" "0", kOldWarp, {37, 12, 40, 901}, kBack},
      // The boxes' outlines: level 1 from (384, 125), level 20 to (632, 420); left of the grid and
      // below it nothing.
      {kWarp, "4" + Click(383, 125) + Click(400, 421) + Click(384, 125) + "0", kOldWarp, {37, 12, 40, 101}, kBack},
      {kWarp, "5" + Click(632, 420) + "0", kOldWarp, {38, 12, 40, 2001}, kBack},
  };
  for (const DialogCase& c : cases) CheckDialogInBothSlots(c);
}

TEST(ConditionalWarpDialog, TheFeeIsTypedAfterAKeyAndChosenOnTheGridAfterAClick) {
  const DialogCase typed[] = {
      // A fraction keeps its whole part; the room state stays.
      {kWarp, "6" "{Line 12.5}" "0", kOldWarp, {32, 12, 40, 1201}, kBack},
      {kWarp, "6" "{Enter}" "0", kOldWarp, {32, 12, 40, 1}, kBack},
      {kWarp, "6" "{Line 101}" "{Line -1}" "{Line 100}" "2" "0" "0", kOldWarp, {232, 12, 40, 10001}, kBack},
      // "6" by click still types: the way "J" came decides.
      {kWarp, Click(400, 312) + "{Line 7}" "0", kOldWarp, {32, 12, 40, 701}, kBack},
  };
  for (const DialogCase& c : typed) CheckDialogInBothSlots(c, 10, 4, ByKey);
  // After a click on "J": the number grid; the box of 5 from (196, 202).
  CheckDialogInBothSlots({kWarp, "6" + Click(200, 210) + "0", kOldWarp, {32, 12, 40, 501}, kBack});
}

TEST(ConditionalWarpDialog, ConditionBoxesAndTheirGaps) {
  const DialogCase cases[] = {
      {kWarp, Click(376, 102) + Entry(0) + "0", kOldWarp, {12, 12, 40, 101}, kBack},
      {kWarp, Click(632, 132 + 36 * 5) + "{Line 3}" "0", kOldWarp, {32, 12, 40, 301}, kBack},
      // Left and right of the boxes, on the row above the first and between two: nothing; then
      // the party size.
      {kWarp, Click(375, 110) + Click(633, 110) + Click(400, 101) + Click(400, 133) + Click(400, 137) + "7" "0" + Click(400, 174) + "0", kOldWarp,
       {35, 12, 40, 4401}, kBack},
  };
  for (const DialogCase& c : cases) CheckDialogInBothSlots(c, 10, 4, ByKey);
}

TEST(ConditionalWarpDialog, Screens) {
  test::FloorEditorRun menu("");
  EXPECT_THROW(menu.Run(kWarp), platform::HeadlessScriptEnd);
  EXPECT_TRUE(menu.Wrote(47, 2, "ワープする条件はどれにしますか ?", 7));
  EXPECT_TRUE(menu.Wrote(45, 6, "1  アイテムが無いとワープ", 6));
  EXPECT_TRUE(menu.Wrote(45, 16, "6  有料でワープ", 6));
  EXPECT_EQ(menu.screen().DrawingColourAt(376, 102), 15);
  EXPECT_EQ(menu.screen().DrawingColourAt(377, 103), 1);

  test::FloorEditorRun item("2" + kNextPage);
  EXPECT_THROW(item.Run(kWarp), platform::HeadlessScriptEnd);
  EXPECT_EQ(item.Count("どのアイテムを持っているとワープしますか ?"), 2);  // again on the next page
  EXPECT_TRUE(item.Wrote(9, 21, "どのアイテムを持っているとワープしますか ?", 7));

  test::FloorEditorRun level("5");
  EXPECT_THROW(level.Run(kWarp), platform::HeadlessScriptEnd);
  EXPECT_TRUE(level.Wrote(47, 2, "パーティで最もレベルの低い", 7));
  EXPECT_TRUE(level.Wrote(47, 4, "以下ならワープしますか ?", 7));
  EXPECT_EQ(level.PlaneTextAt(372, 137), "13  1");
  EXPECT_EQ(level.PlaneTextAt(366, 146), "13  1");
  EXPECT_EQ(level.PlaneTextAt(360 + 66 * 3, 137 + 60 * 4), "13  20");
  EXPECT_EQ(level.PlaneTextAt(374 + 66 * 3, 146 + 60 * 4), "13 K");

  // The fee shows the slot's p4 in thousands, whatever it meant; typed at (63, 7).
  test::FloorEditorRun fee("6");
  fee.Layer(0, 0, 3) = 36001;
  fee.maker().feature_by_key = 1;
  EXPECT_THROW(fee.Run(kWarp), platform::HeadlessScriptEnd);
  EXPECT_TRUE(fee.Wrote(9, 7, "ワープに必要な金はいくらにしますか ?                     ", 7));
  EXPECT_TRUE(fee.Wrote(21, 9, "（千単位）                   現在は  360000 ", 6));
  EXPECT_TRUE(fee.Wrote(29, 8, "Input 0 - 100 "));

  test::FloorEditorRun destination("4" "1");
  EXPECT_THROW(destination.Run(kWarp), platform::HeadlessScriptEnd);
  EXPECT_TRUE(destination.Wrote(47, 1, "条件を満たさない場合は", 6));
  EXPECT_TRUE(destination.Wrote(47, 2, "地下何階にワープしますか ?", 7));
  EXPECT_EQ(destination.Count("地下何階に出現しますか ?"), 0);
  EXPECT_TRUE(destination.Wrote(0, 0, "地下 2階", 7));  // the map drawn again
}

}  // namespace
}  // namespace tavro
