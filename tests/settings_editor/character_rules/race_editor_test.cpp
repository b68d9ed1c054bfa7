// The race editor: races in use, each race's use, name, base values, life span, night vision
// and holding power. (The test scenario's races are not used and none is in use.)
#include "../editor_fixture.hpp"

namespace tavro::test {
namespace {

class RaceEditorTest : public EditorTest {
 protected:
  int Field(int race, int field) const { return ToInteger(game_->state.tables.races.Cell(race, field)); }
};

TEST_F(RaceEditorTest, NoSwitchesRacesOffAndResetsLifeSpanAndHoldingOnly) {
  Start("8N");
  for (int r = 0; r < kRaceCount; ++r) {
    tables().races.Cell(r, 0) = 1;
    tables().races.Cell(r, 1) = 12;
    tables().races.Cell(r, 9) = 2;
    tables().races.Cell(r, 10) = 31120;  // holding 0, digit 3 set, life span 120
  }
  settings().Set(setting::kNoRaces, 0);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kNoRaces), 1);
  for (int r = 0; r < kRaceCount; ++r) {
    EXPECT_EQ(Field(r, 10), 80) << r;
    EXPECT_EQ(Field(r, 0), 1) << r;
    EXPECT_EQ(Field(r, 1), 12) << r;
    EXPECT_EQ(Field(r, 9), 2) << r;
  }
  EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"));
}

TEST_F(RaceEditorTest, TheQuestionTakesTheYesNoKeysAndSplitsItsBoxesAtXThreeHundredTwenty) {
  struct Case {
    std::string answer;
    int no_races;  // element 2 after the answer; -1: ignored
  };
  const Case cases[] = {
      {"Y", 0}, {"y", 0}, {"+", 0}, {"5", 0}, {"N", 1}, {"n", 1}, {"-", 1}, {"0", 1},
      {"x", -1}, {Click(319, 200), 0}, {Click(320, 200), 1}, {Click(180, 160), 0},
      {Click(460, 236), 1}, {Click(179, 200), -1}, {Click(300, 237), -1},
  };
  for (const Case& c : cases) {
    Start("8" + c.answer);
    settings().Set(setting::kNoRaces, 7);
    EXPECT_FALSE(RunSystm()) << c.answer;
    EXPECT_EQ(settings().Get(setting::kNoRaces), c.no_races < 0 ? 7 : c.no_races) << c.answer;
  }
}

TEST_F(RaceEditorTest, NoIsRefusedWhileAMaximumIsRaceBased) {
  for (int element : {13, 14}) {
    for (const std::string& no : {std::string("N"), Click(400, 200), Click(330, 170)}) {
      Start("8" + no);
      settings().Cell(element) = 61;
      EXPECT_FALSE(RunSystm()) << element << no;
      EXPECT_EQ(settings().Get(setting::kNoRaces), 1) << element << no;
      EXPECT_TRUE(Shows("種族を使用しますか ?"));
      EXPECT_EQ(TextAt(7, 18, "最大能力値に種族の基本値基準を採用しているときは不使用にできません"),
                "最大能力値に種族の基本値基準を採用しているときは不使用にできません");
      EXPECT_TRUE(Drawn(360, 182, 5, "Ｎｏ"));
      EXPECT_EQ(screen().DrawingColourAt(324, 200), 0);  // no box
    }
  }
}

TEST_F(RaceEditorTest, SwitchingARaceOffClearsItAndARaceNotInUseOffersOnlyItsUse) {
  Start("8Y" "3" "1");
  tables().races.Cell(2, 0) = 1;
  for (int f = 1; f <= 12; ++f) tables().races.Cell(2, f) = 7;
  tables().race_names.At(2) = "ドワーフ";
  EXPECT_FALSE(RunSystm());
  for (int f = 0; f <= 12; ++f) EXPECT_EQ(Field(2, f), f == 10 ? 80 : 0) << f;
  EXPECT_EQ(tables().race_names.At(2), "ドワーフ");
  EXPECT_EQ(tables().races.Get(2, race_field::kHoldingPower), 2);
  EXPECT_TRUE(Shows("どの種族を変更しますか ?"));

  // Not in use: "2"-"6" and clicks on their boxes wait; "1" switches it on and keeps the values.
  Start("8Y" "4" "2" "6" + Click(250, 410) + Click(600, 410) + "1");
  tables().races.Cell(3, 9) = 1;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Field(3, 0), 1);
  EXPECT_EQ(Field(3, 9), 1);
  EXPECT_FALSE(Shows("新しい名称は ?"));
  EXPECT_TRUE(Shows("どれを変更しますか ?"));
}

TEST_F(RaceEditorTest, HoldingPowerIsStoredAsItsCodeAndKeepsDigitsZeroToThree) {
  struct Case {
    std::string answer;
    int code;
  };
  // Holding power 0-4 is stored as 3, 4, 0, 1, 2, so that a stored 0 means the usual 2.
  const Case cases[] = {{"2", 0}, {"0", 3}, {"1", 4}, {"3", 1}, {"4", 2},
                        {Click(287, 410), 3}, {Click(288, 410), 4}, {Click(407, 410), 1},
                        {Click(408, 410), 2}, {Click(444, 429), 2}};
  for (const Case& c : cases) {
    Start("8Y" "1" "6" + c.answer);
    tables().races.Cell(0, 0) = 1;
    tables().races.Cell(0, 10) = 21120;
    EXPECT_FALSE(RunSystm()) << c.answer;
    EXPECT_EQ(Field(0, 10), 10000 * c.code + 1120) << c.answer;
    EXPECT_EQ(TextAt(78, 4, "2"), std::to_string(tables().races.Get(0, race_field::kHoldingPower)));
  }
}

TEST_F(RaceEditorTest, NightVisionByKeyOrClick) {
  struct Case {
    std::string answer;
    int vision;  // -1: ignored
  };
  const Case cases[] = {{"2", 2}, {"3", -1}, {Click(287, 410), 0}, {Click(288, 410), 1},
                        {Click(328, 410), 1}, {Click(329, 410), 2}, {Click(365, 410), -1}};
  for (const Case& c : cases) {
    Start("8Y" "1" "5" + c.answer);
    tables().races.Cell(0, 0) = 1;
    tables().races.Cell(0, 9) = 9;
    EXPECT_FALSE(RunSystm()) << c.answer;
    EXPECT_EQ(Field(0, 9), c.vision < 0 ? 9 : c.vision) << c.answer;
  }
}

TEST_F(RaceEditorTest, LifeSpanFollowsTheHandOfTheRaceMenuAndKeepsWholeYears) {
  // Typed after a key: out of range asks again, a fraction is cut before the test.
  Start("8Y" "1" "4" + Typed("29") + Typed("180.9"));
  tables().races.Cell(0, 0) = 1;
  tables().races.Cell(0, 10) = 31000;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Field(0, 10), 31180);
  EXPECT_EQ(tables().races.Get(0, race_field::kLifeSpan), 180);
  EXPECT_EQ(TextAt(65, 4, "180"), "180");

  struct Case {
    int x, y;
    int years;  // 0: ignored, the next click (45) decides
  };
  const Case cases[] = {{18, 400, 30}, {48, 413, 30}, {49, 400, 0}, {54, 414, 120},
                        {36 * 13 + 30, 420, 180}, {36 * 14 + 30, 420, 0}, {624, 400, 110}};
  for (const Case& c : cases) {
    Start("8Y" "1" + Click(420, 410) + Click(c.x, c.y) + Click(36 * 3 + 20, 400));
    tables().races.Cell(0, 0) = 1;
    EXPECT_FALSE(RunSystm()) << c.x << "," << c.y;
    EXPECT_EQ(tables().races.Get(0, race_field::kLifeSpan), c.years == 0 ? 45 : c.years)
        << c.x << "," << c.y;
  }
}

TEST_F(RaceEditorTest, WithoutAgesTheLifeSpanItemCannotBeChosen) {
  for (const std::string& item : {std::string("4"), Click(420, 410)}) {
    Start("8Y" "1" + item);
    tables().races.Cell(0, 0) = 1;
    settings().Set(setting::kNoAging, 1);
    EXPECT_FALSE(RunSystm()) << item;
    EXPECT_FALSE(Shows("寿命はいくつにしますか")) << item;
    EXPECT_EQ(screen().GridColourAt(49, 22), 2) << item;
    EXPECT_EQ(screen().GridColourAt(64, 2), 2) << item;
    EXPECT_EQ(screen().DrawingColourAt(400, 399), 0) << item;
  }
}

TEST_F(RaceEditorTest, NamesAreCutToTenBytes) {
  Start("8Y" "1" "2" + Typed("ABCDEFGHIＪ") + "2" + Typed(""));
  tables().races.Cell(0, 0) = 1;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(tables().race_names.At(0), "ABCDEFGHI");
  EXPECT_EQ(TextAt(8, 4, "ABCDEFGHI "), "ABCDEFGHI ");
}

TEST_F(RaceEditorTest, BaseValuesByTheHandOfTheAbilityChoice) {
  // Typed: a value out of range answers the ability choice; "0" goes back to the race menu.
  Start("8Y" "1" "3" "2" + Typed("21") + "3" + Typed("20") + "1" + Typed("0") + "{Shot menu}");
  tables().races.Cell(0, 0) = 1;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Field(0, 2), 0);
  EXPECT_EQ(Field(0, 3), 20);
  EXPECT_EQ(Field(0, 1), 0);
  EXPECT_TRUE(Shows("どれを変更しますか ?"));
  // Clicked: the ceiling is 20 while the normal maximum is race-based, whatever its increment.
  Start("8Y" "1" "3" + Click(100, 410) + Click(36 * 5 + 60, 420) + Click(36 * 4 + 60, 400));
  tables().races.Cell(0, 0) = 1;
  settings().Set(setting::kNormalAbilityMaximum, 70);
  settings().Set(setting::kSpecialAbilityMaximum, 70);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Field(0, 2), 5);  // 21, the second row's sixth place, is refused
  // An ability not in use cannot be chosen.
  Start("8Y" "1" "3" "4");
  tables().races.Cell(0, 0) = 1;
  settings().Set(setting::AbilityInUseField(3), 0);
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("どの能力値を変更しますか ?"));
}

TEST_F(RaceEditorTest, ABaseValueClampsTheBonusMaximumAndClearsHiddenModifiers) {
  Start("8Y" "1" "3" "2" + Typed("18"));
  tables().races.Cell(0, 0) = 1;
  settings().Cell(80) = 259;                       // fewest 2, largest 99
  settings().Set(setting::kNormalAbilityMaximum, 52);  // race-based: T = 8 x 2 = 16
  settings().Set(setting::kSpecialAbilityMaximum, 60);  // race-based, increment 10
  for (int v = 1; v <= 40; ++v) SetLevelUpHitPointModifier(tables(), v, 3);
  EXPECT_FALSE(RunSystm());
  // Headroom 16 - 18 - 1 = -3: the largest bonus stays at 10 (code 60), the fewest as stored.
  EXPECT_EQ(ToInteger(settings().Cell(80)), 260);
  EXPECT_EQ(settings().Get(setting::kBonusHighest), 10);
  // 健康's highest base is now 18: values 11 to 18 + 10 - 10 = 18 are hidden.
  for (int v = 1; v <= 40; ++v) {
    EXPECT_EQ(LevelUpHitPointModifier(tables(), v), v >= 11 && v <= 18 ? 0 : 3) << v;
  }
}

}  // namespace
}  // namespace tavro::test
