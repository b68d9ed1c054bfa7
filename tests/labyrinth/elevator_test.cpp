// The elevator: its floor buttons, the choice by click and by key, and the move.
#include "labyrinth/elevator.hpp"

#include <gtest/gtest.h>

#include "labyrinth_fixture.hpp"

namespace tavro::test {
namespace {

// A party on floor 2 at (5, 5) facing west, in an elevator serving floors lowest-highest of a
// scenario of `floors` floors.
struct ElevatorGame : LabyrinthGame {
  ElevatorGame(const std::string& script, int lowest, int highest, int floors = 30)
      : LabyrinthGame(script, floors) {
    PlaceParty(2, 5, 5, kWest);
    PlaceFeature(cells(), 5, 5, 0, feature::kElevator, {lowest, highest, 0, 0});
  }
};

TEST(Elevator, DrawsOnlyTheFloorsOfItsRange) {
  ElevatorGame g("{Shot dialog}0", 3, 5);
  UseElevator(*g.game);
  EXPECT_TRUE(g.ShotHas("dialog", std::string(29, ' ') + "エレベーターがあります"));
  EXPECT_TRUE(g.ShotHas("dialog", "216 164 1 1 15 どの階へ行きますか ?"));
  EXPECT_TRUE(g.ShotHas("dialog", "397 166 1 1 13 出る"));
  for (int n = 1; n <= 30; ++n) {
    const bool drawn = n >= 3 && n <= 5;
    const std::string label =
        n <= 9 ? std::to_string(26 * n + 182) + " 189 2 1 13 " + std::to_string(n)
               : std::to_string(187 + 33 * ((n - 10) % 7) + (n >= 20 ? 1 : 0)) + " " +
                     std::to_string(213 + 24 * ((n - 10) / 7)) + " 2 1 13  " + std::to_string(n);
    EXPECT_EQ(g.ShotHas("dialog", label), drawn) << n;
  }
}

TEST(Elevator, TheFloorsOfTheSecondBlockStandInThreeRows) {
  ElevatorGame g("{Shot dialog}0", 10, 30);
  UseElevator(*g.game);
  EXPECT_TRUE(g.ShotHas("dialog", "187 213 2 1 13  10"));
  EXPECT_TRUE(g.ShotHas("dialog", "386 237 2 1 13  23"));
  EXPECT_TRUE(g.ShotHas("dialog", "386 261 2 1 13  30"));
}

// Each script ends in a choice that moves or leaves; what comes before it must be ignored.
TEST(Elevator, ChoosesAFloorByClickOrKey) {
  struct Case {
    const char* script;
    int floor;  // the party's floor afterwards (2: it stayed)
  };
  const Case cases[] = {
      {"{Click 203 186}", 1},
      {"{Click 204 210}", 10},
      {"{Click 236 220}", 10},
      {"{Click 237 220}", 11},
      {"{Click 434 281}", 30},
      {"{Click 411 209}", 9},
      {"{Click 203 220}{Click 436 220}{Click 202 220}{Click 389 170}0", 2},
      {"{Click 438 170}", 2},
      {"{Click 390 164}", 2},
      {"a", 10},
      {"A", 10},
      {"u", 30},
      {"U", 30},
      {"7", 7},
      {"v z#0", 2},
  };
  for (const Case& c : cases) {
    ElevatorGame g(c.script, 1, 30);
    const LabyrinthNext next = UseElevator(*g.game);
    EXPECT_EQ(g.lab().current_floor, c.floor) << c.script;
    EXPECT_EQ(next, c.floor == 2 ? LabyrinthNext::kFinishSquareEvents
                                 : LabyrinthNext::kProcessSquareArrival)
        << c.script;
    EXPECT_TRUE(g.headless.input().ScriptUsedUp()) << c.script;
  }
}

TEST(Elevator, RefusesFloorsOutsideItsRangeWithoutAWord) {
  ElevatorGame g("1{Click 203 189}7b4", 3, 5);
  EXPECT_EQ(UseElevator(*g.game), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(g.lab().current_floor, 4);
  EXPECT_TRUE(g.headless.input().ScriptUsedUp());
}

// A range reaching past the scenario's last floor offers only the floors that exist.
TEST(Elevator, OffersNoFloorTheScenarioLacks) {
  ElevatorGame g("{Shot dialog}4{Click 438 170}", 1, 9, 3);
  EXPECT_EQ(UseElevator(*g.game), LabyrinthNext::kFinishSquareEvents);
  EXPECT_TRUE(g.ShotHas("dialog", "260 189 2 1 13 3"));
  EXPECT_FALSE(g.ShotHas("dialog", "286 189 2 1 13 4"));
  EXPECT_EQ(g.lab().current_floor, 2);
}

TEST(Elevator, ThePartysOwnFloorLeavesLikeTheExit) {
  for (const char* script : {"2", "{Click 240 200}"}) {
    ElevatorGame g(script, 1, 5);
    EXPECT_EQ(UseElevator(*g.game), LabyrinthNext::kFinishSquareEvents) << script;
    EXPECT_EQ(g.control(ca::kArrivalSkip), 0) << script;
  }
}

TEST(Elevator, AMoveKeepsTheSquareAndTheFacing) {
  ElevatorGame g("4", 1, 5);
  UseElevator(*g.game);
  EXPECT_EQ(g.FloorFacingNow(), FloorFacing(4, kWest));
  EXPECT_EQ(g.SquareNow(), SquareCode(5, 5));
  EXPECT_EQ(g.tables().party.Get(party_field::kPreviousFloorFacing), FloorFacing(2, kWest));
  EXPECT_EQ(g.tables().party.Get(party_field::kPreviousSquare), SquareCode(5, 5));
  EXPECT_EQ(g.control(ca::kArrivalSkip), 1);
}

// "0" and the exit leave even when the lowest floor lies above the highest.
TEST(Elevator, AnEmptyRangeLeavesOnlyTheExit) {
  ElevatorGame g("123{Click 204 190}0", 6, 4);
  EXPECT_EQ(UseElevator(*g.game), LabyrinthNext::kFinishSquareEvents);
  EXPECT_TRUE(g.headless.input().ScriptUsedUp());
}

}  // namespace
}  // namespace tavro::test
