// MIRACL2, the miracle list: its lines, their colours by the scenario, and the keys and
// clicks that stand for each miracle.
#include "content_editors/miracle_list.hpp"

#include "../common/procedure_test.hpp"
#include "scenario/spells.hpp"

namespace tavro {
namespace {

using test::ProcedureTest;

class MiracleListTest : public ProcedureTest {
 protected:
  // Stores the mark in the control slot that MIRACL2 reads, then draws. With 1000 every usable
  // line is yellow (colour 6); with 999 the battle miracles on rows 0, 1 and 5 turn red (colour
  // 2).
  Game& Draw(Number mark) {
    Game& game = *game_;
    game.control(ca::kMiracleListMark) = mark;
    MIRACL2(game);
    return game;
  }
  // Every class slot in use, named "C0"-"C14".
  Game& OpenWithClasses() {
    // Class lines are coloured by the scenario's class slots, so every slot is switched on and
    // named before anything is drawn.
    Game& game = Start();
    for (int c = 0; c < kClassCount; ++c) {
      game.state.tables.classes.Set(c, class_field::kInUse, 1);
      game.state.tables.class_names.At(c) = "C" + std::to_string(c);
    }
    return game;
  }
};

TEST_F(MiracleListTest, WritesTheThirtyEightMiraclesWithTheirKeys) {
  OpenWithClasses();
  Draw(1000);
  EXPECT_EQ(screen().GridRow(0), Row({{0, "1   モンスターをすべて消滅させる"}, {40, "J   C0になる (スキル１つ)"}}));
  EXPECT_EQ(screen().GridRow(1), Row({{0, "2   全員のＡＣを２０低下させる"}, {40, "K   C1になる (スキル１つ)"}}));
  EXPECT_EQ(screen().GridRow(9), Row({{0, "A   一人のＨＰ上限を上昇させる"}, {40, "S   C9になる (スキル２つ)"}}));
  EXPECT_EQ(screen().GridRow(10), Row({{0, "B   一人の体力度を増加させる"}, {40, "T   C10になる (スキル３つ)"}}));
  EXPECT_EQ(screen().GridRow(14), Row({{0, "F   一人の敏捷度を増加させる"}, {40, "X   C14になる (スキル４つ)"}}));
  EXPECT_EQ(screen().GridRow(15), Row({{0, "G   一人の器用度を増加させる"}, {40, "Y   スキル１つのクラスになる"}}));
  EXPECT_EQ(screen().GridRow(17), Row({{0, "I   一人の魅力度を増加させる"}, {40, "^   スキル３つのクラスになる"}}));
  EXPECT_EQ(screen().GridRow(18), Row({{40, "@   本人を死亡させる"}}));
  EXPECT_EQ(screen().GridRow(19), Row({{40, "\\   本人を消失させる"}}));
  // The left column is checked only up to row 17 because rows 18 and 19 hold right-column lines
  // alone.
  for (int row = 0; row < 20; ++row) {
    EXPECT_EQ(screen().GridColourAt(40, row), 6) << row;
    if (row < 18) {
      EXPECT_EQ(screen().GridColourAt(0, row), 6) << row;
    }
  }
  EXPECT_EQ(screen().TextColour(), 6);
  EXPECT_TRUE(screen().PlaneTexts().empty());
}

TEST_F(MiracleListTest, TheMiraclesOfABattleAreRedBelowTheMark) {
  OpenWithClasses();
  Draw(999);
  for (int row = 0; row < 10; ++row) {
    // Rows 0, 1 and 5 are miracles 1, 2 and 6, the only ones that turn red when the mark drops to
    // 999.
    const bool battle = row == 0 || row == 1 || row == 5;
    EXPECT_EQ(screen().GridColourAt(0, row), battle ? 2 : 6) << row;
  }
}

TEST_F(MiracleListTest, AbilitiesAndClassesTheScenarioDoesNotUseAreRed) {
  Game& game = OpenWithClasses();
  auto& t = game.state.tables;
  // Switching off ability 3 reddens row 13 (E, faith) and leaves its neighbour on row 12 yellow.
  t.settings.Set(setting::AbilityInUseField(3), 0);
  for (int c = 0; c < 14; ++c) t.classes.Set(c, class_field::kInUse, 0);
  t.class_names.At(1) = "";
  Draw(1000);
  EXPECT_EQ(screen().GridColourAt(0, 13), 2);
  // TextAt reads back as many cells as the given text has, so comparing against the text itself
  // checks that the red line still reads in full.
  EXPECT_EQ(TextAt(0, 13, "E   一人の信仰度を増加させる"), "E   一人の信仰度を増加させる");
  EXPECT_EQ(screen().GridColourAt(0, 12), 6);
  // Only slot 14 is in use: its line is yellow, none of the three group lines is.
  EXPECT_EQ(screen().GridColourAt(40, 14), 6);
  for (int row = 0; row < 14; ++row) EXPECT_EQ(screen().GridColourAt(40, row), 2) << row;
  for (int row = 15; row <= 17; ++row) EXPECT_EQ(screen().GridColourAt(40, row), 2) << row;
  EXPECT_EQ(screen().GridColourAt(40, 18), 6);
  // A slot without a name keeps its line.
  EXPECT_EQ(screen().GridRow(1).substr(screen().GridRow(1).find("K")), "K   になる (スキル１つ)");

  // One slot of a group in use offers the group's line.
  t.classes.Set(5, class_field::kInUse, 1);
  // Slot 5 is switched on after the first draw, so the list is drawn again to pick up the new
  // colours.
  Draw(1000);
  EXPECT_EQ(screen().GridColourAt(40, 16), 6);
  EXPECT_EQ(screen().GridColourAt(40, 15), 2);
}

// With spell lineages on, all of rows 0-17 on the right go red while row 19 stays yellow, and a
// pixel text at x 40, y 364 explains why.
TEST_F(MiracleListTest, LineagesBarEveryClassChange) {
  Game& game = OpenWithClasses();
  game.state.tables.settings.Set(setting::kSpellLineages, 1);
  Draw(1000);
  for (int row = 0; row <= 17; ++row) EXPECT_EQ(screen().GridColourAt(40, row), 2) << row;
  EXPECT_EQ(screen().GridColourAt(40, 19), 6);
  EXPECT_TRUE(DrawnText(40, 364, 7, "呪文に系統がある場合はクラスは変更できません"));
}

TEST(MiracleChoiceTest, KeysAndClicksStandForTheirMiracles) {
  const struct {
    const char* key;
    int miracle;
  } keys[] = {{"0", 0}, {"1", 1}, {"9", 9}, {"A", 10}, {"a", 10}, {"B", 11}, {"i", 18},
              {"J", 19}, {"j", 19}, {"X", 33}, {"Y", 34}, {"z", 35}, {"^", 36}, {"@", 37},
              {"\\", 38}, {"-", -1}, {"[", -1}, {"", -1}, {"AB", -1}};
  for (const auto& k : keys) EXPECT_EQ(MiracleOfKey(k.key), k.miracle) << k.key;

  // Rows are 18 pixels high: y 306 falls in row 17, which is miracle 18. The columns split between
  // x 320 and 321; the left column ends at y 323 (18 rows) and the right at y 359 (20 rows). Below
  // those ends a click gives 0.
  const struct {
    int x, y, miracle;
  } clicks[] = {{310, 20, 2}, {320, 0, 1}, {321, 0, 19}, {321, 359, 38}, {100, 323, 18},
                {321, 360, 0}, {100, 324, 0}, {639, 17, 19}, {0, 306, 18}};
  for (const auto& c : clicks) EXPECT_EQ(MiracleAtClick(c.x, c.y), c.miracle) << c.x << " " << c.y;
}

}  // namespace
}  // namespace tavro
