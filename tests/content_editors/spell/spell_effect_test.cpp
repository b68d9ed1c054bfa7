// The choice of a spell's effect, and the chance and light parameters.
#include "spell_editor_fixture.hpp"

namespace tavro {
namespace {

using test::SpellEditorTest;

class SpellEffectTest : public SpellEditorTest {
 protected:
  bool MenuWaits() { return TextAt(22, 21, "どれを変更しますか ?") == "どれを変更しますか ?"; }
  bool EffectWaits() { return TextAt(19, 22, "呪文の効果はどれにしますか ?") == "呪文の効果はどれにしますか ?"; }
};

TEST_F(SpellEffectTest, DrawsTheEffectsOfTheFamilyInAFramedList) {
  Open(1, "34");
  InUse(43);
  EditUntilScriptEnds();
  EXPECT_TRUE(EffectWaits());
  EXPECT_EQ(TextAt(5, 22, "No  43 "), "No  43 ");
  EXPECT_EQ(TextAt(41, 0, " 記憶        "), " 記憶        ");
  EXPECT_EQ(TextAt(44, 1, "   1"), "   1");
  EXPECT_EQ(TextAt(44, 9, "   9"), "   9");
  EXPECT_EQ(TextAt(44, 10, "   A"), "   A");
  EXPECT_EQ(TextAt(44, 18, "   I"), "   I");
  EXPECT_EQ(TextAt(44, 19, "    "), "    ");
  EXPECT_EQ(TextAt(50, 16, "特殊な移動をする(非戦闘時)"), "特殊な移動をする(非戦闘時)");
  EXPECT_EQ(screen().DrawingColourAt(387, 100), 15);
  EXPECT_EQ(screen().DrawingColourAt(500, 35), 15);
  EXPECT_EQ(screen().DrawingColourAt(500, 341), 15);
}

TEST_F(SpellEffectTest, TakesAnEffectByKeyOrByAClickOnItsRow) {
  const struct {
    std::string input;
    int effect;
  } cases[] = {
      {"5", 5}, {"a", 10}, {"A", 10}, {"i", 18},
      {"{Click 630 100}", 5},   // right of the frame, on the code: row 5
      {"{Click 387 18}", 1}, {"{Click 500 341}", 18},
      // Ignored: above and below the rows, left of the frame, "0", "J" and "z".
      {"{Click 500 17}{Click 500 342}{Click 386 100}0Jz{Click 400 200}", 11},
  };
  for (const auto& c : cases) {
    // The script ends in the first question of the effect: column 2 is already stored.
    Open(1, "34" + c.input);
    InUse(43);
    EditUntilScriptEnds();
    EXPECT_EQ(spells().Cell(43, 2), static_cast<Number>(c.effect)) << c.input;
    EXPECT_FALSE(EffectWaits()) << c.input;
  }
}

TEST_F(SpellEffectTest, IdentifyingMonstersIsRefusedWithoutUnidentifiedNames) {
  Open(0, "34D{Click 500 240}{Shot refused}1");
  settings().Set(setting::kMonsterUnidentifiedOff, 1);
  InUse(3);
  spells().Cell(3, 2) = 6;
  RecordWrites();
  EditUntilScriptEnds();
  const auto refused = ShotRows("refused");
  EXPECT_EQ(TextOf(refused[22], 19, 28), "呪文の効果はどれにしますか ?");
  EXPECT_EQ(spells().Cell(3, 2), 1);
  // The legend shows the refused effect, its number and its label, in red.
  EXPECT_TRUE(Written("13 50 2 モンスターの正体を知る"));
  EXPECT_TRUE(Written("13 78 2 13"));
  EXPECT_TRUE(Written("12 50 6 敵の呪文抵抗力を減す(戦闘中)"));

  // The magic family's effect 13 is never refused.
  Open(1, "34D");
  settings().Set(setting::kMonsterUnidentifiedOff, 1);
  InUse(43);
  RecordWrites();
  EditUntilScriptEnds();
  EXPECT_EQ(spells().Cell(43, 2), 13);
  EXPECT_TRUE(Written("13 50 6 敵の呪文から守る(戦闘中)"));
}

// The way the effect was taken decides the form of the number questions that follow; the
// way that counts is the one that took the effect.
TEST_F(SpellEffectTest, TheChanceFollowsTheWayTheEffectWasTaken) {
  Open(0, "340J{Click 500 257}");
  InUse(3);
  EditUntilScriptEnds();
  EXPECT_TRUE(DrawnText(459, 397, 13, " 100"));
  EXPECT_EQ(TextAt(30, 23, "Input"), "     ");

  Open(0, "34{Click 300 100}{Click 500 342}E");
  InUse(3);
  EditUntilScriptEnds();
  EXPECT_EQ(TextAt(30, 23, "Input  0 - 100 "), "Input  0 - 100 ");
}

TEST_F(SpellEffectTest, TheChanceIsAPercentageInColumnThree) {
  const struct {
    int family;
    std::string input;
    const char* question;
    Number chance;
  } cases[] = {
      {0, "E{Line 40}", "アイテム等を失う確率はいくらにしますか ?", 40},
      {0, "H{Line 101}{Line -1}{Line 1E39}{Enter}", "罠の鑑別成功率はいくらにしますか ?", 0},
      {0, "H{Line trap}", "罠の鑑別成功率はいくらにしますか ?", 0},
      // Kept as typed: a chance is a whole field of its own.
      {0, "E{Line 12.5}", "アイテム等を失う確率はいくらにしますか ?", 12.5F},
      {1, "I{Line 100}", "罠の解除成功率はいくらにしますか ?", 100},
      // The grid: the places after 100 in its last row take nothing.
      {1, "{Click 500 330}{Click 500 400}{Click 470 400}", "罠の解除成功率はいくらにしますか ?", 100},
  };
  for (const auto& c : cases) {
    const int spell = c.family == 0 ? 3 : 43;
    Open(c.family, "34" + c.input);
    InUse(spell);
    spells().Cell(spell, 3) = 7;
    spells().Cell(spell, 4) = 7;
    spells().Cell(spell, 5) = 7;
    RecordWrites();
    EditUntilScriptEnds();
    EXPECT_EQ(Parameters(spell), (std::array<Number, 3>{c.chance, 0, 0})) << c.input;
    EXPECT_TRUE(Written(c.question)) << c.input;
    EXPECT_TRUE(MenuWaits()) << c.input;
  }
}

TEST_F(SpellEffectTest, RestoringLevelsHasNoParameters) {
  Open(0, "34I");
  InUse(3);
  spells().Cell(3, 3) = 4;
  spells().Cell(3, 4) = 999;
  spells().Cell(3, 5) = 2;
  EditUntilScriptEnds();
  EXPECT_EQ(Parameters(3), (std::array<Number, 3>{0, 0, 0}));
  EXPECT_TRUE(MenuWaits());
  EXPECT_EQ(RowNumbers(3), "1 18   0   0   0 100 1");
}

TEST_F(SpellEffectTest, ALightTakesItsKindDurationAndReach) {
  const struct {
    std::string answers;
    std::array<Number, 3> stored;
  } cases[] = {
      {"3{Line 999}0", {3, 999, 0}},
      {"{Click 159 420}{Line 999.5}{Click 452 394}", {1, 999, 0}},
      {"{Click 160 414}{Line 400.9}{Click 604 415}", {2, 400, 3}},
      {"{Click 628 431}{Line 12.7}3", {4, 12, 3}},
      // Asked again: 0, 401, -5, a word, an empty line, a number beyond single precision.
      {"1{Line 0}{Line 401}{Line -5}{Line light}{Enter}{Line 1E39}{Line 1}1", {1, 1, 1}},
      // Ignored: right of the last box, above the boxes, other keys; between the reach boxes.
      {"{Click 630 420}{Click 300 413}05{Click 479 420}"
       "{Line 50}{Click 488 400}{Click 451 400}{Click 605 400}{Click 500 393}{Click 500 416}4{Click 500 400}",
       {3, 50, 1}},
  };
  for (const auto& c : cases) {
    // Chosen by a click: the duration is typed all the same.
    Open(0, "34{Click 500 290}" + c.answers);
    InUse(3);
    EditUntilScriptEnds();
    EXPECT_EQ(Parameters(3), c.stored) << c.answers;
    EXPECT_TRUE(MenuWaits()) << c.answers;
  }
}

}  // namespace
}  // namespace tavro
