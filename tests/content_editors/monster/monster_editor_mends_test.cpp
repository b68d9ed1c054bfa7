// Where the monster editor is sounder than the rules it follows: flags holding more than 1,
// typed fractions, keys typed at a click-only grid, codes no editor writes and numbers too
// large for single precision.
#include <map>
#include <vector>

#include "monster_editor_fixture.hpp"
#include "scenario/treasure.hpp"

namespace tavro::test {
namespace {

class MonsterMendsTest : public MonsterEditorTest {
 protected:
  // Runs the input on monster 1 from the given cells and returns the row afterwards.
  MonsterRow RunOn(const std::string& input, const std::map<int, Number>& cells) {
    StartEditor(PickMonster(0) + input + "0");
    for (const auto& [column, value] : cells) Cell(0, column) = value;
    EXPECT_TRUE(Run());
    EXPECT_TRUE(ScriptUsedUp());
    return MonsterCells(0);
  }
};

// A flag of 2 or more (generated scenarios hold such monsters) reads as yes; flipping it
// stores 0, never a negative upper part, and no dialog follows. Digits 0-3 stay.
TEST_F(MonsterMendsTest, AFlagAboveOneTurnsOff) {
  struct FlagCase {
    std::string key;
    int column;
    Number before, after;
  };
  const std::vector<FlagCase> cases = {
      {"I", 5, 20100, 100},   {"W", 20, 25305, 5305}, {"X", 9, 20512, 512},
      {"Y", 10, 30385, 385},  {"Z", 11, 20537, 537},  {"+", 13, 20512, 512},
      {"-", 12, 21145, 1145}, {"*", 14, 21507, 1507}, {"/", 15, 21500, 1500},
      {"$", 3, 28012, 8012},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(RunOn(c.key, {{c.column, c.before}})[static_cast<std::size_t>(c.column)], c.after);
  }
}

// A typed number within the range is stored as its whole part; no neighbouring digit moves.
TEST_F(MonsterMendsTest, TypedFractionsKeepToTheirDigits) {
  struct FractionCase {
    const char* name;
    std::string input;
    int column;
    Number before, after;
  };
  const std::vector<FractionCase> cases = {
      {"companion chance 12.5", "^" + ListCell(3) + "{Line 12.5}", 18, 37, 1237},
      {"wakefulness 3.7", "={Line 3.7}", 20, 10305, 19305},
      {"reduction 30.7", "W{Line 30.7}", 21, 3712, 3780},
      {"increase 19.9", "X{Line 50}{Line 19.9}", 22, 1234, 9900},
      {"treasure rank 16.9", "\\{Line 16.9}", 14, 11007, 11507},
      {"intelligence 4.5", "%{Line 4.5}", 20, 13705, 13805},
      {"agility constant 2.5", "#11{Line 2.5}", 13, 10512, 10212},
      {"attack constant 2.5", "C{Line 1}{Line 1}{Line 2.5}", 3, 18012, 18002},
      {"regeneration 98.6", "U{Line 98.6}", 11, 10537, 19837},
  };
  for (const FractionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunOn(c.input, {{c.column, c.before}})[static_cast<std::size_t>(c.column)], c.after);
  }
}

// Keys typed while the armour-class grid waits for a click are read and dropped, so a "0"
// never leaves the editor afterwards.
TEST_F(MonsterMendsTest, KeysAtTheArmourClassGridAreDropped) {
  StartEditor(PickMonster(0) + "{Click 380 63}0{Click 477 358}");
  EXPECT_FALSE(Run());
  EXPECT_TRUE(ScriptUsedUp());
  EXPECT_TRUE(RecordScreenShown());
  EXPECT_EQ(Cell(0, 3), 9000);
}

// A kind, companion or pattern no editor stores shows nothing; its dialog stores a valid one.
TEST_F(MonsterMendsTest, CodesNoEditorWritesAreReplacedByTheirDialogs) {
  EXPECT_EQ(RunOn("71", {{1, 15901}})[1], 901);
  EXPECT_EQ(RunOn("^" + ListCell(2) + "{Line 50}", {{17, 40037}})[17], 237);
  EXPECT_EQ(RunOn("Q1", {{20, 930}})[20], 900);
}

// Lines that are no number, or too large a number, are refused or worth 0 as each dialog
// says, never an error.
TEST_F(MonsterMendsTest, OddTypedLinesAreRefusedOrWorthZero) {
  // A picture number too large for single precision is out of range like any other.
  EXPECT_EQ(RunOn("!{Line 1E39}{Line 123456789012345678901234567890}{Line 1E3}{Line 7}", {{19, 5}})[19], 705);
  EXPECT_EQ(RunOn("8{Line 123456789012345678901234567890}{Line -0.5}{Line 1E3}{Line 00}{Line 5}", {{2, 1003}})[2], 503);
  EXPECT_EQ(RunOn("@{Line 1E3}", {{0, 0}})[0], -29000);
  EXPECT_EQ(RunOn("@{Line 1E39}{Line abc}", {{0, 0}})[0], -30000);
  EXPECT_EQ(RunOn("S{Line 1E39}{Line 3}{Line x}{Line 99}", {{5, 0}, {6, 0}, {4, 0}})[4], 9900);
}

// Monster 121's frequency and the failed-disarm chance of chests are one digit.
TEST_F(MonsterMendsTest, MonsterOneHundredTwentyOnesFrequencyIsTheDisarmDigit) {
  StartEditor(PickMonster(120) + "R0006");
  FrequencyCell(120) = 31234;
  EXPECT_FALSE(Run());
  EXPECT_EQ(FailedDisarmTrapDigit(tables()), 6);
  EXPECT_EQ(FrequencyCell(120), 61234);
  EXPECT_EQ(TextAt(76, 1, " (6)"), " (6)");
}

}  // namespace
}  // namespace tavro::test
