// The anti-magic, alarm and picture dialogs: the slot's layers before and the input, to the
// layers after, in either slot with the low two digits kept; their screens.
#include <gtest/gtest.h>

#include <tuple>

#include "floor_editor_fixture.hpp"

namespace tavro {
namespace {

using test::CheckDialogInBothSlots;
using test::Click;
using test::DialogCase;
using test::Layers;

using test::kBack;
// A warp over wall codes 12 and 40 and a guarded room.
constexpr Layers kOldEffect = {709, 1212, 3340, 4401};

TEST(AntiMagicDialog, SquareOrWholeFloorByKeyAndClick) {
  const MakerPlace dialog = MakerPlace::kEditAntiMagicSquare;
  const DialogCase cases[] = {
      {dialog, "1", kOldEffect, {105, 12, 40, 1}, kBack},
      {dialog, "2", kOldEffect, {5, 12, 40, 1}, kBack},
      // No way back, and no other key.
      {dialog, "0" "3" "a" "{Enter}" "2", kOldEffect, {5, 12, 40, 1}, kBack},
      // The gap between the boxes is split at y 135.
      {dialog, Click(400, 134), kOldEffect, {105, 12, 40, 1}, kBack},
      {dialog, Click(400, 135), kOldEffect, {5, 12, 40, 1}, kBack},
      {dialog, Click(392, 102), kOldEffect, {105, 12, 40, 1}, kBack},
      {dialog, Click(568, 168), kOldEffect, {5, 12, 40, 1}, kBack},
      {dialog, Click(391, 120) + Click(569, 120) + Click(400, 101) + Click(400, 169) + "1", kOldEffect, {105, 12, 40, 1}, kBack},
  };
  for (const DialogCase& c : cases) CheckDialogInBothSlots(c);
}

TEST(AlarmDialog, FiveSurpriseRulesByKeyAndClick) {
  const MakerPlace dialog = MakerPlace::kEditAlarmSquare;
  const DialogCase cases[] = {
      {dialog, "1", kOldEffect, {36, 12, 40, 1}, kBack},
      {dialog, "5", kOldEffect, {436, 12, 40, 1}, kBack},
      {dialog, "0" "6" "x" "3", kOldEffect, {236, 12, 40, 1}, kBack},
      {dialog, "4", kOldEffect, {336, 12, 40, 1}, kBack},
      // Only a row of a box's own outline counts: y 133 and 137 lie between two boxes.
      {dialog, Click(500, 133) + Click(500, 137) + Click(500, 138), kOldEffect, {136, 12, 40, 1}, kBack},
      {dialog, Click(392, 102), kOldEffect, {36, 12, 40, 1}, kBack},
      {dialog, Click(632, 276), kOldEffect, {436, 12, 40, 1}, kBack},
      {dialog, Click(633, 110) + Click(391, 110) + Click(500, 300) + Click(500, 277) + Click(500, 101) + "2", kOldEffect, {136, 12, 40, 1}, kBack},
  };
  for (const DialogCase& c : cases) CheckDialogInBothSlots(c);
}

TEST(PictureDialog, NumberFacingsAndSize) {
  const MakerPlace dialog = MakerPlace::kEditPictureSquare;
  const DialogCase cases[] = {
      // 200.7 is picture 200; all facings (p2 0); size 4 (p3 3); p4 cleared.
      {dialog, "{Line 200.7}" "1" "4", kOldEffect, {20022, 12, 340, 1}, kBack},
      {dialog, "{Line 5}" "F" "1", kOldEffect, {522, 1412, 40, 1}, kBack},
      // -1, 201 and 1000 ask again.
      {dialog, "{Line -1}" "{Line 201}" "{Line 1000}" "{Line 7}" "2" "2", kOldEffect, {722, 112, 140, 1}, kBack},
      // Nothing, 0, 0.9 or letters cancel: the cell stays as it was.
      {dialog, "{Enter}", kOldEffect, kOldEffect, kBack},
      {dialog, "{Line 0}", kOldEffect, kOldEffect, kBack},
      {dialog, "{Line 0.9}", kOldEffect, kOldEffect, kBack},
      {dialog, "{Line abc}", kOldEffect, kOldEffect, kBack},
      // Size clicks: y 112 is size 1's outline, 113-117 the gap, 220 size 4's outline, 221
      // below it; keys other than 1-4 nothing.
      {dialog, "{Line 1}" "1" + Click(400, 113) + Click(400, 117) + Click(400, 221) + Click(391, 150) + Click(633, 150) + Click(400, 81) +
                   "5" "0" + Click(400, 112),
       kOldEffect, {122, 12, 40, 1}, kBack},
      {dialog, "{Line 1}" "1" + Click(632, 220), kOldEffect, {122, 12, 340, 1}, kBack},
      // Stopped at the size: the number and the facings are stored already.
      {dialog, "{Line 9}" "3", kOldEffect, {922, 212, 3340, 4401}, MakerPlace::kLeave},
  };
  for (const DialogCase& c : cases) CheckDialogInBothSlots(c);
}

TEST(SquareEffectDialogs, Screens) {
  test::FloorEditorRun anti("");
  EXPECT_THROW(anti.Run(MakerPlace::kEditAntiMagicSquare), platform::HeadlessScriptEnd);
  EXPECT_TRUE(anti.Wrote(47, 3, "効果はどちらにしますか ?", 6));
  EXPECT_TRUE(anti.Wrote(47, 6, "1  その地点のみ", 6));
  EXPECT_TRUE(anti.Wrote(47, 8, "2  その階にいる間ずっと", 6));
  EXPECT_EQ(anti.screen().DrawingColourAt(568, 168), 15);
  EXPECT_EQ(anti.screen().DrawingColourAt(567, 167), 1);

  test::FloorEditorRun alarm("");
  EXPECT_THROW(alarm.Run(MakerPlace::kEditAlarmSquare), platform::HeadlessScriptEnd);
  EXPECT_TRUE(alarm.Wrote(47, 2, "効果はどれにしますか ?", 6));
  EXPECT_TRUE(alarm.Wrote(49, 4, "戦闘時にモンスターの攻撃は", 6));
  EXPECT_TRUE(alarm.Wrote(47, 6, "1  常に不意打ち", 6));
  EXPECT_TRUE(alarm.Wrote(47, 14, "5  透明および浮遊以外は不意打ち", 6));
  EXPECT_EQ(alarm.screen().DrawingColourAt(632, 276), 15);

  // The number is asked again on a cleared panel; then the facings and the sizes.
  test::FloorEditorRun picture("{Line 201}" "{Line 3}" "1");
  EXPECT_THROW(picture.Run(MakerPlace::kEditPictureSquare), platform::HeadlessScriptEnd);
  EXPECT_EQ(picture.Count("何番のグラフィックを表示しますか ?"), 2);
  EXPECT_TRUE(picture.Wrote(45, 13, "何番のグラフィックを表示しますか ?", 7));
  EXPECT_TRUE(picture.Wrote(55, 17, "Input  1 - 200", 6));
  EXPECT_TRUE(picture.Wrote(59, 15, "3", 6));  // the typed number, in yellow
  EXPECT_TRUE(picture.Wrote(47, 3, "どの方向を向いている時に", 7));
  EXPECT_TRUE(picture.Wrote(48, 2, "グラフィックのサイズはどれ ?", 7));
  EXPECT_TRUE(picture.Wrote(48, 5, "1       １２０×１２０", 6));
  EXPECT_TRUE(picture.Wrote(48, 11, "4       ６３１×３９７", 6));
  EXPECT_EQ(picture.screen().DrawingColourAt(392, 82), 15);
  EXPECT_EQ(picture.screen().DrawingColourAt(632, 220), 15);
}

// The anti-magic and alarm dialogs draw the map again; the picture dialog does not.
TEST(SquareEffectDialogs, TheMapIsDrawnAgainAfterAntiMagicAndAlarm) {
  for (const auto& [place, input, redraws] : {std::tuple{MakerPlace::kEditAntiMagicSquare, "1", true},
                                              std::tuple{MakerPlace::kEditAlarmSquare, "1", true},
                                              std::tuple{MakerPlace::kEditPictureSquare, "{Line 1}" "1" "1", false}}) {
    test::FloorEditorRun run(input);
    EXPECT_EQ(run.Run(place), kBack);
    EXPECT_EQ(run.Count("地下 2階"), redraws ? 1 : 0) << input;
  }
}

}  // namespace
}  // namespace tavro
