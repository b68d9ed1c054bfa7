// Whole runs of play on a file value at the foot of the 32-bit range: what the game computes
// from it in single precision is shown as such a number, and nothing computes past 32 bits.
#include <gtest/gtest.h>

#include "guarded_room.hpp"
#include "program_run.hpp"

namespace tavro::test {
namespace {

// 勇者's protection of -2,147,483,648 makes its armour class 10 + 2,147,483,648, which single
// precision holds as 2,147,483,648.
constexpr const char* kProtection = "CharacterRecords 0 8 -2147483648\n";

TEST(RangeEndRun, ShowsTheSinglePrecisionValueWithoutLeaving32Bits) {
  struct Case {
    const char* what;
    std::string overlay;
    const char* keys;  // after the load
    int row, column;   // where the last screen shows the text
    const char* text;
  };
  const Case cases[] = {
      {"a normal ability maximum at the foot of the range: the castle's ability step takes 50 "
       "from it and goes on to the question of a further judgement",
       "CharacterPurse 0 0 1000000\nSystemSettings 13 -2147483648\n", "5x1", 21, 23,
       "勇者 はさらにレベル判定を受けますか ?"},
      {"the camp's character sheet: the armour class, cut at the grid's edge", kProtection, "7p11", 2, 65,
       "ＡＣ   2.14748E"},
      {"the battle's party lines, as the guarded room's battle begins", std::string(kGuardedRoomOverlay) + kProtection,
       "7p0n{Draws 0.5*}8", 16, 49, " 2.14748E+09 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run(std::string("1Bx") + c.keys + "{Shot end}");
    run.Scenario("B", 1, c.overlay);
    run.PlayToEnd();
    EXPECT_EQ(run.ShotText("end", c.row, c.column, c.text), c.text);
  }
}

}  // namespace
}  // namespace tavro::test
