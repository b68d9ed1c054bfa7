// Whole runs through the program: a party walks from the stairs into a guarded room, fights
// the battle the room sets off, and finds the room cleared afterwards.
#include <gtest/gtest.h>

#include "program_run.hpp"

namespace tavro::test {
namespace {

// Floor 1: a guarded room square north of the up stairs; every category draws monster 5
// (row 4), a group of one of 1 hit point and armour class 10; every roll up to the highest
// bound hits, so the first member's fight fells it in the first round.
constexpr const char* kOverlay =
    "InitialShopStock 0 5\n"  // the map setting that shows the position line
    "DungeonStore 1 0 1 3 1\n"
    "FloorEncounters 0 1 4\nFloorEncounters 0 2 4\nFloorEncounters 0 3 4\n"
    "FloorEncounters 0 4 4\nFloorEncounters 0 5 4\nFloorEncounters 0 6 4\n"
    "MonsterTable 4 9 100\n"
    "MonsterTable 4 4 100\n"
    "MonsterTable 4 3 8000\n"
    "SystemSettings 79 94\n";

TEST(BattleRun, AGuardedRoomFightsOnceAndIsClearedAfterwards) {
  ProgramRun run(
      "1Bx"          // play slot B; the load's wait
      "7p"           // a new descent; start play at the key help
      "0"            // resume from the camp
      "n"            // stay on floor 1's up stairs
      "{Draws 0.5*}"  // no surprise, no offer to negotiate
      "8"            // north into the guarded room
      "{Shot orders}"
      "f55"          // the three members' orders
      "y"            // confirmed
      "{Shot after}"
      "28n"          // back onto the stairs, staying
      "28"           // into the room again
      "{Shot again}");
  run.Scenario("B", 2, kOverlay);
  run.Play();
  EXPECT_EQ(run.Count("3 29 7 モンスターと遭遇した"), 1u);
  EXPECT_EQ(run.Count("1 44 6  1  (行動可能  1 )"), 1u);
  EXPECT_EQ(run.ShotText("orders", 6, 23, "勇者 は どうしますか ?"), "勇者 は どうしますか ?");
  EXPECT_EQ(run.Count("16 69 6 Fight"), 1u);
  // The test scenario's monster 5 is worth 500, shared by three members.
  EXPECT_EQ(run.Count("14 26 5 SHADOW5 は倒れた"), 1u);
  EXPECT_EQ(run.Count("11 26 6 それぞれ  166  の経験値を得た"), 1u);
  EXPECT_EQ(run.ShotText("after", 0, 61, " 1階 北 1 東 0 北向"), " 1階 北 1 東 0 北向");
  EXPECT_EQ(run.ShotText("again", 0, 61, " 1階 北 1 東 0 北向"), " 1階 北 1 東 0 北向");
}

}  // namespace
}  // namespace tavro::test
