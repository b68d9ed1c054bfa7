// HYOJI, HYOJI1 and HYOJI6: member lines, conditions, marks and the name rows.
#include "common/party_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_fixture.hpp"

namespace tavro {
namespace {

using test::Columns;
using test::CommonGame;
namespace bf = battle_field;

// Sets the list base row to 15, so position 1 is drawn on row 16. InLabyrinth stores 301 in the
// floor-and-facing field, and only then are conditions written.
struct Party : CommonGame {
  Party() {
    tables().class_names.At(0) = "ファイター";
    control(ca::kPartyListRow) = 15;
  }
  void InLabyrinth() { tables().party.Set(party_field::kFloorFacing, 301); }
};

// Row 16 is filled with '#' first to show which columns HYOJI writes. Alignment 2 shows as "Ｎ"
// when the alignments setting is 1.
TEST(HYOJI, WritesTheMemberLineByItsColumns) {
  Party p;
  p.AddMember(1, 4, 7, 12);
  p.tables().character_names.At(4) = "アリス";
  p.tables().characters.Set(4, character_field::kAlignment, 2);
  p.tables().settings.Set(setting::kAlignments, 1);
  p.tables().characters.Set(4, character_field::kProtection, 13);
  p.screen().Locate(0, 16);
  p.screen().Print(std::string(80, '#'));
  HYOJI(*p.game);
  auto& s = p.screen();
  EXPECT_EQ(Columns(s, 16, 0, 13), std::string(13, ' '));
  EXPECT_EQ(Columns(s, 16, 13, 6), "アリス");
  EXPECT_EQ(Columns(s, 16, 31, 2), "Ｎ");
  EXPECT_EQ(Columns(s, 16, 35, 10), "ファイター");
  EXPECT_EQ(Columns(s, 16, 49, 4), "-3  ");           // armour class 10 less a protection of 13
  EXPECT_EQ(Columns(s, 16, 54, 12), "    7 / 12  ");  // digits of 12 at 62-63
  EXPECT_EQ(Columns(s, 16, 66, 13), std::string(13, ' '));  // in town: no condition
  EXPECT_EQ(Columns(s, 16, 79, 1), "#");                    // column 79 is not touched
  EXPECT_EQ(s.GridColourAt(13, 16), 6);
  EXPECT_EQ(s.TextColour(), 6);
}

// With the alignments setting unset, columns 31 to 34 stay blank. A protection of 0 leaves the
// armour class at 10.
TEST(HYOJI, AlignmentsNotUsedLeaveTheirColumnsBlank) {
  Party p;
  p.AddMember(1, 4);
  p.tables().characters.Set(4, character_field::kAlignment, 3);
  HYOJI(*p.game);
  EXPECT_EQ(Columns(p.screen(), 16, 31, 4), "    ");
  EXPECT_EQ(Columns(p.screen(), 16, 49, 4), " 10 ");
}

struct ConditionCase {
  int status;
  int step_hit_points;
  std::string mark;       // column 54
  std::string condition;  // columns 68-78
};

// Column 54 shows '+' for a positive step change in hit points. It shows '-' for a negative one or
// when the status has poison, as with 1001, 1101 and 11001. A dead member with step 3 still shows
// '+'.
TEST(HYOJI, ConditionsInTheLabyrinth) {
  const std::vector<ConditionCase> cases = {
      {1, 0, " ", " 正常"},     {1, 2, "+", " 正常"},        {1, -1, "-", " 正常"},
      {1001, 0, "-", "-毒"},    {1101, 0, "-", "-毒  麻痺"}, {11, 0, " ", ""},
      {111, 0, " ", " 麻痺"},   {10001, 0, " ", " 石化"},    {11001, 0, "-", " 毒  石化"},
      {20000, 3, "+", " 死亡"}, {25000, 0, " ", " 霊魂"},    {30000, 0, " ", " 消失"},
  };
  for (const ConditionCase& c : cases) {
    Party p;
    p.InLabyrinth();
    p.AddMember(1, 2, 5, 9, c.status);
    p.rows().At(0, bf::kStepHitPoints) = static_cast<Number>(c.step_hit_points);
    HYOJI(*p.game);
    EXPECT_EQ(Columns(p.screen(), 16, 54, 1), c.mark) << c.status;
    std::string condition = Columns(p.screen(), 16, 68, 11);
    // Trailing blanks are cut so that each case lists only the written condition text.
    condition.erase(condition.find_last_not_of(' ') + 1);
    EXPECT_EQ(condition, c.condition) << c.status;
  }
}

// Base row 2 puts positions 1 and 2 on rows 3 and 4. The base row itself and row 5 are not
// touched.
TEST(HYOJI, LinesFollowTheBaseRowAndLeaveOtherRowsAlone) {
  Party p;
  p.control(ca::kPartyListRow) = 2;
  p.AddMember(1, 5);
  p.AddMember(2, 6);
  p.screen().Locate(0, 5);
  p.screen().Print("keep");
  HYOJI(*p.game);
  EXPECT_EQ(Columns(p.screen(), 3, 13, 5), "NAME5");
  EXPECT_EQ(Columns(p.screen(), 4, 13, 5), "NAME6");
  EXPECT_EQ(p.screen().GridRow(5), "keep");
  EXPECT_EQ(p.screen().GridRow(2), "");
}

TEST(HYOJI, HitPointsBeyondTheFieldOverflowUnderTheMaximum) {
  Party p;
  p.AddMember(1, 4, 12345, 20000);
  HYOJI(*p.game);
  // "% 12345 /" from column 55, then the maximum written over its end at column 61.
  EXPECT_EQ(Columns(p.screen(), 16, 55, 13), "% 1234 20000 ");
}

// Item 40 is armour with -4, so the armour class goes from 10 to 6. HYOJI derives it before
// drawing. With an empty party, the stored armour class of 3 stays, no row gets text and the
// colour is reset from 2 to 6.
TEST(HYOJI, DerivesTheArmourClassFirstAndAnEmptyPartyDrawsNothing) {
  Party p;
  p.AddMember(1, 4);
  test::MakeItem(p.tables(), 40, item_type::kArmour, -4);
  p.GiveItem(4, 1, 40, 1);
  HYOJI(*p.game);
  EXPECT_EQ(Columns(p.screen(), 16, 49, 4), " 6  ");

  Party empty;
  empty.rows().At(0, bf::kArmourClass) = 3;
  empty.screen().SetTextColour(2);
  HYOJI(*empty.game);
  EXPECT_EQ(empty.screen().TextColour(), 6);
  for (int row = 0; row < 24; ++row) EXPECT_EQ(empty.screen().GridRow(row), "");
  EXPECT_EQ(empty.rows().At(0, bf::kArmourClass), 3);
}

TEST(HYOJI1, RefreshesHitPointsMarksAndDeathConditionsOnly) {
  Party p;
  p.InLabyrinth();
  p.AddMember(1, 4, 9, 12);
  p.AddMember(2, 5, 0, 12, status::kSoul);
  p.AddMember(3, 6, 4, 12, 1101);
  HYOJI(*p.game);
  // After the first draw, record 4's hit points become 11 and its maximum 40. The refresh writes
  // the 11 and the '+' mark but keeps the old maximum 12 on screen.
  p.tables().characters.Set(4, character_field::kHitPoints, 11);
  p.tables().characters.Set(4, character_field::kMaxHitPoints, 40);
  p.rows().At(0, bf::kStepHitPoints) = 2;
  p.tables().characters.Set(6, character_field::kStatus, status::kDead);
  // Rows stay 16 to 18 after this change, which shows HYOJI1 draws on the rows HYOJI used and does
  // not read the base row again.
  p.control(ca::kPartyListRow) = 3;  // not read
  HYOJI1(*p.game);
  EXPECT_EQ(Columns(p.screen(), 16, 54, 12), "+  11 / 12  ");  // the maximum is not rewritten
  EXPECT_EQ(Columns(p.screen(), 16, 69, 4), "正常");
  EXPECT_EQ(Columns(p.screen(), 17, 69, 8), "霊魂    ");
  // Record 6 is now dead. "死亡" replaces "毒  麻痺" from column 69, its mark at 54 becomes blank, and
  // the poison mark at 68 stays.
  EXPECT_EQ(Columns(p.screen(), 18, 68, 9), "-死亡    ");  // the poison mark at 68 stays
  EXPECT_EQ(Columns(p.screen(), 18, 54, 1), " ");

  // In display mode 2 the refresh leaves the hit points alone, so 11 stays although the value is
  // now 1.
  p.control(ca::kDisplayMode) = 2;
  p.tables().characters.Set(4, character_field::kHitPoints, 1);
  HYOJI1(*p.game);
  EXPECT_EQ(Columns(p.screen(), 16, 55, 4), "  11");
}

// The plane is filled white first. Position p's name goes on row 6 + 2p, over a black band from
// (86, 18·row − 5) to (210, 18·row + 22). Columns 85 and 211 stay white, and the rows between
// names stay empty.
TEST(HYOJI6, NamesOnEverySecondRowOverBlackBands) {
  Party p;
  p.control(ca::kPartyListRow) = 6;
  for (int position = 1; position <= 8; ++position) p.AddMember(position, position + 10);
  p.screen().FillBox(0, 0, 639, 431, 15);
  HYOJI6(*p.game);
  for (int position = 1; position <= 8; ++position) {
    const int row = 6 + 2 * position;
    EXPECT_EQ(p.screen().GridRow(row),
              std::string(13, ' ') + "NAME" + std::to_string(position + 10));
    EXPECT_EQ(p.screen().DrawingColourAt(86, 18 * row - 5), 0) << row;
    EXPECT_EQ(p.screen().DrawingColourAt(210, 18 * row + 22), 0) << row;
  }
  EXPECT_EQ(p.screen().DrawingColourAt(85, 18 * 8), 15);
  EXPECT_EQ(p.screen().DrawingColourAt(211, 18 * 8), 15);
  EXPECT_EQ(p.screen().GridRow(9), "");
}

}  // namespace
}  // namespace tavro
