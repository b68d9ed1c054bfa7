// The second composition page: its summary of the combat settings, the members' hit-chance
// formula, the items it refuses, and the bounds of its dialogs.
#include "../editor_fixture.hpp"

namespace tavro::test {
namespace {

// Tests the second composition page by starting the editor on key 2, writing setting fields or raw
// element cells, running it with RunSystm, and then reading the text grid, the drawn pixels or the
// recorded writes. Each test calls Start, then seeds the tables, then (for the refusal checks)
// RecordWrites, and only then RunSystm. Case tables drive the checks of the formula, the summary
// rows and the refused items, so that one loop body covers many stored codes. Refusals are
// recognised by the page's prompt being the last recorded write.
class CompositionTwoTest : public EditorTest {
 protected:
  // Only a prefix match: rfind at position 0 succeeds only when the last recorded line begins with
  // the prompt's row, column, colour and text. An empty record gives false, so a refused item can
  // only be seen after RecordWrites.
  bool WaitsOnPage() {
    return !writes_.empty() && writes_.back().line.rfind("23 58 7 どれを変更しますか ?", 0) == 0;
  }
};

// The raw values of elements 75 and 76 and the three lines of the formula expected at grid rows
// 21, 22 and 23 from column 2. An empty ability_line expects that row to start with a blank.
struct FormulaCase {
  const char* what;
  Number e75;
  Number e76;
  std::string level_line;
  std::string ability_line;
  std::string armour_line;
};

TEST_F(CompositionTwoTest, TheFormulaShowsTheTermsOfTheSettings) {
  const FormulaCase cases[] = {
      {"every field 0", 0, 0, "キャラクターのレベル×５＋平均を上回る体力度", "", "＋モンスターのＡＣ×５ ％"},
      {"base 7", 720, 0, "キャラクターのレベル＋平均を上回る体力度", "", "＋モンスターのＡＣ×５＋ 7 ％"},
      {"base 50", 5093, 0, "キャラクターのレベルの平方根＋平均を上回る体力度", "", "＋モンスターのＡＣ／２＋50 ％"},
      {"abilities", 34, 3219,
       "キャラクターのレベル／３", "＋平均を上回る敏捷度＋平均を上回る器用度×２＋平均を上回る幸運度×３",
       "＋モンスターのＡＣ／５ ％"},
      // Digits 7-9, which only a file holds, have no effect in battle and no term.
      {"abilities at 7, 8 and 9", 34, 9879, "キャラクターのレベル／３", "", "＋モンスターのＡＣ／５ ％"},
      {"strength factor 10, armour 9 as 4", 59, 5, "キャラクターのレベル／１０＋平均を上回る体力度×１０", "",
       "＋モンスターのＡＣ／５ ％"},
  };
  for (const FormulaCase& c : cases) {
    Start("2");
    // Raw cells bypass the page's own dialogs, so codes that only a file can hold, such as 9879 in
    // element 76, also reach the formula.
    settings().Cell(75) = c.e75;
    settings().Cell(76) = c.e76;
    EXPECT_FALSE(RunSystm());
    // The trailing blank also checks the cell after each line, so a longer leftover term on the
    // row fails the match.
    EXPECT_EQ(TextAt(2, 21, c.level_line + " "), c.level_line + " ") << c.what;
    EXPECT_EQ(TextAt(2, 22, c.ability_line + " "), c.ability_line + " ") << c.what;
    EXPECT_EQ(TextAt(2, 23, c.armour_line + " "), c.armour_line + " ") << c.what;
  }
}

// One raw value for one settings element and the text expected at column 40 of the given grid row.
// Some values pack several digit fields, so 359 in element 80 is read as 99 and 3.
struct RowCase {
  const char* what;
  int element;
  Number value;
  int row;
  std::string shown;
};

TEST_F(CompositionTwoTest, TheSummaryDecodesTheCodes) {
  const RowCase cases[] = {
      {"lowest hit stored 0", 79, 0, 17, " 5 ％"},
      {"highest hit stored 0", 79, 0, 18, " 95 ％"},
      {"lowest hit stored 95", 79, 95, 17, " 0 ％"},
      {"highest hit stored 5", 79, 500, 18, " 100 ％"},
      {"bonus stored 0", 80, 0, 19, " 40  0 "},
      {"bonus stored 59", 80, 359, 19, " 99  3 "},
      {"bonus stored 60", 80, 60, 19, " 10  0 "},
      {"armour form 7 shows 4's text", 75, 7, 2, "５ＡＣ低下につき１％減"},
      {"members' level form 2", 75, 20, 4, "１レベルにつき１％"},
      {"strength no effect", 76, 9, 5, "体力度は命中率に関係しない"},
      {"strength digit 7 shows nothing", 76, 7, 5, "   "},
      {"luck factor 10", 76, 6000, 8, "平均値を１上回るごとに１０％増"},
      {"agility no effect", 76, 0, 6, "敏捷度は命中率に関係しない"},
      {"level damage 1", 77, 1, 9, "レベルの平方根につき１増"},
      {"level damage 10", 77, 10, 9, " 1 レベルにつき１増"},
      {"level damage 69", 77, 69, 9, " 20 レベルにつき３％増"},
      {"level damage 99", 77, 99, 9, " 10 レベルにつき１０％増"},
      {"level damage 5 shows nothing", 77, 5, 9, "   "},
      {"strength damage 0", 77, 0, 10, "増加しない"},
      {"dexterity damage 8", 77, 80000, 12, "平均値を１上回るごとに２０％増"},
      {"luck damage 9 shows nothing", 78, 9, 13, "   "},
      {"monsters' base", 78, 4510, 15, " 45 ％"},
      {"monsters' level form 2", 78, 20, 16, "１レベルにつき１％"},
      {"targets at random", 74, 2, 1, "常にランダム"},
  };
  for (const RowCase& c : cases) {
    Start("2");
    // Races are switched on because without them the page leaves row 19, the bonus row, blank, as
    // the refusal test below checks.
    settings().Set(setting::kNoRaces, 0);
    settings().Cell(c.element) = c.value;
    EXPECT_FALSE(RunSystm());
    EXPECT_EQ(TextAt(40, c.row, c.shown), c.shown) << c.what;
  }
}

TEST_F(CompositionTwoTest, RefusedItemsLeaveThePageWaiting) {
  struct Case {
    const char* what;
    std::string input;
    int armour_effect;
    int no_races;
  };
  // armour_effect 2 refuses the armour item, and no_races 1 refuses the bonus points. Each other
  // input is refused under the neutral pair 1 and 0.
  const Case cases[] = {
      {"key F", "F", 1, 0},
      {"row 14", Click(100, 260), 1, 0},
      {"L", "L", 1, 0},
      {"P", "p", 1, 0},
      {"below row 19", Click(100, 370), 1, 0},
      {"armour while it changes the damage", "3", 2, 0},
      {"armour row by click", Click(100, 40), 2, 0},
      {"bonus points without races", "K", 1, 1},
      {"bonus row without races", Click(100, 350), 1, 1},
      {"right of the rows", Click(307, 20), 1, 0},
      {"left of the back box", Click(371, 420), 1, 0},
  };
  for (const Case& c : cases) {
    Start("2" + c.input);
    settings().Set(setting::kArmourClassEffect, c.armour_effect);
    settings().Set(setting::kNoRaces, c.no_races);
    RecordWrites();
    EXPECT_FALSE(RunSystm());
    EXPECT_TRUE(WaitsOnPage()) << c.what;
  }
  // Under both refusing settings the armour row's text is drawn in colour 2, no box pixel is drawn
  // beside rows 2 and 19, and row 19's text is left out.
  Start("2");
  settings().Set(setting::kArmourClassEffect, 2);
  settings().Set(setting::kNoRaces, 1);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(screen().GridColourAt(0, 2), 2);
  EXPECT_EQ(screen().DrawingColourAt(12, 36), 0);
  EXPECT_EQ(screen().GridRow(19).substr(0, 10), std::string(10, ' '));  // row 19 left blank
  EXPECT_EQ(screen().DrawingColourAt(12, 342), 0);
  // Key 0, O in either case, and clicks at x 372 and 456 each return to the editor's title. The x
  // 372 click sits next to x 371, which the refusal cases leave unanswered.
  for (const std::string& back : {std::string("0"), std::string("O"), std::string("o"), Click(372, 414), Click(456, 431)}) {
    Start("2" + back);
    EXPECT_FALSE(RunSystm());
    EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ")) << back;
  }
}

TEST_F(CompositionTwoTest, ThieflySwitchAndBoxDialogsByKeyOrClick) {
  Start("21");
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kThievesSteal), 1);
  // Item 2's boxes answer from y 67 on; a click at 66 is ignored.
  Start("22" + Click(300, 66) + Click(300, 126));
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kMonsterTargeting), 1);
  // Item 3's five boxes: the gap between two is no answer.
  Start("23" + Click(300, 80) + Click(300, 90));
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kArmourTerm), 1);
  // Items B-E: nine boxes 13 + 36k.
  Start("2E" + Click(480, 331));
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kLuckDamageTerm), 8);
  // The click at x 481 falls outside the box that x 480 hits, so it is ignored and the typed 4
  // answers, storing 3.
  Start("2C" + Click(481, 331) + "4");
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kAgilityDamageTerm), 3);
}

TEST_F(CompositionTwoTest, TheHitLimitsBoundEachOther) {
  // The highest at 60 offers the lowest 0-60; the lowest at 30 offers the highest 30-100.
  Start("2I" + Typed("61") + Typed("60"));
  settings().Set(setting::kHighestHitChance, 60);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kLowestHitChance), 60);
  EXPECT_TRUE(Wrote("Input 0 - 60"));
  Start("2J" + Typed("29") + Typed("30"));
  settings().Set(setting::kLowestHitChance, 30);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kHighestHitChance), 30);
  EXPECT_TRUE(Wrote("Input 30 - 100"));
}

TEST_F(CompositionTwoTest, TheBonusPointsStayWithinTheAbilitiesHeadroom) {
  // A race-based normal maximum of 51 leaves one point per ability: the bound is never below 10,
  // and a stored largest value above it is lowered before the question is answered.
  Start("2K");
  settings().Set(setting::kNoRaces, 0);
  settings().Set(setting::kNormalAbilityMaximum, 51);
  tables().races.Set(0, race_field::kInUse, 1);
  settings().Set(setting::kBonusHighest, 60);
  settings().Set(setting::kBonusFewest, 20);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kBonusHighest), 10);
  EXPECT_EQ(TextAt(25, 10, "現在は  10 "), "現在は  10 ");
  EXPECT_TRUE(Shows("Input 10 - 10"));
  // The smallest is lowered to the new largest before it is asked.
  Start("2K" + Typed("10"));
  settings().Set(setting::kNoRaces, 0);
  settings().Set(setting::kNormalAbilityMaximum, 51);
  tables().races.Set(0, race_field::kInUse, 1);
  // Only the smallest is seeded here, so the 10 typed for the largest is what lowers the smallest
  // from 20 to 10 before it is asked.
  settings().Set(setting::kBonusFewest, 20);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kBonusFewest), 10);
  EXPECT_TRUE(Shows("Input 0 - 10"));
}

}  // namespace
}  // namespace tavro::test
