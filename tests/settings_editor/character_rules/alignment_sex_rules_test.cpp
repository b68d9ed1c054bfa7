// The alignment rules and the sex rules with their ability modifiers.
#include "../editor_fixture.hpp"

namespace tavro::test {
namespace {

class AlignmentRulesTest : public EditorTest {};

// Alignments start off, so "Y" switches them on and "N" answers the mixed-party question. Only the
// hundreds digit of each used record becomes 2 (neutral): 13304 turns into 13204 with sex, race
// and class unchanged.
TEST_F(AlignmentRulesTest, SwitchingAlignmentsOnMakesEveryCharacterNeutralKeepingTheRest) {
  Start("9" "Y" "N");
  settings().Set(setting::kAlignments, 0);
  auto& c = tables().characters;
  c.Cell(0, 1) = 13304;  // sex 1, race 3, alignment 3, class 4
  c.Cell(1, 1) = 2105;
  c.Cell(5, 1) = 1102;   // an empty record: not touched
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kAlignments), 1);
  EXPECT_EQ(settings().Get(setting::kMixedAlignments), 0);
  EXPECT_EQ(ToInteger(c.Cell(0, 1)), 13204);
  EXPECT_EQ(ToInteger(c.Cell(1, 1)), 2205);
  EXPECT_EQ(ToInteger(c.Cell(2, 1)), 201);
  EXPECT_EQ(ToInteger(c.Cell(5, 1)), 1102);
}

// Alignments are already on here, so a lowercase "y" goes straight to the mixed-party question,
// and "+" answers yes. The record's alignment 3 (value 300) is left alone.
TEST_F(AlignmentRulesTest, YesWhileOnOnlyAsksTheSecondQuestion) {
  Start("9" "y" "{Shot second}" "+");
  tables().characters.Cell(0, 1) = 300;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(ToInteger(tables().characters.Cell(0, 1)), 300);
  EXPECT_EQ(settings().Get(setting::kMixedAlignments), 1);
}

// "n" switches alignments off and clears the mixed rule. "9" "Y" then switches them on from off,
// which is what rewrites 300 to 200.
TEST_F(AlignmentRulesTest, NoAlsoClearsTheMixedPartyRuleAndLeavesTheCharacters) {
  Start("9" "n" "{Shot menu}" "9" "Y");
  settings().Set(setting::kMixedAlignments, 1);
  tables().characters.Cell(0, 1) = 300;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kAlignments), 1);
  EXPECT_EQ(ToInteger(tables().characters.Cell(0, 1)), 200);
  // Switched on again, the second question shows "No".
  EXPECT_EQ(TextAt(33, 16, "現在  No"), "現在  No");
  EXPECT_TRUE(Shows("同一パーティーに混在できますか ?"));
}

// On both questions a click at x 320 or less answers yes and one at 321 or more answers no. A
// click outside the boxes, or a key that is no answer, leaves the question waiting.
TEST_F(AlignmentRulesTest, BothQuestionsSplitTheirBoxesAfterXThreeHundredTwenty) {
  struct Case {
    std::string first, second;
    int alignments, mixed;  // -1: the question still waits
  };
  const Case cases[] = {
      {Click(317, 200), Click(320, 225), 1, 1}, {Click(320, 200), Click(321, 225), 1, 0},
      {Click(321, 200), "", 0, 0},              {Click(323, 236), "", 0, 0},
      {Click(179, 200), "", -1, -1},            {"5", Click(223, 225), 1, -1},
      {"5", Click(416, 240), 1, 0},             {"5", "-", 1, 0},
      {"5", "0", 1, 0},                         {"5", "x", 1, -1},
  };
  for (const Case& c : cases) {
    Start("9" + c.first + c.second);
    // The value 7 is no answer the dialog writes, so finding 7 afterwards shows the second
    // question never stored anything.
    settings().Set(setting::kMixedAlignments, 7);
    const bool back = RunSystm();
    EXPECT_FALSE(back) << c.first << c.second;
    // A first question that still waits never reaches the second one, so only the prompt is
    // checked.
    if (c.alignments < 0) {
      EXPECT_TRUE(Shows("善悪の性格を使用しますか ?")) << c.first;
      continue;
    }
    EXPECT_EQ(settings().Get(setting::kAlignments), c.alignments) << c.first << c.second;
    EXPECT_EQ(settings().Get(setting::kMixedAlignments), c.mixed < 0 ? 7 : c.mixed) << c.first << c.second;
  }
}

class SexRulesTest : public EditorTest {};

// "N" leaves the sexes rule and element 48 as they were. "Y" redraws the modifier page, showing
// each stored digit minus 5 on row 2 x ability + 4.
TEST_F(SexRulesTest, NoKeepsTheModifiersAndYesShowsThemUnchanged) {
  Start("A" "N" "A" "Y");
  settings().Set(setting::kSexes, 1);
  settings().Cell(48) = 5285;  // male abilities 4-7: +0, +3, -3, +0 (digit k = ability 4 + k)
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kSexes), 1);
  EXPECT_EQ(ToInteger(settings().Cell(48)), 5285);
  EXPECT_EQ(TextAt(36, 2 * 5 + 4, " 3"), " 3");   // ability 5 (器用)
  EXPECT_EQ(TextAt(36, 2 * 6 + 4, "-3"), "-3");   // ability 6 (幸運)
  EXPECT_EQ(TextAt(51, 4, " 0"), " 0");
  EXPECT_EQ(TextAt(19, 4, "体力度"), "体力度");
  EXPECT_EQ(TextAt(47, 6, "B"), "B");
}

// A digit of 0 in element 50 (female) reads back as 0 - 5 = -5 on all four rows, and SexModifier
// gives the same value.
TEST_F(SexRulesTest, AStoredZeroShowsMinusFive) {
  Start("AY");
  settings().Cell(50) = 0;
  EXPECT_FALSE(RunSystm());
  for (int b = 4; b < 8; ++b) EXPECT_EQ(TextAt(51, 2 * b + 4, "-5"), "-5") << b;
  EXPECT_EQ(SexModifier(settings(), 1, 6), -5);
}

// Each case picks one modifier by key or click, then one value, and only that digit of that
// element may change.
TEST_F(SexRulesTest, TheValueDialogWritesOneDigit) {
  struct Case {
    std::string modifier;  // how the modifier is chosen
    std::string value;     // how the value is chosen
    int element, digit, stored;
  };
  const Case cases[] = {
      {"1", "A", 47, 0, 2},              // male 体力 -3
      {"8", "g", 48, 3, 8},              // male 魅力 +3
      {"c", "D", 49, 2, 5},              // female 知識 0
      {"H", "e", 50, 3, 6},              // female 魅力 +1
      {Click(300, 66 + 36 * 3), Click(242 + 76 * 2, 399), 47, 3, 7},   // male 信仰 +2
      {Click(450, 96 + 36 * 4), Click(294 - 76 * 3, 429), 50, 0, 2},   // female 敏捷 -3
  };
  for (const Case& c : cases) {
    Start("AY" + c.modifier + c.value);
    EXPECT_FALSE(RunSystm()) << c.modifier << c.value;
    for (int e = 47; e <= 50; ++e) {
      // Untouched elements read 5555, meaning every modifier is 0. The chosen digit shifts by
      // (stored - 5) times its place: element 48, digit 3, stored 8 gives 5555 + 3 x 1000 = 8555.
      const int expected = e == c.element ? 5555 + (c.stored - 5) * (c.digit == 0 ? 1 : c.digit == 1 ? 10 : c.digit == 2 ? 100 : 1000) : 5555;
      EXPECT_EQ(ToInteger(settings().Cell(e)), expected) << c.modifier << c.value << " element " << e;
    }
    // The modifier page is drawn anew with its keys.
    EXPECT_TRUE(Shows("どの能力値修正を変更しますか ?")) << c.modifier;
  }
}

// Clicks between or below boxes, and keys with no meaning, keep the dialog that was open. "0", "o"
// and a click at (500, 380) go back to the editor menu.
TEST_F(SexRulesTest, ClicksBetweenBoxesWaitInTheSameDialog) {
  struct Case {
    std::string input;
    const char* shown;
  };
  const Case cases[] = {
      {Click(360, 80), "どの能力値修正を変更しますか ?"},        // between the male and female boxes
      {Click(300, 349), "どの能力値修正を変更しますか ?"},       // below the last row
      {"I", "どの能力値修正を変更しますか ?"},
      {"2" + Click(300, 410), "男性の健康度修正はいくつにしますか ?"},  // between value boxes
      {"b" + Click(242, 398), "女性の健康度修正はいくつにしますか ?"},  // above them
      {"b" "H", "女性の健康度修正はいくつにしますか ?"},                // H is no value
      {"0", nullptr},
      {"o", nullptr},
      {Click(500, 380), nullptr},
  };
  for (const Case& c : cases) {
    Start("AY" + c.input);
    EXPECT_FALSE(RunSystm()) << c.input;
    // The menu's title being drawn again is the sign that the sex page was left.
    if (c.shown == nullptr) {
      EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ")) << c.input;
    } else {
      EXPECT_TRUE(Shows(c.shown)) << c.input;
    }
    // Element 48 keeps its default in every case, so none of these inputs wrote a value.
    EXPECT_EQ(ToInteger(settings().Cell(48)), 5555) << c.input;
  }
}

}  // namespace
}  // namespace tavro::test
