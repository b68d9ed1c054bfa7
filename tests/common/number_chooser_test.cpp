// SENTAK: the grid of numbered boxes taken by clicks, and the typed entry with its range.
#include "common/number_chooser.hpp"

#include "procedure_test.hpp"

namespace tavro {
namespace {

using test::ProcedureTest;

class NumberChooserTest : public ProcedureTest {
 protected:
  Number RunGrid(int lowest, int highest, const std::string& script) {
    Game& game = Start(script);
    game.state.editor[17] = static_cast<Number>(lowest);
    game.state.editor[18] = static_cast<Number>(highest);
    game.control(33) = 0;
    SENTAK(game);
    return game.state.editor[17];
  }
  Number RunTyped(Number lowest, Number highest, const std::string& script) {
    Game& game = Start(script);
    game.state.editor[17] = lowest;
    game.state.editor[18] = highest;
    game.control(33) = 2;
    game.control(34) = 41;
    game.control(35) = 5;
    SENTAK(game);
    return game.state.editor[17];
  }
  static std::string ClickOn(int n) {
    return "{Click " + std::to_string(16 + 36 * (n % 17) + 15) + " " +
           std::to_string(202 + 36 * (n / 17) + 12) + "}";
  }
};

TEST_F(NumberChooserTest, GridDrawsOneBoxPerNumberInTheCellOfItsValue) {
  EXPECT_EQ(RunGrid(1, 9, ClickOn(9)), 9);
  // Number 1: outline white, inside grey, its label centred in yellow.
  EXPECT_EQ(screen().DrawingColourAt(52, 202), 15);
  EXPECT_EQ(screen().DrawingColourAt(82, 226), 15);
  EXPECT_EQ(screen().DrawingColourAt(60, 220), 1);
  EXPECT_TRUE(DrawnText(56, 205, 13, " 1"));
  EXPECT_TRUE(DrawnText(344, 205, 13, " 9"));
  // The place of 0 and of 10 stay empty.
  EXPECT_EQ(screen().DrawingColourAt(20, 210), 0);
  EXPECT_EQ(screen().DrawingColourAt(380, 210), 0);
  // After a choice the click is recorded and the event is off.
  EXPECT_EQ(game_->control(33), 1);
  EXPECT_FALSE(input().ClickEnabled());
}

TEST_F(NumberChooserTest, GridOfZeroToHundredShiftsTheLabelOfHundred) {
  EXPECT_EQ(RunGrid(0, 100, ClickOn(100)), 100);
  EXPECT_TRUE(DrawnText(16 + 36 * 15 - 4, 205 + 36 * 5, 13, " 100"));
  EXPECT_TRUE(DrawnText(16 + 36 * 16, 205 + 36 * 4, 13, " 84"));
  EXPECT_TRUE(DrawnText(16 + 4, 205, 13, " 0"));
  EXPECT_EQ(screen().DrawingColourAt(16 + 36 * 16 + 10, 202 + 36 * 5 + 10), 0);  // no 101
}

TEST_F(NumberChooserTest, GridTakesClicksInsideBoxesAndTheGapBelowThem) {
  struct Case {
    int x, y;
    int chosen;  // -1: ignored, the next click (on 50) decides
  };
  const Case cases[] = {
      {52, 210, -1},                                // the left side of box 1
      {82, 210, -1},                                // its right side
      {53, 210, 1},  {81, 229, 1},   {53, 231, 1},  // the gap under a row counts for it
      {53, 232, 18}, {53, 406, 86},  {53, 407, -1},  {53, 201, -1},
      {15, 210, -1}, {623, 210, -1}, {621, 210, 16}, {86, 210, -1},  // between boxes 1 and 2
  };
  for (const Case& c : cases) {
    const Number got = RunGrid(
        0, 101, "{Click " + std::to_string(c.x) + " " + std::to_string(c.y) + "}" + ClickOn(50));
    EXPECT_EQ(got, c.chosen < 0 ? 50 : c.chosen) << c.x << "," << c.y;
  }
}

TEST_F(NumberChooserTest, GridIgnoresKeysAndNumbersOutsideTheRange) {
  EXPECT_EQ(RunGrid(7, 7, "5{Enter}" + ClickOn(6) + ClickOn(8) + "x" + ClickOn(7)), 7);
  Start("5" + ClickOn(3));
  game_->state.editor[17] = 1;
  game_->state.editor[18] = 2;
  EXPECT_THROW(SENTAK(*game_), platform::HeadlessScriptEnd);  // 3 is no choice: still waiting
}

// A range as wide as a file's value may make it: the boxes that reach the plane are drawn as
// ever (rows -6 to 6 of the grid's pitch), the numbers beyond them are not visited at all.
TEST_F(NumberChooserTest, AGridRangePastThePlaneDrawsOnlyTheBoxesOnIt) {
  EXPECT_EQ(RunGrid(-100000, 100000, ClickOn(5)), 5);
  EXPECT_TRUE(DrawnText(16 + 4, 205, 13, " 0"));
  EXPECT_TRUE(DrawnText(16 + 36 * 16, 205 + 36 * 6, 13, " 118"));  // row 6, its top on the plane
  EXPECT_TRUE(DrawnText(16 - 36 + 4, 205, 13, "-1"));             // left of 0, partly on it
  EXPECT_FALSE(DrawnText(16, 205 + 36 * 7, 13, " 119"));           // row 7, below the plane
  EXPECT_FALSE(DrawnText(16 + 36 * 6, 205 + 36 * 5882, 13, " 100000"));
  EXPECT_EQ(screen().PlaneTexts().size(), 2u * 118 + 1);
}

TEST_F(NumberChooserTest, TypedEntryShowsTheRangeAndRepeatsUntilInside) {
  EXPECT_EQ(RunTyped(0, 100, "{Line 101}{Line -1}{Line 42}"), 42);
  EXPECT_EQ(TextAt(29, 6, "Input 0 - 100 "), "Input 0 - 100 ");
  EXPECT_EQ(TextAt(41, 5, "42"), "42");  // typed where the refused entries stood
  EXPECT_EQ(game_->control(33), 2);
}

TEST_F(NumberChooserTest, TypedEntryReadsTheNumberTheTextBeginsWith) {
  struct Case {
    Number lowest, highest;
    std::string script;
    Number result;
  };
  const Case cases[] = {
      {0, 10, "{Line}", 0},
      {-5, 10, "{Line abc}", 0},
      {1, 10, "{Line abc}{Line}{Line 3}", 3},
      {0, 10, "{Line    7}", 7},
      {0, 20, "{Line 12.5}", 12.5f},
      {0, 20, "{Line 7kg}", 7},
      {5, 9, "{Line 4}{Line 10}{Line 5}", 5},
      {5, 9, "{Line 9}", 9},
      {-20, -10, "{Line -15}", -15},
      {0, 100, "{Line 1e60}{Line 99999999999999999999999999999999999999999999}{Line 8}", 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RunTyped(c.lowest, c.highest, c.script), c.result) << c.script;
}

TEST_F(NumberChooserTest, TypedNumberIsTakenInSinglePrecisionBeforeTheRangeTest) {
  // 0.1 typed is the same single-precision number as a lowest of 0.1, and 100.000001 is 100.
  EXPECT_EQ(RunTyped(0.1f, 1, "{Line 0.1}{Line 0.5}"), 0.1f);
  EXPECT_EQ(RunTyped(0, 100, "{Line 100.000001}{Line 7}"), 100);
}

TEST(TypedNumberTest, TakesTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {{"", 0},     {"x1", 0},    {" 42", 42}, {"-3", -3},        {"+8", 8},
                        {".5", 0.5}, {"1e2", 100}, {"2E", 2},   {"12.25a", 12.25}, {"-", 0}};
  for (const Case& c : cases) EXPECT_EQ(TypedNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace tavro
