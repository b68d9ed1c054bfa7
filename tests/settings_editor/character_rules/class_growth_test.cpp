// The class editor's experience growth: the preview, the growth check with its two refusals,
// the level cap and its blinking wait.
#include "../editor_fixture.hpp"

namespace tavro::test {
namespace {

class ClassGrowthTest : public EditorTest {
 protected:
  // Class slot 0 with experience b for level two, factor g, and the growth stop S.
  Game& StartWith(const std::string& script, int b, Number g, int turning) {
    Game& game = Start(script);
    tables().classes.Set(0, class_field::kLevelTwoExperience, b);
    tables().class_exp_factor[0] = g;
    settings().Set(setting::kExpGrowthLevels, turning);
    return game;
  }
  std::string Preview(int level) { return TextAt(71, level - 1, "123456789"); }
  // The time between a recorded write and the next one that begins with `next`.
  std::int64_t Shown(const std::string& write, const std::string& next) {
    const Write* shown = FindWrite(write);
    if (shown == nullptr) return -1;
    const Write* after = FindWrite(next, static_cast<std::size_t>(shown - writes_.data()) + 1);
    return after == nullptr ? -1 : after->time - shown->time;
  }
};

TEST_F(ClassGrowthTest, ThePreviewOfTheBlankClassesAndItsLevelCap) {
  StartWith("514", 1000, 2, 15);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Preview(2), "     1000");
  EXPECT_EQ(Preview(3), "     2000");
  EXPECT_EQ(Preview(16), " 16384000");
  // Past the growth stop the experience grows by equal steps.
  EXPECT_EQ(Preview(17), " 24576000");
  EXPECT_EQ(Preview(18), " 32768000");
  EXPECT_EQ(Preview(19), " 40960000");
  EXPECT_EQ(Preview(20), " 49152000");
  EXPECT_EQ(TextAt(19, 23, "Input  10 - 5000"), "Input  10 - 5000");

  StartWith("514" + Typed("1000") + "{Wait 120}", 1000, 2, 15);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(TextAt(21, 21, "レベル上限"), "レベル上限");
  EXPECT_EQ(TextAt(34, 21, " 136 "), " 136 ");
  // The two fixed texts blink in green, each for about half a second.
  EXPECT_EQ(Shown("23 31 4 Click Left Button", "23 31 4    Hit Any Key   "), 50);
  EXPECT_EQ(Shown("23 31 4    Hit Any Key   ", "23 31 4 Click Left Button"), 51);
}

TEST_F(ClassGrowthTest, AfterTheCapAKeyClearsThePreviewAndRestoresTheSexMarks) {
  StartWith("514" + Typed("1000") + "x", 1000, 2, 15);
  settings().Set(setting::kSexes, 1);
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("(現在 CLASS1 を変更中)"));
  EXPECT_EQ(TextAt(72, 1, "性別"), "性別");
  EXPECT_EQ(TextAt(71, 3, "男  女"), "男  女");
  EXPECT_EQ(TextAt(71, 4, "Ｏ  Ｏ"), "Ｏ  Ｏ");
  EXPECT_EQ(TextAt(71, 16, "123456789"), "Ｏ  Ｏ   ");
  EXPECT_EQ(screen().GridColourAt(71, 16), 6);  // restored in yellow although class 13 is not in use
}

struct CheckCase {
  const char* name;
  int b;          // stored experience for level two
  Number g;       // stored factor
  int turning;    // element 58
  int item;       // 4 types b, 5 types g
  std::string reply;
  const char* refusal;  // nullptr: accepted
  const char* cap;      // the level cap shown, nullptr: none
};

class GrowthCheckTest : public ClassGrowthTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(GrowthCheckTest, RefusesWhatLevelTwentyCannotReachAndShowsTheCap) {
  const CheckCase& c = GetParam();
  StartWith("51" + std::to_string(c.item) + Typed(c.reply) + "{Wait 60}", c.b, c.g, c.turning);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  if (c.refusal != nullptr) {
    // Magenta for half a second, then the item asks again; nothing is stored.
    EXPECT_EQ(Shown(std::string("21 11 3 ") + c.refusal, "19 0 "), 50);
    EXPECT_EQ(tables().classes.Get(0, class_field::kLevelTwoExperience), c.b);
    EXPECT_EQ(tables().class_exp_factor[0], c.g);
    return;
  }
  EXPECT_EQ(FindWrite("21 11 3 "), nullptr);
  if (c.cap != nullptr) {
    EXPECT_EQ(TextAt(34, 21, c.cap), c.cap);
  } else {
    EXPECT_FALSE(Shows("レベル上限"));
    EXPECT_TRUE(Shows("(現在 CLASS1 を変更中)"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GrowthCheckTest,
    ::testing::Values(
        CheckCase{"TooLarge", 1000, 3, 19, 4, "5000", "大きすぎます", nullptr},
        CheckCase{"CapTwentyFive", 1000, 2, 19, 4, "1000", nullptr, " 25 "},
        CheckCase{"CapOfTheBlankClasses", 1000, 2, 15, 4, "1000", nullptr, " 136 "},
        // Level 635 needs exactly 1,000,000,000, which is above 999,999,999 although single
        // precision cannot tell the two apart.
        CheckCase{"CapStopsBelowExactlyOneBillion", 1000, 2, 11, 4, "3125", nullptr, " 634 "},
        // Level 20 at exactly 1,000,000,000 is too large; at 999,999,936, the single-precision
        // value just below it, it fits and is the cap.
        CheckCase{"LevelTwentyAtOneBillion", 5000, 2, 11, 5, "2.82543", "大きすぎます", nullptr},
        CheckCase{"LevelTwentyJustBelowOneBillion", 2914, 2, 11, 5, "2.97536", nullptr, " 20 "},
        CheckCase{"FactorOneTooSmall", 1000, 2, 15, 5, "1", "小さすぎます", nullptr},
        CheckCase{"FactorOnePointOneOverTen", 10, 2, 15, 5, "1.1", nullptr, nullptr},
        CheckCase{"FactorTooSmallForTen", 10, 2, 15, 5, "1.09", "小さすぎます", nullptr},
        // A factor from a damaged file is too large, never an overflow.
        CheckCase{"DamagedFactor", 1000, 1e30f, 15, 4, "1000", "大きすぎます", nullptr},
        // A growth stop of a damaged file: level 20 is 1000 x 2^18, and the product the step
        // is taken from overflows, so the cap stays at 20.
        CheckCase{"GrowthStopOfTwoThousandMillion", 1000, 2, 2000000000, 4, "1000", nullptr, " 20 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassGrowthTest, EachProductIsRoundedBeforeTheNextInThePreview) {
  StartWith("515", 10, 1.1f, 15);
  EXPECT_FALSE(RunSystm());
  const char* expected[] = {"       10", "       11", "       12", "       13", "       14", "       15"};
  for (int level = 2; level <= 7; ++level) EXPECT_EQ(Preview(level), expected[level - 2]) << level;
}

TEST_F(ClassGrowthTest, AmountsBeyondTheDisplayShowAsNotShowable) {
  StartWith("514", 1000, 1e30f, 15);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Preview(2), "     1000");
  EXPECT_EQ(TextAt(71, 2, "表示不能"), "表示不能");
  EXPECT_EQ(TextAt(71, 19, "表示不能"), "表示不能");
}

TEST_F(ClassGrowthTest, TypedValuesOutOfRangeAskAgainWithoutAMessage) {
  // Experience: whole part 9 and a reply that is no number (0) start the item again.
  StartWith("514" + Typed("9.9") + Typed("abc") + Typed("5000.7") + "x", 10, 1.5f, 15);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(FindWrite("21 11 3 "), nullptr);
  EXPECT_EQ(tables().classes.Get(0, class_field::kLevelTwoExperience), 5000);
  EXPECT_EQ(TextAt(57, 4, "5000"), "5000");
  // Factor: a reply that is no number is asked again at once; 3.5 starts the item again.
  StartWith("515" + Typed("x") + Typed("3.5") + Typed("1.5"), 1000, 2, 15);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(tables().class_exp_factor[0], 1.5f);
  EXPECT_EQ(TextAt(62, 4, " 1.5 "), " 1.5 ");
}

}  // namespace
}  // namespace tavro::test
