// Item G of the first difficulty page: the small menu's click bands, the success-rate preview
// of a difficulty and the trigger chance of a failed disarming.
#include "../editor_fixture.hpp"
#include "scenario/classes.hpp"
#include "scenario/treasure.hpp"

namespace tavro::test {
namespace {

class ChestTrapDifficultyTest : public EditorTest {
 protected:
  bool OnSmallMenu() { return Shows("3    罠の作動確率"); }
  bool OnDifficultyPage() { return TextAt(58, 22, "どれを変更しますか ?") == "どれを変更しますか ?"; }
};

TEST_F(ChestTrapDifficultyTest, TheSmallMenuAnswersInsideItsBoxesOnly) {
  struct Case {
    int x;
    int y;
    const char* opens;  // nullptr: the menu keeps waiting; "back": the difficulty page
  };
  const Case cases[] = {
      {190, 120, "罠の判別の難易度は ?"}, {424, 148, "罠の判別の難易度は ?"}, {300, 174, "罠の解除の難易度は ?"},
      {300, 228, "罠の解除に失敗した際に罠の作動の幸運度判定を行う確率"},
      {189, 130, nullptr}, {425, 130, nullptr}, {300, 119, nullptr},
      {300, 160, nullptr}, {300, 215, nullptr}, {300, 270, nullptr},  // between the bands
      {300, 282, "back"},  {424, 312, "back"},  {300, 313, nullptr},
  };
  for (const Case& c : cases) {
    Start("3G" + Click(c.x, c.y));
    EXPECT_FALSE(RunSystm()) << c.x << "," << c.y;
    if (c.opens == nullptr) {
      EXPECT_TRUE(OnSmallMenu()) << c.x << "," << c.y;
    } else if (std::string(c.opens) == "back") {
      EXPECT_TRUE(OnDifficultyPage()) << c.x << "," << c.y;
    } else {
      EXPECT_TRUE(Shows(c.opens)) << c.x << "," << c.y;
    }
  }
  Start("3G0");
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(OnDifficultyPage());
}

// The preview's rates for D = 99 with the thief-only class's least dexterity m = 8 and the
// normal maximum N = 20, each worked out by its formula.
TEST_F(ChestTrapDifficultyTest, ThePreviewShowsTheRatesOfTheDifficultyBeforeItIsStored) {
  Start("3G1" + Typed("99"));
  SetClassAbilityMinimum(tables().classes, 3, 5, 8);
  settings().Set(setting::kNormalAbilityMaximum, 20);
  const int stored_before = settings().Get(setting::kTrapIdentifyDifficulty);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kTrapIdentifyDifficulty), stored_before);  // not before the click
  // Level 5: thief only at least (8 x 50 - 100 x 5) x 2 / 20 = -10, printed as it comes.
  EXPECT_EQ(TextAt(61, 6, "-10%   能力値最小時"), "-10%   能力値最小時");
  // Level 1: (8 x 50 - 100) x 2 / 20 = 30.
  EXPECT_EQ(TextAt(21, 6, " 30%"), " 30%");
  // With another skill: (8 x 45 - 500) x 2 / 20 = -14, shown as 0.
  EXPECT_EQ(TextAt(61, 12, "  0%"), "  0%");
  // At the maximum, without the skill, level 1: (20 x 10 - 100) x 2 / 20 = 10.
  EXPECT_EQ(TextAt(21, 20, " 10%"), " 10%");
  EXPECT_EQ(TextAt(32, 23, "Click Left Button"), "Click Left Button");
  EXPECT_EQ(screen().GridColourAt(32, 23), 4);

  Start("3G2" + Typed("99"));
  SetClassAbilityMinimum(tables().classes, 3, 5, 8);
  settings().Set(setting::kNormalAbilityMaximum, 20);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(TextAt(34, 0, "罠解除成功率"), "罠解除成功率");
  // Level 1, thief only at least: 8 x 50 x 100 / (20 x 50 + 991) = 20.09.
  EXPECT_EQ(TextAt(21, 6, " 20%"), " 20%");
  // Level 5, at the maximum: 20 x 50 x 100 / (1000 + 4955) = 16.79.
  EXPECT_EQ(TextAt(61, 8, " 16%   能力値最大時"), " 16%   能力値最大時");

  // A least dexterity of 0 takes the least agility.
  Start("3G1" + Typed("0"));
  SetClassAbilityMinimum(tables().classes, 3, 5, 0);
  SetClassAbilityMinimum(tables().classes, 3, 4, 10);
  settings().Set(setting::kNormalAbilityMaximum, 20);
  EXPECT_FALSE(RunSystm());
  // (10 x 50 - 1) x 2 / 20 = 49.9.
  EXPECT_EQ(TextAt(21, 6, " 49%"), " 49%");

  // Race-based maxima give no table; the value is stored after the click all the same.
  Start("3G1" + Typed("0") + "x");
  settings().Set(setting::kNormalAbilityMaximum, 55);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_NE(FindWrite("12 30 6 種族によって異なります"), nullptr);
  EXPECT_EQ(settings().Get(setting::kTrapIdentifyDifficulty), 0);
  EXPECT_TRUE(OnSmallMenu());
}

TEST_F(ChestTrapDifficultyTest, TheTriggerChanceIsTheTopDigitOfItem120sCell) {
  struct Case {
    std::string choice;
    Number before;
    Number after;
    const char* shown;  // on the small menu afterwards
  };
  const Case cases[] = {
      {"0", 61234, 1234, "現在は 0 ％"},
      {"6", 1234, 61234, "現在は 32 ％"},
      {Click(340, 155), 31234, 1234, "現在は 0 ％"},
      {Click(340, 300), 1234, 51234, "現在は 16 ％"},  // band 5: 300-324
      {Click(340, 177) + "1", 1234, 11234, "現在は 1 ％"},   // between bands 0 and 1: nothing
      {Click(379, 250) + "2", 1234, 21234, "現在は 2 ％"},   // right of the boxes: nothing
  };
  for (const Case& c : cases) {
    Start("3G3" + c.choice);
    tables().items.Cell(kFailedDisarmRow, 26) = c.before;
    EXPECT_FALSE(RunSystm()) << c.choice;
    EXPECT_EQ(tables().items.Cell(kFailedDisarmRow, 26), c.after) << c.choice;
    EXPECT_TRUE(Shows(c.shown)) << c.choice;
  }
  // The dialog shows the chance with its own blanks.
  Start("3G3");
  tables().items.Cell(kFailedDisarmRow, 26) = 9999;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(TextAt(33, 22, "現在は　0　％"), "現在は　0　％");
  EXPECT_TRUE(Drawn(328, 272, 13, "  8"));  // one blank more before 1, 2, 4 and 8
  EXPECT_TRUE(Drawn(328, 302, 13, " 16"));
}

}  // namespace
}  // namespace tavro::test
