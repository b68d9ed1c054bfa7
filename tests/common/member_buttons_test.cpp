// HYOJI5 and HYOJI4: the member buttons of the town and of the treasure chest.
#include "common/member_buttons.hpp"

#include "procedure_test.hpp"

namespace tavro {
namespace {

using test::ProcedureTest;

class MemberButtonsTest : public ProcedureTest {
 protected:
  Game& StartParty(int members) {
    Game& game = Start();
    auto& t = game.state.tables;
    t.class_names.At(0) = "戦士";
    for (int i = 1; i <= members; ++i) run_->AddMember(i, i - 1, 7, 12);
    return game;
  }
};

TEST_F(MemberButtonsTest, TownRosterLinesWithButtons) {
  Game& game = StartParty(2);
  // Rows 8 and 10 are filled with 'x' first, so the expectations can show which columns HYOJI5
  // overwrites and which it leaves. Columns 70 to 79 keep their x's.
  for (int row : {8, 10}) {
    screen().Locate(0, row);
    screen().Print(std::string(80, 'x'));
  }
  game.state.tables.settings.Cell(3) = 0;
  HYOJI5(game);
  // Row builds the expected grid row from column/text pairs. Position 1 has record 0, so it shows
  // NAME0, the class name of class 0 and hit points "7 / 12". It sits on row 8, and position 2
  // sits two rows lower, on row 10.
  EXPECT_EQ(screen().GridRow(8), Row({{8, " 1"},
                                      {13, "NAME0"},
                                      {35, "戦士"},
                                      {49, " 10"},
                                      {55, "   7 /"},
                                      {61, " 12"},
                                      {70, "xxxxxxxxxx"}}));
  EXPECT_EQ(TextOf(screen().GridRow(10), 8, 7), " 2   NA");
  // There is no third member, so row 12 gets no line.
  EXPECT_EQ(screen().GridRow(12), "");
  // The roster text is written in colour 6, and the text colour is left at 6 afterwards.
  EXPECT_EQ(screen().GridColourAt(13, 8), 6);
  EXPECT_EQ(screen().TextColour(), 6);
  // Button of position i: (86, 36i + 103)-(218, 36i + 130), grey inside.
  for (int i : {1, 2}) {
    // For position 1 the outline corners are (86, 139) and (218, 166).
    EXPECT_EQ(screen().DrawingColourAt(86, 36 * i + 103), 15) << i;
    EXPECT_EQ(screen().DrawingColourAt(218, 36 * i + 130), 15) << i;
    EXPECT_EQ(screen().DrawingColourAt(90, 36 * i + 106), 1) << i;
    // Column 85, one left of the outline, stays black.
    EXPECT_EQ(screen().DrawingColourAt(85, 36 * i + 110), 0) << i;
  }
  // Position 3 would start at y 214. With two members that area stays black.
  EXPECT_EQ(screen().DrawingColourAt(90, 36 * 3 + 106), 0);
}

// Five members put positions 1 to 4 down the first column, 30 units apart from y 150. Position 5
// starts a second column 145 units to the right, back at y 150. Each name is 32 units right of its
// number.
TEST_F(MemberButtonsTest, ChestButtonsInTwoColumns) {
  Game& game = StartParty(5);
  HYOJI4(game);
  EXPECT_TRUE(DrawnText(192, 150, 13, " 1"));
  EXPECT_TRUE(DrawnText(224, 150, 13, "NAME0"));
  EXPECT_TRUE(DrawnText(192, 240, 13, " 4"));
  EXPECT_TRUE(DrawnText(224, 240, 13, "NAME3"));
  EXPECT_TRUE(DrawnText(337, 150, 13, " 5"));
  EXPECT_TRUE(DrawnText(369, 150, 13, "NAME4"));
  // (214, 144) is the top-left of position 1's button and (335, 262) the bottom-right of position
  // 4's. Position 5's button runs from (359, 144) to (480, 172).
  EXPECT_EQ(screen().DrawingColourAt(214, 144), 15);
  EXPECT_EQ(screen().DrawingColourAt(335, 262), 15);
  EXPECT_EQ(screen().DrawingColourAt(359, 144), 15);
  EXPECT_EQ(screen().DrawingColourAt(480, 172), 15);
  EXPECT_EQ(screen().DrawingColourAt(470, 170), 1);
  EXPECT_EQ(screen().DrawingColourAt(400, 190), 0);  // no position 6
  // HYOJI4 draws only plane texts and boxes, so the text grid stays empty.
  EXPECT_EQ(screen().GridRow(8), "");
}

// Without members neither procedure draws a box or a plane text, yet the text colour still ends at
// 6.
TEST_F(MemberButtonsTest, EmptyPartyDrawsNothing) {
  Game& game = Start();
  HYOJI5(game);
  HYOJI4(game);
  EXPECT_TRUE(screen().PlaneTexts().empty());
  EXPECT_EQ(screen().DrawingColourAt(100, 150), 0);
  EXPECT_EQ(screen().DrawingColourAt(250, 150), 0);
  EXPECT_EQ(screen().TextColour(), 6);
}

}  // namespace
}  // namespace tavro
