// Values that no editor writes but a hand-edited file (or play itself) may hold, read by the
// table rules through the whole program: each is read by its rule, or ends on the
// unrecoverable-error screen with the number error it is, and never reads past its table.
#include <gtest/gtest.h>

#include <string>

#include "program_run.hpp"

namespace tavro::test {
namespace {

constexpr int kScriptUsedUp = ProgramRun::kScriptUsedUp;

struct FileValueCase {
  const char* name;
  const char* overlay;
  std::string script;
  int exit;
  // What a shot of the script shows at a row and column.
  const char* shot;
  int row;
  int column;
  const char* text;
};

TEST(FileValuesRun, StrayValuesAreReadByTheirRulesOrStopAsTheNumberErrorTheyAre) {
  const FileValueCase cases[] = {
      // A revival lowers health down to 0: the level-up reads the hit-point modifier of value 0,
      // row 119, as the rule of row v + 119 says, instead of refusing the value.
      {"health 0 at a level-up", "CharacterRecords 0 10 1000\nCharacterPurse 0 0 1000\n",
       "1Bx" "5x1{Shot judged}N0", kScriptUsedUp, "judged", 3, 19, "勇者 は  2  レベルになった"},
      // A sex limit of 5 is no sex + 1: the class refuses nobody and is offered.
      {"a class's sex limit of 5", "SystemSettings 34 1\nClassTable 0 11 500\n",
       "1Bx" "6{Draws 0.5*}1{Line 太郎}" "11y{Shot classes}1", kScriptUsedUp, "classes", 2, 39,
       "1  CLASS1"},
      // A merchant's price of 300,000 x 10000 is worked out as a 32-bit number: beyond it, the
      // number error 6 rather than a wrapped price.
      {"a price beyond 32 bits", "DungeonStore 1 0 1 0 224\nDungeonStore 1 0 1 1 30000000\n",
       "1Bx" "7p0n" "8{Shot merchant}", kExitUnrecoverableError, "merchant", 15, 30, " 6 "},
  };
  for (const FileValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run(c.script);
    run.Scenario("B", 1, c.overlay);
    EXPECT_EQ(run.Outcome(), c.exit);
    EXPECT_EQ(run.ShotText(c.shot, c.row, c.column, c.text), c.text);
  }
}

}  // namespace
}  // namespace tavro::test
