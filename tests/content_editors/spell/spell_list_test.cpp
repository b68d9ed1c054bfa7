// The spell editor's list screen and page menu: header forms, rows, the magic family's
// special columns, page flips and the choice of a spell.
#include "spell_editor_fixture.hpp"

namespace tavro {
namespace {

using test::SpellEditorTest;

class SpellListTest : public SpellEditorTest {};

TEST_F(SpellListTest, ShowsTheFamilysFirstHalfWithTheEffectLegend) {
  Open(0, "0");
  InUse(1, "ヒール");
  spells().Cell(1, 0) = 30551;   // memory 3, learn rate 55, in use
  spells().Cell(1, 1) = 25123;   // cost 25, lineage 1, restriction 2, level 3
  spells().Cell(1, 2) = 1;
  spells().Cell(1, 3) = 2;
  spells().Cell(1, 4) = 8;
  spells().Cell(1, 5) = 30;
  Name(2) = "キュア";
  Edit();

  EXPECT_EQ(screen().GridRow(0), Row({{6, "名称　     LEVEL 効果          習得"}, {41, "記憶"},
                                      {45, "制限"}, {59, "呪文の効果"}}));
  // Level, effect, the three parameters, learn rate and memory + 1; then restriction + 1.
  EXPECT_EQ(RowNumbers(1), "3  1   2   8  30  55 4");
  EXPECT_EQ(TextAt(44, 1, "3"), "3");
  EXPECT_EQ(TextAt(0, 1, "1"), "1");
  EXPECT_EQ(screen().GridColourAt(0, 1), 6);
  EXPECT_EQ(screen().GridColourAt(21, 1), 6);
  EXPECT_TRUE(DrawnText(18, 18, 13, "ヒール"));
  // A spell not in use: key label, numbers and name in red.
  EXPECT_EQ(screen().GridColourAt(0, 2), 2);
  EXPECT_EQ(screen().GridColourAt(40, 2), 2);
  EXPECT_TRUE(DrawnText(18, 36, 5, "キュア"));
  // Rows 10-20 are keyed "A" to "K"; the page is spells 1-20.
  EXPECT_EQ(TextAt(0, 10, "A"), "A");
  EXPECT_EQ(TextAt(0, 20, "K"), "K");
  // The legend: numbers in white at column 78, names at 50, the highest level on row 20.
  EXPECT_EQ(TextAt(50, 1, "ＨＰの回復"), "ＨＰの回復");
  EXPECT_EQ(TextAt(78, 18, "18"), "18");
  EXPECT_EQ(screen().GridColourAt(78, 18), 7);
  EXPECT_EQ(TextAt(50, 18, "失ったレベルの回復(非戦闘時)"), "失ったレベルの回復(非戦闘時)");
  EXPECT_EQ(TextAt(57, 20, "最高 9 レベル"), "最高 9 レベル");
  EXPECT_EQ(screen().GridColourAt(57, 20), 7);
  // The page menu.
  EXPECT_TRUE(DrawnText(45, 404, 13, "M  次のページ           L  最高レベルの変更     0  MENUに戻る"));
  EXPECT_EQ(TextAt(4, 21, "どの呪文を変更しますか ?"), "どの呪文を変更しますか ?");
  // The frame with its row lines.
  EXPECT_EQ(screen().DrawingColourAt(13, 100), 15);
  EXPECT_EQ(screen().DrawingColourAt(100, 35), 15);
  EXPECT_EQ(screen().DrawingColourAt(100, 36), 15);
  EXPECT_EQ(screen().DrawingColourAt(100, 40), 1);
}

TEST_F(SpellListTest, TheHeaderShowsLineagesAndSpellPointsByTheSettings) {
  const struct {
    int lineages, payment;
    std::string header_tail;  // columns 41 on
    int mp_colour;
    std::string row_tail;     // columns 44-49 of row 1
  } cases[] = {
      {0, 1, "記憶制限", -1, "1"},
      {1, 1, "記憶制限系統", -1, "1 1"},
      {0, 2, "記憶制限ＭＰ", 7, "1    5"},
      {1, 2, "記憶制限系統ＭＰ", 6, "1 1  5"},
  };
  for (const auto& c : cases) {
    Open(0, "0");
    settings().Set(setting::kSpellLineages, c.lineages);
    settings().Set(setting::kSpellPayment, c.payment);
    spells().Cell(1, 1) = 5101;
    Edit();
    const std::string where = "lineages " + std::to_string(c.lineages) + ", payment " + std::to_string(c.payment);
    EXPECT_EQ(TextAt(41, 0, c.header_tail), c.header_tail) << where;
    EXPECT_EQ(TextAt(41 + platform::Cp932Length(c.header_tail), 0, "  "), "  ") << where;
    if (c.mp_colour >= 0) {
      EXPECT_EQ(screen().GridColourAt(41 + platform::Cp932Length(c.header_tail) - 4, 0), c.mp_colour) << where;
    }
    EXPECT_EQ(screen().GridColourAt(41, 0), 7) << where;
    EXPECT_EQ(screen().GridColourAt(45, 0), 6) << where;
    EXPECT_EQ(test::Columns(screen(), 1, 44, 6), c.row_tail + std::string(6 - c.row_tail.size(), ' ')) << where;
  }
}

TEST_F(SpellListTest, TheMagicFamilyShowsCodedParametersAsTheirValues) {
  const struct {
    int effect;
    Number p3, p4, p5;
    const char* numbers;  // columns 21-42
  } cases[] = {
      {13, 3, 0, 0, "1 13   3  20   0 100 1"},     // protection 20 stored as 0
      {13, 3, 81, 0, "1 13   3   1   0 100 1"},    // 1 stored as 81
      {13, 3, 80, 0, "1 13   3 100   0 100 1"},    // 100 stored as 80
      {16, 1, 0, 0, "1 16   1   1 999 100 1"},     // no step limit
      {16, 2, 2, 40, "1 16   2   3  40 100 1"},
      {5, 3, 1, 0, "1  5   3   1   1 100 1"},      // kind index 0 shown as kind 1
      {5, 3, 2, 12, "1  5   3   2  12 100 1"},     // a level limit shown as stored
      {6, 2, 15, 0, "1  6   2  16   0 100 1"},     // 15 (every kind) shown as 16
      {6, 2, 3, 0, "1  6   2   4   0 100 1"},
  };
  for (const auto& c : cases) {
    Open(1, "0");
    spells().Cell(41, 2) = static_cast<Number>(c.effect);
    spells().Cell(41, 3) = c.p3;
    spells().Cell(41, 4) = c.p4;
    spells().Cell(41, 5) = c.p5;
    Edit();
    EXPECT_EQ(RowNumbers(1), c.numbers) << "effect " << c.effect << " " << c.p4 << " " << c.p5;
  }
}

TEST_F(SpellListTest, TheHolyFamilyShowsEveryParameterAsStored) {
  for (const int effect : {5, 6, 13, 16}) {
    Open(0, "0");
    spells().Cell(1, 2) = static_cast<Number>(effect);
    spells().Cell(1, 4) = 0;
    spells().Cell(1, 5) = 0;
    Edit();
    EXPECT_EQ(RowNumbers(1).substr(5), "  0   0   0 100 1") << "effect " << effect;
  }
}

// Values that no editor stores but a file may hold show in the overflow form.
TEST_F(SpellListTest, ValuesWiderThanTheirPlacesShowInTheOverflowForm) {
  Open(0, "0");
  spells().Cell(1, 2) = 25;
  spells().Cell(1, 3) = 1234;
  spells().Cell(1, 4) = -5;
  spells().Cell(1, 1) = 123001;  // cost 123
  settings().Set(setting::kSpellPayment, 2);
  Edit();
  EXPECT_EQ(TextAt(21, 1, "1 25 % 1234  -5"), "1 25 % 1234  -5");
  EXPECT_EQ(TextAt(48, 1, "% 123"), "% 123");
}

TEST_F(SpellListTest, KeysAndClicksChooseARowOfThePage) {
  const struct {
    std::string script;
    int chosen;
  } cases[] = {
      {"1", 1}, {"9", 9}, {"A", 10}, {"a", 10}, {"k", 20}, {"K", 20},
      {"{Click 100 35}", 1}, {"{Click 100 36}", 2}, {"{Click 100 377}", 20},
      {"{Click 13 18}", 1}, {"{Click 165 200}", 11},
      // Ignored: the key labels' column, below the list, beside the menu's boxes, other keys.
      {"{Click 5 100}{Click 100 390}{Click 63 400}{Click 209 400}{Click 166 100}Z#3", 3},
      // The second half after a page flip, by key and by its box.
      {"M2", 22}, {"{Click 100 420}K", 40}, {"MM4", 4},
  };
  for (const auto& c : cases) {
    Open(0, c.script);
    EditUntilScriptEnds();
    const std::string expected = "No " + PlainNumberText(c.chosen);
    EXPECT_EQ(TextAt(2, 21, expected), expected) << c.script;
  }
}

TEST_F(SpellListTest, TheMagicFamilyFlipsBetweenItsHalvesAndEveryRunStartsOnTheFirst) {
  Open(2, "M{Shot second}M{Shot first}M0{Shot again}0");
  spells().Cell(41, 2) = 4;
  spells().Cell(61, 2) = 7;
  Edit();
  Edit();
  EXPECT_EQ(TextOf(ShotRows("second")[1], 21, 4), "1  7");
  EXPECT_EQ(TextOf(ShotRows("first")[1], 21, 4), "1  4");
  EXPECT_EQ(TextOf(ShotRows("again")[1], 21, 4), "1  4");
}

// Ignored clicks first: had one of them left the editor, the level would still be 9.
TEST_F(SpellListTest, LeavingTakesZeroOrTheLetterOOrTheBackBox) {
  for (const std::string leave : {"0", "o", "O", "{Click 448 398}", "{Click 592 431}"}) {
    Open(0, "{Click 447 420}{Click 593 420}{Click 500 397}L5" + leave);
    Edit();
    EXPECT_EQ(settings().Get(setting::kHolySpellTop), 5) << leave;
  }
}

}  // namespace
}  // namespace tavro
