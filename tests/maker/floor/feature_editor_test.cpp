// The feature editor: its palette by key and click, plain stores, the slot switch and the
// bottom line.
#include <gtest/gtest.h>

#include "floor_editor_fixture.hpp"
#include "maker/floor/feature_editor.hpp"

namespace tavro {
namespace {

using test::Click;

// Each case starts with feature_by_key at 1 and checks the first place the editor passes control
// to, so by_key shows whether that choice cleared it. Clicks one pixel outside a row's frame miss
// it. For example, Click(391, 130) and Click(583, 130) fall just beside the frame that x 392 and x
// 582 hit, so only "H" chooses, giving the search monster with by_key still 1.
TEST(FeatureEditor, PaletteRowsByClickTheFrameIncludedAndTheBottomLine) {
  const struct {
    std::string input;
    MakerPlace next;
    // Expected afterwards: 0 after a palette row or the finish box is clicked, 1 after a key
    // chooses or box 2 is clicked, since box 2 leaves the preset 1.
    int by_key;
  } cases[] = {
      {Click(392, 130), MakerPlace::kEditEntryMonsterSquare, 0},
      {Click(582, 130), MakerPlace::kEditEntryMonsterSquare, 0},
      {Click(391, 130) + Click(583, 130) + "H", MakerPlace::kEditSearchMonsterSquare, 1},
      {Click(500, 54), MakerPlace::kEditElevatorSquare, 0},
      {Click(500, 170), MakerPlace::kEditConditionalMonsterSquare, 0},
      {Click(500, 215), MakerPlace::kEditTrapSquare, 0},
      {Click(500, 270), MakerPlace::kEditItemSquare, 0},
      {Click(500, 305), MakerPlace::kEditAltarSquare, 0},
      {Click(500, 306), MakerPlace::kEditFountainSquare, 0},
      {Click(500, 72), MakerPlace::kSetWarp, 0},
      {Click(500, 18), MakerPlace::kSetUpStairs, 0},
      {Click(500, 53), MakerPlace::kSetDownStairs, 0},
      {Click(500, 90), MakerPlace::kSetChute, 0},
      {Click(500, 125), MakerPlace::kRunConditionalWarpDialog, 0},
      {Click(500, 252), MakerPlace::kEditAntiMagicSquare, 0},
      {Click(500, 341), MakerPlace::kEditPictureSquare, 0},
      {Click(500, 395), MakerPlace::kEditAlarmSquare, 0},
      {Click(0, 414), MakerPlace::kFinishFloorEditing, 0},
      {Click(124, 431), MakerPlace::kFinishFloorEditing, 0},
      {Click(188, 414), MakerPlace::kShowFloorEditMenu, 1},  // box 2 leaves FeatureByKey alone
      {Click(308, 431), MakerPlace::kShowFloorEditMenu, 1},
      {Click(125, 420) + Click(187, 420) + Click(309, 420) + Click(346, 100) + Click(371, 300) + "q",
       MakerPlace::kFinishFloorEditing, 1},
      {"{Click 10 200}", MakerPlace::kLeave, 0},  // a map click: the script ends waiting
      {"O", MakerPlace::kShowFloorEditMenu, 1},
      {"e", MakerPlace::kEditElevatorSquare, 1},
      {"i", MakerPlace::kEditItemSquare, 1},
      {"G", MakerPlace::kEditAltarSquare, 1},
      {"F", MakerPlace::kEditFountainSquare, 1},
      {"p", MakerPlace::kEditTrapSquare, 1},
      {"b", MakerPlace::kEditConditionalMonsterSquare, 1},
      {"m", MakerPlace::kEditEntryMonsterSquare, 1},
      {"u", MakerPlace::kSetUpStairs, 1},
      {"D", MakerPlace::kSetDownStairs, 1},
      {"w", MakerPlace::kSetWarp, 1},
      {"S", MakerPlace::kSetChute, 1},
      {"j", MakerPlace::kRunConditionalWarpDialog, 1},
      {"A", MakerPlace::kEditAntiMagicSquare, 1},
      {"v", MakerPlace::kEditPictureSquare, 1},
      {"K", MakerPlace::kEditAlarmSquare, 1},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run(c.input);
    // Mode 2 is the one FinishFloorEditing restores when it sends control back to kEditFeatures.
    run.maker().floor_edit_mode = 2;
    run.maker().feature_by_key = 1;
    // An empty trail means the script ran out before any place was chosen; the next line reports
    // that as kLeave.
    const std::vector<MakerPlace> trail = run.Trail(MakerPlace::kEditFeatures);
    EXPECT_EQ(trail.empty() ? MakerPlace::kLeave : trail.front(), c.next) << c.input;
    EXPECT_EQ(run.maker().feature_by_key, c.by_key) << c.input;
  }
}

// The first layer of the chosen slot takes the code, and its other three layers keep only their
// low two digits. For example, slot 1 layer 5 holds 1208 and becomes 8, which is 3 + 4 * 1 + 1.
// The other slot is left unchanged. Code 3 stands for the trap row, whose dialog opens later, so
// every layer must stay as it was.
TEST(FeatureEditor, PlainStoresWriteTheCodeAndKeepOnlyTheLowDigitsOfTheOtherLayers) {
  const struct {
    std::string input;
    int slot;
    Number code;
  } cases[] = {
      {"z", 0, 0},  {"X", 0, 21}, {"t", 1, 4},  {"Y", 0, 6}, {"n", 1, 17}, {"R", 0, 1},
      {Click(500, 17), 0, 0},  {Click(500, 413), 1, 17},     {Click(500, 414), 0, 1},
      {Click(500, 431), 1, 1}, {Click(400, 198), 0, 3},  // row 11 is the trap: nothing stored yet
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run(c.input);
    run.maker().floor_edit_mode = 2;
    run.maker().edit_slot = c.slot;
    // Every layer gets hundreds that differ from its low digits, so a kept hundred and a dropped
    // one can be told apart.
    for (int layer = 0; layer < kLayerCount; ++layer) run.Layer(0, 0, layer) = static_cast<Number>(1203 + layer);
    run.Layer(0, 0, 4 * c.slot) = 503;  // an elevator or a pit, with a parameter
    run.Trail(MakerPlace::kEditFeatures);
    // Code 3 expects the 503 set above to be left in place.
    EXPECT_EQ(run.Layer(0, 0, 4 * c.slot), c.code == 3 ? 503 : c.code) << c.input;
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(run.Layer(0, 0, 4 * c.slot + k), c.code == 3 ? 1203 + 4 * c.slot + k : 3 + 4 * c.slot + k) << c.input;
    }
    // The slot not being edited must keep all four layers whole.
    const int other = 1 - c.slot;
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(run.Layer(0, 0, 4 * other + k), 1203 + 4 * other + k) << c.input;
  }
}

// Unlike plain stores, a message row writes its code into layer 0 and leaves the rest of the slot
// whole: 512 stays 512 rather than becoming 12.
TEST(FeatureEditor, MessageRowsWriteOnlyTheCodeBeforeTheirDialog) {
  for (const char* key : {"C", "l"}) {
    test::FloorEditorRun run(key);
    run.maker().floor_edit_mode = 2;
    run.Layer(0, 0, 0) = 707;
    run.Layer(0, 0, 1) = 512;
    EXPECT_EQ(run.Trail(MakerPlace::kEditFeatures).front(), MakerPlace::kRunMessageDialog);
    EXPECT_EQ(run.Layer(0, 0, 0), key[0] == 'C' ? 19 : 25);
    EXPECT_EQ(run.Layer(0, 0, 1), 512);
  }
}

// A down staircase on the last floor is refused, and so is an elevator in a one-floor scenario.
// Floor 2 of 3 takes "d", and floor 2 of 2 takes "e". Both the key and the row click are refused.
TEST(FeatureEditor, DownStairsAndTheElevatorAreRefusedWhereTheyLeadNowhere) {
  const struct {
    std::string input;
    int floors, floor;
    bool opens;
  } cases[] = {
      {"D", 3, 3, false}, {Click(500, 40), 3, 3, false}, {"d", 3, 2, true},
      {"E", 1, 1, false}, {Click(500, 60), 1, 1, false}, {"e", 2, 2, true},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run(c.input, c.floors, c.floor);
    run.maker().floor_edit_mode = 2;
    EXPECT_EQ(!run.Trail(MakerPlace::kEditFeatures).empty(), c.opens) << c.input << " " << c.floors;
  }
}

// Only the half of the switch for the slot not being edited takes a click, and only between x 347
// and x 370. From slot 0, the lower half (y 216 and below) switches; from slot 1, the upper half
// (y 212 and above) switches. Clicks at x 346 and x 371 switch nothing.
TEST(FeatureEditor, TheSlotSwitchTakesClicksOnItsFramedHalfOnly) {
  const struct {
    std::string input;
    int before, after;
  } cases[] = {
      {Click(347, 216), 0, 1}, {Click(370, 393), 0, 1}, {Click(360, 100), 0, 0}, {Click(360, 214), 0, 0},
      {Click(347, 35), 1, 0},  {Click(370, 212), 1, 0}, {Click(360, 300), 1, 1}, {Click(346, 100), 1, 1},
      {Click(371, 100), 1, 1},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run(c.input);
    run.maker().floor_edit_mode = 2;
    run.maker().edit_slot = c.before;
    run.Trail(MakerPlace::kEditFeatures);
    EXPECT_EQ(run.maker().edit_slot, c.after) << c.input;
    // The white column names the slot being set.
    EXPECT_EQ(run.screen().GridColourAt(44, c.after == 0 ? 3 : 13), 7) << c.input;
    EXPECT_EQ(run.screen().GridColourAt(44, c.after == 0 ? 13 : 3), 6) << c.input;
    // The frame is drawn in colour 15 around the half that would switch away from the current
    // slot, and the other half's corner is cleared to 0.
    EXPECT_EQ(run.screen().DrawingColourAt(347, c.after == 0 ? 216 : 35), 15) << c.input;
    EXPECT_EQ(run.screen().DrawingColourAt(347, c.after == 0 ? 35 : 216), 0) << c.input;
  }
}

TEST(FeatureEditor, TheScreenHoldsThePaletteAndTheBottomLine) {
  test::FloorEditorRun run;
  run.maker().floor_edit_mode = 2;
  run.Layer(5, 5, 0) = 13;
  run.Trail(MakerPlace::kEditFeatures);
  EXPECT_TRUE(run.Wrote(47, 0, "   単なる床               (Z Key)", 6));
  EXPECT_TRUE(run.Wrote(47, 17, "F  泉                     (F key)", 6));
  EXPECT_TRUE(run.Wrote(47, 22, "N  泥沼                   (N Key)", 6));
  EXPECT_EQ(run.PlaneTextAt(376, 414), "13 R  岩　                   (R Key)");
  EXPECT_TRUE(run.Wrote(1, 23, "修正終了(SAVE) (Q Key) 他の項目の変更 (O Key)", 6));
  EXPECT_TRUE(run.Wrote(0, 21, " 0", 6));
  EXPECT_TRUE(run.Wrote(40, 22, "19", 6));
  EXPECT_EQ(run.PlaneTextAt(100, 288), "13 G");
  // The first palette row's frame edge at x 392 is colour 15 above and below the row, while the
  // inside at x 400 is filled with colour 1.
  EXPECT_EQ(run.screen().DrawingColourAt(392, 17), 15);
  EXPECT_EQ(run.screen().DrawingColourAt(392, 19), 15);
  EXPECT_EQ(run.screen().DrawingColourAt(400, 19), 1);
  EXPECT_EQ(run.screen().DrawingColourAt(24, 384), 11);
  // Drawing this screen leaves cell_info_mode at 0.
  EXPECT_EQ(run.maker().cell_info_mode, 0);
}

}  // namespace
}  // namespace tavro
