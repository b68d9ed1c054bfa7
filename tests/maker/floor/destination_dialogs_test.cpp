// The stairs, warp and chute dialogs: the slot's layers before and the input, to the layers
// after, in either slot with the low two digits kept; the floor grid and the square grid.
#include <gtest/gtest.h>

#include "floor_editor_fixture.hpp"

namespace tavro {
namespace {

using test::CheckDialog;
using test::CheckDialogInBothSlots;
using test::Click;
using test::DialogCase;
using test::Layers;

using test::kBack;
// A slot that held another feature: an elevator with parameters over wall codes 12 and 40 and
// room state 1 (in the second slot plain low digits).
constexpr Layers kOldDestination = {1902, 1212, 3340, 4401};

TEST(StairsDialogs, UpStairsOnFloorOneAskNothingElsewhereTheSquare) {
  // Floor 1: code 7, p2-p4 cleared, no question.
  CheckDialogInBothSlots({MakerPlace::kSetUpStairs, "", kOldDestination, {7, 12, 40, 1}, kBack}, 10, 1);
  test::FloorEditorRun first("", 10, 1);
  EXPECT_EQ(first.Run(MakerPlace::kSetUpStairs), kBack);
  EXPECT_EQ(first.Count("次の階ではどこへ現れますか ?"), 0);
  // Floor 5: north 3 (p3), east 11 (p2); p1 stays 0.
  CheckDialogInBothSlots({MakerPlace::kSetUpStairs, "3" "B", kOldDestination, {7, 1112, 340, 1}, kBack}, 10, 5);
  // Stopped at the east question: the code and the north answer are stored already.
  CheckDialogInBothSlots({MakerPlace::kSetUpStairs, "3", kOldDestination, {7, 1212, 340, 4401}, MakerPlace::kLeave}, 10, 5);
}

TEST(StairsDialogs, DownStairsAskTheSquareAndAreRefusedOnTheDeepestFloor) {
  const DialogCase cases[] = {
      {MakerPlace::kSetDownStairs, "0" "j", kOldDestination, {8, 1912, 40, 1}, kBack},
      {MakerPlace::kSetDownStairs, "o" "O", kOldDestination, {8, 12, 40, 1}, kBack},
      // "K", Enter and a cursor key choose nothing.
      {MakerPlace::kSetDownStairs, "K" "{Enter}" "{Up}" "a" "9", kOldDestination, {8, 912, 1040, 1}, kBack},
      // The square grid's outlines: box 0 from (384, 125), box 19 to (632, 420).
      {MakerPlace::kSetDownStairs, Click(384, 125) + Click(632, 420), kOldDestination, {8, 1912, 40, 1}, kBack},
      // Left of the grid, between two columns or two rows, and below it: nothing; then box 5
      // from its top-left corner.
      {MakerPlace::kSetDownStairs, Click(383, 130) + Click(435, 130) + Click(400, 181) + Click(400, 421) + Click(450, 185) + "1",
       kOldDestination, {8, 112, 540, 1}, kBack},
  };
  for (const DialogCase& c : cases) CheckDialogInBothSlots(c);
  // On the deepest floor nothing changes and the editor is shown again.
  CheckDialogInBothSlots({MakerPlace::kSetDownStairs, "12", kOldDestination, kOldDestination, MakerPlace::kEditFeatures}, 10, 10);
}

TEST(StairsDialogs, TheSquareQuestionsAndGrid) {
  test::FloorEditorRun run("7", 10, 4);
  EXPECT_THROW(run.Run(MakerPlace::kSetDownStairs), platform::HeadlessScriptEnd);
  EXPECT_TRUE(run.Wrote(47, 1, "次の階ではどこへ現れますか ?", 7));
  EXPECT_TRUE(run.Wrote(47, 2, "北にいくつの所ですか ?", 7));
  EXPECT_TRUE(run.Wrote(47, 2, "東にいくつの所ですか ?", 7));
  // Box 0 and box 19 with their numbers and keys.
  EXPECT_EQ(run.PlaneTextAt(396, 137), "13 0");
  EXPECT_EQ(run.PlaneTextAt(374, 146), "13 0");
  EXPECT_EQ(run.PlaneTextAt(384 + 66 * 3, 137 + 60 * 4), "13 19");
  EXPECT_EQ(run.PlaneTextAt(374 + 66 * 3, 146 + 60 * 4), "13 J");
  EXPECT_EQ(run.screen().DrawingColourAt(632, 420), 15);
  EXPECT_EQ(run.screen().DrawingColourAt(631, 419), 1);
  EXPECT_EQ(run.screen().DrawingColourAt(633, 420), 0);
}

TEST(TransferDialogs, FloorAndSquareOrTheTown) {
  const DialogCase cases[] = {
      // Warp to floor 5, north 2, east 3: p4 cleared.
      {MakerPlace::kSetWarp, "5" "2" "3", kOldDestination, {509, 312, 240, 1}, kBack},
      // To the town after a floor: no stale p2 or p3; p4 stays.
      {MakerPlace::kSetWarp, "0", {509, 312, 240, 4401}, {9, 12, 40, 4401}, kBack},
      {MakerPlace::kSetChute, "a" "1" "2", kOldDestination, {1018, 212, 140, 1}, kBack},
      // Floors above the scenario's ten are ignored: "B" (11), "u" (30); a cursor key too.
      {MakerPlace::kSetChute, "B" "u" "{Down}" "4" "0" "0", kOldDestination, {418, 12, 40, 1}, kBack},
      // A warp may lead to its own floor.
      {MakerPlace::kSetWarp, "4" "j" "j", kOldDestination, {409, 1912, 1940, 1}, kBack},
      // The town's hit area runs to the window's edge; left of it and the row under it: nothing.
      {MakerPlace::kSetWarp, Click(362, 100) + Click(363, 119) + Click(637, 100), kOldDestination, {9, 12, 40, 4401}, kBack},
      {MakerPlace::kSetWarp, Click(363, 68), kOldDestination, {9, 12, 40, 4401}, kBack},
      // Floor boxes with their outlines: floor 1 from (363, 120), floor 10 to (635, 222).
      {MakerPlace::kSetWarp, Click(363, 120) + "00", kOldDestination, {109, 12, 40, 1}, kBack},
      {MakerPlace::kSetChute, Click(595 + 40, 172 + 50) + "00", kOldDestination, {1018, 12, 40, 1}, kBack},
      // A key label left of a box, the gap between two columns and between two rows: nothing.
      {MakerPlace::kSetChute, Click(355, 140) + Click(410, 140) + Click(380, 171) + Click(380, 172) + "00", kOldDestination,
       {618, 12, 40, 1}, kBack},
  };
  for (const DialogCase& c : cases) CheckDialogInBothSlots(c);
}

TEST(TransferDialogs, TheGridHoldsTheScenariosFloors) {
  // One floor: the town and floor 1 only.
  CheckDialogInBothSlots({MakerPlace::kSetWarp, "2" "a" "9" "1" "0" "0", kOldDestination, {109, 12, 40, 1}, kBack}, 1, 1);
  // Eleven floors: "C" (12) is ignored and "B" (11) taken.
  CheckDialogInBothSlots({MakerPlace::kSetWarp, "C" "b" "0" "0", kOldDestination, {1109, 12, 40, 1}, kBack}, 11, 4);
  // Thirty floors: "U" is floor 30, and the last row spans y 380-430.
  CheckDialogInBothSlots({MakerPlace::kSetChute, "U" "0" "0", kOldDestination, {3018, 12, 40, 1}, kBack}, 30, 4);
  CheckDialogInBothSlots({MakerPlace::kSetChute, Click(363, 431) + Click(363, 430) + "00", kOldDestination, {2618, 12, 40, 1}, kBack}, 30, 4);

  test::FloorEditorRun run("", 30, 4);
  EXPECT_THROW(run.Run(MakerPlace::kSetChute), platform::HeadlessScriptEnd);
  EXPECT_TRUE(run.Wrote(47, 1, "シュートの出口を指定してください", 6));
  EXPECT_TRUE(run.Wrote(47, 2, "地下何階に出現しますか ?", 7));
  EXPECT_EQ(run.PlaneTextAt(376, 129), "13 1");
  EXPECT_EQ(run.PlaneTextAt(354, 139), "13 1");
  EXPECT_EQ(run.PlaneTextAt(368 + 58 * 4, 129 + 52 * 5), "13 30");
  EXPECT_EQ(run.PlaneTextAt(354 + 58 * 4, 139 + 52 * 5), "13 U");
  EXPECT_EQ(run.PlaneTextAt(354, 87), "13 0");
  EXPECT_EQ(run.PlaneTextAt(432, 77), "13 街へ戻る");
  EXPECT_EQ(run.screen().DrawingColourAt(635, 118), 15);
  EXPECT_EQ(run.screen().DrawingColourAt(403 + 58 * 4, 430), 15);
}

}  // namespace
}  // namespace tavro
