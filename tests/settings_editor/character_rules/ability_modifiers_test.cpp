// The ability value modifier pages: the rows shown for the highest reachable value, the
// level-up hit-point modifiers of 健康 and the pages without a table.
#include "../editor_fixture.hpp"

namespace tavro::test {
namespace {

class AbilityModifiersTest : public EditorTest {
 protected:
  // The value labels drawn on the 健康 page, top to bottom.
  std::vector<std::string> ShownValues() {
    std::vector<std::string> values;
    for (const auto& t : screen().PlaneTexts()) {
      if (t.colour == 15 && (t.x == 12 || t.x == 20)) values.push_back(t.text);
    }
    return values;
  }
};

TEST_F(AbilityModifiersTest, TheRowsShownFollowTheHighestReachableValue) {
  struct Case {
    int special;
    int health_base;  // the highest 健康 base over the races
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {20, 0, {"20", "19", "18", "17", "16", "15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}},
      {30, 0, {"30", "29", "28", "27", "26", "25", "24", "23", "22", "21", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}},
      {15, 0, {"15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}},
      // Below 10 the values 10 down to 1 are all shown.
      {5, 0, {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}},
      // Race-based: the increment over the highest base value.
      {62, 33, {"45", "44", "43", "42", "41", "40", "39", "38", "37", "36", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}},
  };
  for (const Case& c : cases) {
    Start("74" "2");
    settings().Set(setting::kSpecialAbilityMaximum, c.special);
    tables().races.Cell(4, 2) = static_cast<Number>(c.health_base);
    EXPECT_FALSE(RunSystm()) << c.special;
    EXPECT_EQ(ShownValues(), c.values) << c.special;
  }
}

TEST_F(AbilityModifiersTest, AClickedValueTakesAModifierFromFortyOneBoxes) {
  struct Case {
    int x, y;     // on the modifier choice
    int modifier;  // 99: ignored, the next click (3) decides
  };
  const Case cases[] = {{10, 222, 0},    {38, 250, 0},     {160, 230, 5},  {638, 260, 20},
                        {160, 261, -5},  {638, 300, -20},  {20, 280, 99},  {39, 230, 99},
                        {100, 221, 99},  {100, 301, 99}};
  for (const Case& c : cases) {
    // Value 20 is on row 0 while the special maximum is 20.
    Start("74" "2" + Click(150, 30) + Click(c.x, c.y) + Click(100, 230));
    EXPECT_FALSE(RunSystm()) << c.x << "," << c.y;
    EXPECT_EQ(LevelUpHitPointModifier(tables(), 20), c.modifier == 99 ? 3 : c.modifier) << c.x << "," << c.y;
  }
  // The page drawn anew shows the modifier in the value's box.
  EXPECT_TRUE(Drawn(140, 23, 13, " 3"));
}

TEST_F(AbilityModifiersTest, RaceBasedValuesAboveFortyLieInTheNextBand) {
  Start("74" "2" + Click(150, 30) + Click(160, 230));
  settings().Set(setting::kSpecialAbilityMaximum, 62);
  tables().races.Cell(0, 2) = 33;  // value 45 on row 0
  EXPECT_FALSE(RunSystm());
  // MonsterTable row 119 + 45 = 164: the first rows of band 4, read alike by the level-up.
  EXPECT_EQ(tables().monsters.Cell(164, 30), 5);
  EXPECT_EQ(LevelUpHitPointModifier(tables(), 45), 5);
}

TEST_F(AbilityModifiersTest, TheHealthPageTakesClicksOnlyOnItsShownRows) {
  struct Case {
    std::string input;
    bool to_value;
  };
  // With the special maximum 15 rows 0-4 (values 20-16) are blank; row R spans y 20R + 22 to
  // 20R + 40.
  const Case cases[] = {
      {"5", false},           {Click(135, 130), false}, {Click(181, 130), false},
      {Click(150, 141), false},  // between rows 5 and 6
      {Click(150, 30), false},   // a blank row
      {Click(150, 122), true},   {Click(150, 140), true}, {Click(150, 420), true},
      {Click(150, 421), false},
  };
  for (const Case& c : cases) {
    Start("74" "2" + c.input);
    settings().Set(setting::kSpecialAbilityMaximum, 15);
    EXPECT_FALSE(RunSystm()) << c.input;
    EXPECT_EQ(Shows("の修正値は"), c.to_value) << c.input;
  }
  Start("74" "2" + Click(292, 410));
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("どの能力の補正値を変更しますか ?"));
}

TEST_F(AbilityModifiersTest, PagesWithoutATableWaitForAnyKeyOrClick) {
  for (const std::string& ability : {std::string("1"), std::string("8"), Click(250, 54 + 18 * 2)}) {
    Start("74" + ability + "{Shot page}x");
    EXPECT_FALSE(RunSystm()) << ability;
    EXPECT_TRUE(Shows("どの能力の補正値を変更しますか ?")) << ability;
  }
  Start("74" "3");
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(TextAt(30, 10, "追　加　予　定"), "追　加　予　定");
  EXPECT_EQ(TextAt(10, 0, "呪文修得修正"), "呪文修得修正");
  EXPECT_EQ(TextAt(1, 0, "知識度"), "知識度");
  // Back to the ability value page by "0" or the back box.
  for (const std::string& back : {std::string("0"), Click(290, 320), Click(344, 346)}) {
    Start("74" + back);
    EXPECT_FALSE(RunSystm()) << back;
    EXPECT_TRUE(Shows("最大値(通常)")) << back;
  }
}

}  // namespace
}  // namespace tavro::test
