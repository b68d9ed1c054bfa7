// The class editor's page two: hit-point dice, spell levels and lineages, and alignments.
#include "../editor_fixture.hpp"

namespace tavro::test {
namespace {

class ClassPageTwoTest : public EditorTest {
 protected:
  int Field(int slot, int field) const {
    return ToInteger(game_->state.tables.classes.Cell(slot, field));
  }
};

TEST_F(ClassPageTwoTest, RefusesAClassNotInUseWhateverNamesIt) {
  for (const std::string& input : {std::string("5"), std::string("e"), Click(200, 18 * 4 + 80)}) {
    Start("6" + input);
    EXPECT_FALSE(RunSystm()) << input;
    EXPECT_TRUE(Shows("どのクラスを変更しますか ?")) << input;
    EXPECT_FALSE(Shows("を変更中)")) << input;
  }
}

TEST_F(ClassPageTwoTest, HitPointDiceAreWrittenWholeAfterTheThirdAnswer) {
  Start("61" "1" "8" "F" "C");
  tables().classes.Cell(0, 18) = 900;  // digits beyond the dice become 0
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Field(0, 17), 852);
  EXPECT_EQ(Field(0, 18), 11);
  EXPECT_EQ(TextAt(33, 4, "D 8 + 15   D12"), "D 8 + 15   D12");
  const HitPointDice dice = ClassHitPointDice(tables().classes, 0);
  EXPECT_EQ(dice.initial_faces, 8);
  EXPECT_EQ(dice.constant, 15);
  EXPECT_EQ(dice.increase_faces, 12);
}

TEST_F(ClassPageTwoTest, TheHitDieChooserTakesEveryKeyAndItsBoxes) {
  struct Case {
    std::string answer;
    int value;  // -1: ignored, the key "2" decides
  };
  const Case cases[] = {
      {"L", 0},   {"Z", 0},   {" ", 0},   {"A", 10},  {"k", 20},  {"7", 7},
      {Click(600, 390), 10},  {Click(600, 415), -1},  {Click(580, 415), 20},
      {Click(2, 390), 0},     {Click(1, 390), -1},    {Click(59, 390), -1},
      {Click(60, 402), 12},   {Click(300, 373), -1},
  };
  for (const Case& c : cases) {
    Start("611" + c.answer + "2" "3" "4");
    EXPECT_FALSE(RunSystm()) << c.answer;
    EXPECT_EQ(ClassHitPointDice(tables().classes, 0).initial_faces, c.value < 0 ? 2 : c.value) << c.answer;
  }
}

TEST_F(ClassPageTwoTest, AlignmentChoicesWriteTheBarsAndKeepTheOtherDigits) {
  struct Case {
    std::string answer;
    int good, neutral, evil;  // 1 = barred; -1: ignored
  };
  const Case cases[] = {
      {"5", 1, 0, 0},           {"0", 0, 0, 0},           {"O", 0, 0, 0},
      {"1", 0, 1, 1},           {"6", 0, 1, 0},           {"7", -1, 0, 0},
      {Click(180, 400), -1, 0, 0},  // between the first two boxes
      {Click(51, 379), 0, 0, 0},    {Click(51 + 144, 379), 0, 1, 1},
      {Click(500, 420), -1, 0, 0},  // the lower row's fourth place has no box
      {Click(60, 420), 0, 0, 1},
  };
  for (const Case& c : cases) {
    Start("62" "3" + c.answer);
    // Lineage choices in digits 2 and up stay.
    tables().classes.Cell(1, 9) = 301;
    tables().classes.Cell(1, 10) = 500;
    tables().classes.Cell(1, 11) = 1;
    EXPECT_FALSE(RunSystm()) << c.answer;
    if (c.good < 0) {
      EXPECT_TRUE(Shows("選択可能な性格は ?")) << c.answer;
      continue;
    }
    EXPECT_EQ(Field(1, 9), 300 + c.good) << c.answer;
    EXPECT_EQ(Field(1, 10), 500 + c.neutral) << c.answer;
    EXPECT_EQ(Field(1, 11), c.evil) << c.answer;
    // The marks: 善 at 68, 中立 at 73, 悪 at 78.
    EXPECT_EQ(TextAt(68, 5, "Ｏ") == "Ｏ", c.good == 0) << c.answer;
    EXPECT_EQ(TextAt(73, 5, "Ｏ") == "Ｏ", c.neutral == 0) << c.answer;
    EXPECT_EQ(TextAt(78, 5, "Ｏ") == "Ｏ", c.evil == 0) << c.answer;
  }
}

TEST_F(ClassPageTwoTest, WithoutAlignmentsTheAlignmentItemDoesNothing) {
  Start("62" "3");
  settings().Set(setting::kAlignments, 0);
  EXPECT_FALSE(RunSystm());
  EXPECT_FALSE(Shows("選択可能な性格は ?"));
  EXPECT_FALSE(Shows("善　中立　悪"));
}

TEST_F(ClassPageTwoTest, SpellLevelsAndLineages) {
  // Slot 0 has no spells: item 2 only draws the page menu again.
  Start("61" "2");
  EXPECT_FALSE(RunSystm());
  EXPECT_FALSE(Shows("神聖呪文を覚え始める"));
  EXPECT_TRUE(Shows("(現在 CLASS1 を変更中)"));

  // Slot 1 (holy only): the magic items are refused; without lineages item 2 stores at once.
  Start("62" "2" "3" "4" "1" "5" "2" "3");
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(SpellStartLevel(tables().classes, 1, 0), 5);
  EXPECT_EQ(SpellInterval(tables().classes, 1, 0), 3);
  EXPECT_EQ(SpellStartLevel(tables().classes, 1, 1), 0);
  EXPECT_EQ(TextAt(49, 5, " 5  3 "), " 5  3 ");
  EXPECT_TRUE(Shows("どれを変更しますか ?"));

  // With lineages the interval goes on to the lineage boxes; 7 shows as "共 ". The lineage
  // keeps the good bar in digit 0.
  Start("62" "2" "2" "4" "{Shot lineage}" "7");
  settings().Set(setting::kSpellLineages, 1);
  tables().classes.Cell(1, 9) = 1;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Field(1, 9), 701);
  EXPECT_EQ(tables().classes.Get(1, class_field::kHolyLineageChoice), 7);
  EXPECT_EQ(TextAt(54, 5, "共 "), "共 ");
}

TEST_F(ClassPageTwoTest, TheLineageBoxesByClick) {
  struct Case {
    int x, y;
    int code;  // -1: ignored, the key "3" decides
  };
  const Case cases[] = {{80, 390, 0},   {81, 390, 0},  {192, 390, 0}, {193, 390, -1},
                        {224, 420, 5},  {624, 420, 7}, {625, 420, -1}, {300, 378, -1}};
  for (const Case& c : cases) {
    Start("62" "2" "2" "1" + Click(c.x, c.y) + "3");
    settings().Set(setting::kSpellLineages, 1);
    EXPECT_FALSE(RunSystm()) << c.x << "," << c.y;
    EXPECT_EQ(tables().classes.Get(1, class_field::kHolyLineageChoice), c.code < 0 ? 3 : c.code)
        << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace tavro::test
