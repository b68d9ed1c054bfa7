// The room editor: room states of the cursor cell, its marks and its buttons.
#include <gtest/gtest.h>

#include "floor_editor_fixture.hpp"

namespace tavro {
namespace {

// C, R and their lower-case forms rewrite only layer 3 of cell (0, 0); layer 7 keeps 405 though
// slot 1 is edited.
TEST(RoomEditor, RAndCChangeOnlyTheLowDigitsOfTheFirstSlotsLastLayer) {
  test::FloorEditorRun run("C" "r" "R" "c" "{Click 392 107}" "{Click 582 108}");
  run.maker().edit_slot = 1;  // the rooms are the first slot's whatever slot is edited
  run.Layer(0, 0, 3) = 302;
  run.Layer(0, 0, 7) = 405;
  // An empty trail means no key or click left the editor before the script ran out.
  const std::vector<MakerPlace> trail = run.Trail(MakerPlace::kEditRooms);
  EXPECT_TRUE(trail.empty());
  EXPECT_EQ(run.Layer(0, 0, 3), 301);  // the last click made it a room again
  EXPECT_EQ(run.Layer(0, 0, 7), 405);
  EXPECT_EQ(run.maker().cell_info_mode, 2);
  // Grid row 21 is map row 0 (21 - 0), and the room mark of (0, 0) is the only thing in its first
  // 42 columns.
  EXPECT_EQ(run.screen().GridRow(21).substr(0, 42), "   +" + std::string(38, ' '));
}

// R sets the low two digits to 01 and C to 00, keeping the hundreds (1202 becomes 1200); other
// keys change nothing.
TEST(RoomEditor, EachStepOfLayerThreeFollowsTheKeys) {
  const struct {
    const char* keys;
    Number before, after;
  } cases[] = {
      {"R", 302, 301}, {"C", 301, 300}, {"R", 0, 1}, {"R", 1, 1}, {"C", 1202, 1200}, {"x", 302, 302},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run(c.keys);
    run.Layer(0, 0, 3) = c.before;
    run.Trail(MakerPlace::kEditRooms);
    EXPECT_EQ(run.Layer(0, 0, 3), c.after) << c.keys << " on " << c.before;
  }
}

// The bottom boxes span x 392-582: rows 360-377 lead to the menu and 378-395 finish, so one unit
// beyond any edge does nothing.
TEST(RoomEditor, ButtonsAndKeysLeadOutOrSwitchTheOverlay) {
  const struct {
    const char* input;
    std::vector<MakerPlace> trail;
  } cases[] = {
      {"O", {MakerPlace::kShowFloorEditMenu}},
      {"o", {MakerPlace::kShowFloorEditMenu}},
      {"q", {MakerPlace::kFinishFloorEditing}},
      {"{Click 392 360}", {MakerPlace::kShowFloorEditMenu}},
      {"{Click 582 377}", {MakerPlace::kShowFloorEditMenu}},
      {"{Click 500 378}", {MakerPlace::kFinishFloorEditing}},
      {"{Click 500 395}", {MakerPlace::kFinishFloorEditing}},
      {"{Click 500 396}", {}},
      {"{Click 391 380}", {}},
      {"{Click 583 380}", {}},
      {"{Click 500 130}", {}},
      {"{Click 500 359}", {}},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run(c.input);
    const std::vector<MakerPlace> trail = run.Trail(MakerPlace::kEditRooms);
    EXPECT_EQ(trail.size(), c.trail.size()) << c.input;
    // Only the first place is compared; the size check already catches a missing or extra step.
    if (!c.trail.empty() && !trail.empty()) {
      EXPECT_EQ(trail.front(), c.trail.front()) << c.input;
    }
  }
}

TEST(RoomEditor, TheOverlayShownHasARedLabelAndTheOtherAButton) {
  test::FloorEditorRun run("*" "{Click 400 170}");
  // Code 7 and a room give both overlays something to draw.
  run.Layer(0, 0, 0) = 7;
  run.Layer(0, 0, 3) = 1;
  run.Trail(MakerPlace::kEditRooms);
  EXPECT_TRUE(run.Wrote(50, 8, "床を表示する           (* Key)", 2));
  EXPECT_EQ(run.screen().GridColourAt(50, 9), 2);
  EXPECT_EQ(run.screen().GridColourAt(50, 8), 6);
  EXPECT_EQ(run.screen().DrawingColourAt(392, 144), 15);
  EXPECT_EQ(run.screen().DrawingColourAt(392, 162), 0);
}

}  // namespace
}  // namespace tavro
