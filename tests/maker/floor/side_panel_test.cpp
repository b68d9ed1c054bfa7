// The feature letters of the map and the side panel's clearing.
#include <gtest/gtest.h>

#include "floor_editor_fixture.hpp"
#include "maker/floor/side_panel.hpp"

namespace tavro {
namespace {

// The letter follows the code's low two digits, so 2309 draws like 9 and 139 like 39; each text
// reads as colour then letter.
TEST(FeatureLetters, EachCodeDrawsItsLetterInItsSlotsColourAndUnknownCodesAMagentaMark) {
  const struct {
    Number layer;
    const char* slot0;  // drawn at the first slot's place, "" for nothing
    const char* slot1;
  } cases[] = {
      {0, "", ""},
      {-100, "", ""},  // code 0 of a negative layer
      {1, "13 R", "9 R"},
      {3, "13 P", "9 P"},
      {28, "13 P", "9 P"},
      {12, "13 J", "9 J"},
      {38, "13 J", "9 J"},
      {6, "13 ?", "9 ?"},
      {9, "13 W", "9 W"},
      {2309, "13 W", "9 W"},  // the parameter never changes the letter
      {33, "13 I", "9 I"},
      {36, "13 K", "9 K"},
      {39, "7 !", "7 !"},
      {139, "7 !", "7 !"},
      {-5, "7 !", "7 !"},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run;
    // Slot 0 of (0, 0) is drawn at x = 16 * 0 + 20 = 20, y = 18 * (21 - 0) = 378; slot 1 of (19,
    // 19) is drawn at x = 16 * 19 + 8 + 20 = 332, y = 18 * 2 = 36.
    run.Layer(0, 0, 0) = c.layer;
    // Layer 4 is the second slot's code.
    run.Layer(19, 19, 4) = c.layer;
    RedrawCellLetters(*run.game, 0, 0);
    RedrawCellLetters(*run.game, 19, 19);
    EXPECT_EQ(run.PlaneTextAt(20, 378), c.slot0) << c.layer;
    EXPECT_EQ(run.PlaneTextAt(332, 36), c.slot1) << c.layer;
    EXPECT_EQ(run.PlaneTextAt(28, 378), "") << c.layer;  // cell (0, 0)'s second slot is plain floor
  }
}

TEST(FeatureLetters, TheEditedSlotsLetterIsRedrawnOverABlackBox) {
  test::FloorEditorRun run;
  auto& screen = run.screen();
  run.maker().edit_slot = 1;
  run.Layer(3, 4, 4) = 10;
  RedrawCellLetter(*run.game, 3, 4);
  // Slot 1 of cell (3, 4): x = 16 * 3 + 8 + 20 = 76, y = 18 * (21 - 4) = 306.
  EXPECT_EQ(run.PlaneTextAt(76, 306), "9 M");
  // Setting the code to 0 must wipe the old letter, so the whole box under it reads black.
  run.Layer(3, 4, 4) = 0;
  RedrawCellLetter(*run.game, 3, 4);
  for (int y = 307; y <= 322; ++y) {
    for (int x = 76; x <= 82; ++x) ASSERT_EQ(screen.DrawingColourAt(x, y), 0) << x << "," << y;
  }
}

TEST(SidePanel, ClearingLeavesTheMapLabelsAndTitleAndRemovesTheCursorSquare) {
  test::FloorEditorRun run;
  auto& screen = run.screen();
  // The fill and the 'x' text make anything cleared read as 0 or as spaces.
  screen.FillBox(0, 0, 639, 431, 4);
  for (int row = 0; row < 24; ++row) {
    screen.Locate(0, row);
    screen.Print(std::string(80, 'x'));
  }
  // The cursor square is 7 pixels each way from (40, 366), so its far corner is (46, 372).
  run.maker().cursor_mark_x = 40;
  run.maker().cursor_mark_y = 366;
  ClearSidePanel(*run.game);
  EXPECT_EQ(screen.GridRow(0), std::string(15, 'x'));
  EXPECT_EQ(screen.GridRow(5), "xx" + std::string(40, ' ') + "xxx");
  EXPECT_EQ(screen.GridRow(22), std::string(45, 'x'));
  EXPECT_EQ(screen.GridRow(23), std::string(79, ' ') + "x");
  // The clearing starts at x 346 at y 200. On y 414 it reaches x 4 but not x 309.
  EXPECT_EQ(screen.PlanePixel(346, 200), 0u);
  EXPECT_EQ(screen.PlanePixel(345, 200), platform::Screen::kDrawingColours[4]);
  EXPECT_EQ(screen.PlanePixel(46, 372), 0u);  // the cursor square's far corner
  EXPECT_EQ(screen.PlanePixel(47, 372), platform::Screen::kDrawingColours[4]);
  EXPECT_EQ(screen.PlanePixel(4, 414), 0u);
  EXPECT_EQ(screen.PlanePixel(309, 414), platform::Screen::kDrawingColours[4]);
}

}  // namespace
}  // namespace tavro
