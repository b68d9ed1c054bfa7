// The random encounter test: guarded rooms, the rates, the countdown and the walk.
#include "labyrinth/encounter_test.hpp"
#include "labyrinth/square_arrival.hpp"
#include "labyrinth/stairs.hpp"

#include <gtest/gtest.h>

#include "labyrinth_fixture.hpp"

namespace tavro::test {
namespace {

constexpr int kNoBattle = 0;

struct Draw {
  bool stepped;
  bool in_room;
  int floor;
  int setting;
  float draw;
  int kind;  // the EncounterKind handed to the battle, kNoBattle for none
};

// The battle starts when draw x (E - 10 x floor) is below the setting; E is 530 or 490 on a
// square stepped on, 2930 or 2490 on one not stepped on, outside or inside a room.
TEST(EncounterTest, DrawsAgainstTheRateOfTheSquareAndTheFloor) {
  const Draw draws[] = {
      {true, false, 1, 100, 0.1922f, 1},       {true, false, 1, 100, 0.1924f, kNoBattle},
      {true, true, 1, 100, 0.2082f, 2},        {true, true, 1, 100, 0.2084f, kNoBattle},
      {true, false, 30, 100, 0.4347f, 1},      {true, false, 30, 100, 0.4349f, kNoBattle},
      {false, false, 1, 100, 0.0342f, 1},      {false, false, 1, 100, 0.0343f, kNoBattle},
      {false, true, 1, 100, 0.0403f, 2},       {false, true, 1, 100, 0.0404f, kNoBattle},
      {true, false, 1, 0, 0.0001f, kNoBattle}, {false, false, 1, -1, 0.0001f, kNoBattle},
  };
  for (const Draw& d : draws) {
    LabyrinthGame g(d.kind == kNoBattle ? "" : "5y", 30);  // a battle takes the member's order, confirmed
    g.PlaceParty(d.floor, 5, 5, kNorth);
    g.tables().settings.Set(setting::kEncounterRate, d.setting);
    if (d.in_room) g.tables().room_map.Cell(5, 5) = 1;
    g.game->random().Script({d.draw});
    const LabyrinthNext next =
        d.stepped ? TestRandomEncounter(*g.game) : TestRandomEncounterUnstepped(*g.game);
    const std::string label = std::string(d.stepped ? "stepped" : "unstepped") +
                              (d.in_room ? " room" : "") + " floor " + std::to_string(d.floor) +
                              " draw " + std::to_string(d.draw);
    if (d.kind == kNoBattle) {
      EXPECT_EQ(next, LabyrinthNext::kFinishSquareEvents) << label;
      EXPECT_EQ(g.control(ca::kEncounterKind), 0) << label;
    } else {
      EXPECT_NE(next, LabyrinthNext::kFinishSquareEvents) << label;
      EXPECT_EQ(g.control(ca::kEncounterKind), d.kind) << label;
    }
  }
}

TEST(EncounterTest, AGuardedRoomFightsUnlessOnlyPlacedMonstersAreAllowed) {
  for (int setting : {0, 50, -1, -2}) {
    LabyrinthGame g(setting > -1 ? "5y" : "");
    SetRoomState(g.cells(), 5, 5, room::kGuarded);
    g.tables().settings.Set(setting::kEncounterRate, setting);
    g.game->random().Script({0.99f});
    TestRandomEncounter(*g.game);
    EXPECT_EQ(g.control(ca::kEncounterKind), setting > -1 ? 3 : 0) << setting;
  }
}

// After a floor change the countdown holds back the stepped-on test, guarded rooms included,
// and leaves a straight-on walk to end.
TEST(EncounterTest, TheCountdownSkipsTheSteppedOnTestOnly) {
  LabyrinthGame g("5y");
  SetRoomState(g.cells(), 5, 5, room::kGuarded);
  g.tables().settings.Set(setting::kEncounterRate, 100);
  g.control(ca::kArrivalSkip) = 1;
  g.lab().walk_on_state = 2;
  g.game->random().Script({0.0001f});
  EXPECT_EQ(TestRandomEncounter(*g.game), LabyrinthNext::kFinishSquareEvents);
  EXPECT_EQ(g.control(ca::kEncounterKind), 0);
  EXPECT_EQ(g.lab().walk_on_state, 2);

  // The draw scripted above is still the next one: the unstepped test takes it.
  TestRandomEncounterUnstepped(*g.game);
  EXPECT_EQ(g.control(ca::kEncounterKind), 1);
}

TEST(EncounterTest, AWalkGoesOnOnlyAfterATestWithoutABattle) {
  LabyrinthGame g;
  g.lab().walk_on_state = 2;
  g.game->random().Script({0.99f});
  TestRandomEncounter(*g.game);
  EXPECT_EQ(g.lab().walk_on_state, 1);

  g.lab().walk_on_state = 2;
  g.game->random().Script({0.99f});
  TestRandomEncounterUnstepped(*g.game);
  EXPECT_EQ(g.lab().walk_on_state, 1);
}

// Stairs taken from a first slot: the arrival below counts as stepped on, and the countdown
// keeps even a guarded room quiet. From a second slot the arrival is not stepped on: the
// unstepped rates apply at once.
TEST(EncounterTest, AfterStairsTheFirstArrivalIsHeldBackOrTestedUnstepped) {
  for (int slot : {0, 1}) {
    LabyrinthGame g(slot == 0 ? "y" : "y5y", 3);
    PlaceFeature(g.cells(), 5, 5, slot, feature::kDownStairs, {0, 7, 8, 0});
    g.lab().active_slot = slot;
    g.lab().arrived_by_step = slot == 0 ? 1 : 0;
    MapCells below;
    SetRoomState(below, 7, 8, room::kGuarded);
    g.StoreFloor(2, below);
    g.tables().settings.Set(setting::kEncounterRate, 100);
    ASSERT_EQ(DescendStairs(*g.game), LabyrinthNext::kProcessSquareArrival);
    g.game->random().Script({0.0001f, 0.0001f});
    ProcessSquareArrival(*g.game);
    EXPECT_EQ(g.control(ca::kEncounterKind), slot == 0 ? 0 : 2) << slot;  // 2: in a room
  }
}

}  // namespace
}  // namespace tavro::test
