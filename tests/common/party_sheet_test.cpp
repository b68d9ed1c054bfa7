// HYOJI7: the bands of the detailed party sheet.
#include "common/party_sheet.hpp"

#include "procedure_test.hpp"

namespace tavro {
namespace {

using test::ProcedureTest;

class PartySheetTest : public ProcedureTest {
 protected:
  // Member i takes position i and record i + 2 with 7 of 12 hit points. Class 0 gets a first cell
  // of 10001 and the name that appears in the class column.
  Game& StartParty(int members) {
    Game& game = Start();
    auto& t = game.state.tables;
    t.classes.Cell(0, 0) = 10001;
    t.class_names.At(0) = "戦士";
    for (int i = 1; i <= members; ++i) {
      run_->AddMember(i, i + 2, 7, 12);
      t.characters.Set(i + 2, character_field::kAlignment, 1);
      t.purse.At(i + 2, purse::kExperience) = 1000000000;
      // Gold of 250 per position makes each band identifiable: position 8 shows 2000.
      t.purse.At(i + 2, purse::kGold) = 250 * i;
    }
    return game;
  }
};

TEST_F(PartySheetTest, BandsOfTwoRowsInFramedBoxes) {
  Game& game = StartParty(8);
  auto& t = game.state.tables;
  t.settings.Cell(3) = 1;
  for (int a : {0, 2, 3, 5, 7}) t.settings.Cell(4 + a) = 0;  // abilities 1, 4 and 6 in use
  SetAbility(t, 3, 1, 11);
  SetAbility(t, 3, 4, 14);
  SetAbility(t, 3, 6, 16);
  t.settings.Cell(39) = 1;
  t.settings.Cell(44) = 3;
  t.settings.Cell(45) = 2;
  t.purse.At(3, purse::kHolyCurrent) = 205;
  t.purse.At(3, purse::kMagicCurrent) = 98;
  t.characters.Set(3, character_field::kProtection, 13);
  t.characters.Set(4, character_field::kStatus, 1001);
  game.state.battle_members.At(1, 33) = 3;  // gaining, but poisoned: "-"
  screen().Locate(0, 23);
  // Text on row 23, below the last band, must be gone after the call, so the window is cleared
  // first.
  screen().Print("old");
  HYOJI7(game);
  EXPECT_EQ(screen().GridRow(0), Row({{0, "1"},
                                      {2, "NAME3"},
                                      {17, "Ｇ"},
                                      {21, "戦士"},
                                      {36, "-3"},
                                      {43, "   7 /"},
                                      {49, " 12"},
                                      {56, "1000000000"},
                                      {69, "       250"}}));
  // Only the abilities in use, 1, 4 and 6, are listed on the band's second row.
  EXPECT_EQ(screen().GridRow(1), Row({{13, "11 14 16"}, {40, "5 0 2"}, {61, "8 9"}}));
  // Each band takes three grid rows, the third left blank, so position 2 starts on row 3 and
  // position 8 on row 21.
  EXPECT_EQ(screen().GridRow(2), "");
  EXPECT_EQ(TextAt(42, 3, "-"), "-");
  EXPECT_EQ(TextAt(0, 21, "8"), "8");
  EXPECT_EQ(TextAt(69, 21, "      2000"), "      2000");
  EXPECT_EQ(screen().GridRow(23), "");
  EXPECT_EQ(screen().TextColour(), 6);
  // Boxes: outline white, inside grey up to the right edge, the gap between bands black.
  EXPECT_EQ(screen().DrawingColourAt(12, 10), 15);
  EXPECT_EQ(screen().DrawingColourAt(300, 0), 15);
  EXPECT_EQ(screen().DrawingColourAt(638, 10), 1);
  EXPECT_EQ(screen().DrawingColourAt(300, 34), 15);
  EXPECT_EQ(screen().DrawingColourAt(300, 40), 0);
  // Each band is 54 pixels high, three rows of 18, so the eighth box's lower edge is at 54 x 7 +
  // 34.
  EXPECT_EQ(screen().DrawingColourAt(300, 54 * 7 + 34), 15);
  EXPECT_EQ(screen().DrawingColourAt(300, 413), 0);
  // The armour class shown comes from a fresh derivation.
  EXPECT_EQ(game.state.battle_members.At(0, 9), 10);
}

TEST_F(PartySheetTest, SpellPointsAndWideNumbers) {
  Game& game = StartParty(1);
  auto& t = game.state.tables;
  // With setting 39 at 2, the holy points land at column 46 and the magic points at column 61.
  t.settings.Cell(39) = 2;
  t.purse.At(3, purse::kHolyCurrent) = 123456;
  t.purse.At(3, purse::kMagicCurrent) = 40;
  t.characters.Set(3, character_field::kHitPoints, 10000);
  HYOJI7(game);
  // A value wider than its field is printed whole after a "%", as the hit points below are too.
  EXPECT_EQ(TextAt(46, 1, "% 123456"), "% 123456");
  EXPECT_EQ(TextAt(61, 1, "   40"), "   40");
  // Hit points too wide for their field push " /" on; the maximum is written over it.
  EXPECT_EQ(TextAt(43, 0, "% 1000 12 "), "% 1000 12 ");
}

TEST_F(PartySheetTest, EmptyPartyClearsTheWindow) {
  Game& game = Start();
  screen().Locate(3, 3);
  screen().Print("stale");
  // A filled box as well as text checks that the clear covers drawings, not only the text grid.
  screen().FillBox(0, 0, 50, 50, 4);
  HYOJI7(game);
  for (int row = 0; row < 24; ++row) EXPECT_EQ(screen().GridRow(row), "") << row;
  EXPECT_EQ(screen().DrawingColourAt(20, 20), 0);
  EXPECT_EQ(screen().TextColour(), 6);
}

}  // namespace
}  // namespace tavro
