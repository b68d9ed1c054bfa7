// A whole run through the program: a monster drains a level from the one member of a party,
// and the member's maximum hit points are rolled again for the new level.
#include <gtest/gtest.h>

#include <string>

#include "program_run.hpp"

namespace tavro::test {
namespace {

// Floor 1: a guarded room square north of the up stairs; every category draws monster 5 (row
// 4): a group of one that always strikes (attack pattern 25) with one attack of 2 that drains
// one level, and has no other special attack. The party is the first member alone: level 5,
// 60 of 60 hit points, class 0 with the hit dice 316 (a random base of 3 faces, the constant
// 1, increase dice of 6 faces), in a scenario that rolls the maximum again at a level change.
constexpr const char* kDrainOverlay =
    "DungeonStore 1 0 1 3 1\n"
    "FloorEncounters 0 1 4\nFloorEncounters 0 2 4\nFloorEncounters 0 3 4\n"
    "FloorEncounters 0 4 4\nFloorEncounters 0 5 4\nFloorEncounters 0 6 4\n"
    "MonsterTable 4 9 100\n"
    "MonsterTable 4 4 100\n"
    "MonsterTable 4 1 100\n"
    "MonsterTable 4 3 8002\n"
    "MonsterTable 4 10 100\n"
    "MonsterTable 4 20 25\n"
    "SystemSettings 79 94\n"
    "SystemSettings 71 1\n"
    "SystemSettings 74 0\n"
    "ClassTable 0 17 316\n"
    "CharacterRecords 0 2 5\n"
    "CharacterRecords 0 4 60\n"
    "CharacterRecords 0 5 60\n"
    "PartyState 0 1\nPartyState 2 0\nPartyState 3 0\n";

// The ten draws the round makes before the random base of the drained member's maximum: those
// of its start and of the monster's choice, then the monster's hit, the two numbers of its
// critical test and its four saves (the drain lands at 0.5).
constexpr const char* kDrawsBeforeTheBase = "0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5";

// The member guards; the monster hits for 2 and drains one level. The maximum for level 4 is
// 1 + INT(3 x r + 0.999) + three dice of 6, which show 4, 4 and 3 here. At r = 0.333666623,
// 3 x r = 1.001 and 1.001 + 0.999 is 2 in single precision, as at r = 0.4: the fresh maximum
// is 14 and the hit points 60 - 2 - (60 - 14) = 12. At r = 0.3 the base is 1.
TEST(DrainRun, TheMaximumRolledAgainAfterADrain) {
  struct Case {
    const char* base_draw;
    const char* line;  // hit points and maximum on the party line
  };
  const Case cases[] = {
      {"0.333666623", "  12 / 14 "},
      {"0.4", "  12 / 14 "},
      {"0.3", "  11 / 13 "},
  };
  for (const Case& c : cases) {
    ProgramRun run(std::string("1Bx7p0n"          // into the labyrinth on floor 1's up stairs
                               "{Draws 0.5*}8"    // north into the guarded room
                               "5"                // the member guards
                               "{Draws ") +
                   kDrawsBeforeTheBase + " " + c.base_draw +
                   " 0.5 0.5 0.4 0.5*}y"  // confirmed; the round runs
                   "{Shot after}");
    run.Scenario("B", 2, kDrainOverlay);
    run.Play();
    EXPECT_EQ(run.Count("14 24 3 勇者 はレベルを  1  下げられた"), 1u) << c.base_draw;
    EXPECT_EQ(run.ShotText("after", 16, 55, c.line), c.line) << c.base_draw;
  }
}

}  // namespace
}  // namespace tavro::test
