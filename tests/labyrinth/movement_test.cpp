// Steps, doors and walls, the wrap at the floor's border, and the timed effects' count-down.
#include <gtest/gtest.h>

#include "labyrinth/movement.hpp"
#include "labyrinth_test.hpp"

namespace tavro::test {
namespace {

// One row of the edge table: the facing (0 north, 1 east, 2 south), the code written on the edge
// ahead, and what the forward key and the door key are each expected to do with it.
struct EdgeCase {
  const char* name;
  int facing;
  bool south_edge;  // the code sits on the south edge of the square ahead (else a west edge)
  int wall_code;
  // Whether StepForward leaves the start square. It returns kProcessSquareArrival either way, so
  // only the position tells a move from a bump.
  bool forward_moves;
  // Whether TryDoor leaves the start square; checked only when door_does_nothing is false.
  bool door_moves;
  bool door_does_nothing;  // the door key before an open edge
};

// The party stands at (5, 5); facing north the edge ahead is the south edge of (5, 6), facing
// south its own south edge, facing east the west edge of (6, 5).
const EdgeCase kEdges[] = {
    {"open", 0, true, 0, true, false, true},
    {"wall", 0, true, 1, false, false, false},
    {"door", 0, true, 2, false, true, false},
    {"hidden_door", 0, true, 3, false, true, false},
    {"one_way_door_north", 0, true, 6, false, true, false},
    {"one_way_door_against", 2, true, 6, false, false, false},
    {"one_way_glass_north", 0, true, 10, true, false, true},
    {"one_way_glass_against", 2, true, 10, false, false, false},
    {"glass_both_ways", 2, true, 16, true, false, true},
    {"northward_door_on_west_edge", 1, false, 6, false, false, false},
    {"eastward_door", 1, false, 4, false, true, false},
    {"unassigned_code", 0, true, 40, false, false, false},
};

class EdgeTest : public LabyrinthTest, public ::testing::WithParamInterface<EdgeCase> {
 protected:
  // Each call starts a new game, so the second Build in the test discards the position and map
  // left by the first key. A facing of 3 matches no branch and would leave every edge open; the
  // table holds no such row.
  void Build(const EdgeCase& c) {
    Start("x x x");
    PlaceParty(1, 5, 5, c.facing);
    auto& map = tables().map_cells;
    if (c.facing == 0) SetSouthWall(map, 5, 6, c.wall_code);
    if (c.facing == 2) SetSouthWall(map, 5, 5, c.wall_code);
    if (c.facing == 1) SetWestWall(map, 6, 5, c.wall_code);
    lab().arrived_by_step = 1;
  }
};

TEST_P(EdgeTest, ForwardPassesOpenEdgesOnlyAndTheDoorKeyDoorsOnly) {
  const EdgeCase& c = GetParam();
  Build(c);
  const Square start = Position();
  // Every edge code, wall or open, gives back an arrival here; the square the party ends on is the
  // real outcome.
  const LabyrinthNext forward = StepForward(game());
  EXPECT_EQ(forward, LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(Position() != start, c.forward_moves);

  // Rebuilt so the door key also starts from (5, 5) with the edge set as the row says.
  Build(c);
  const LabyrinthNext door = TryDoor(game());
  // Before an open edge the door key ends the square's events, moves nothing and leaves the
  // previous square at 0. A step, by contrast, always records the square it left.
  if (c.door_does_nothing) {
    EXPECT_EQ(door, LabyrinthNext::kFinishSquareEvents);
    EXPECT_EQ(Position(), start);
    EXPECT_EQ(tables().party.Get(party_field::kPreviousSquare), 0);
  } else {
    EXPECT_EQ(door, LabyrinthNext::kProcessSquareArrival);
    EXPECT_EQ(Position() != start, c.door_moves);
  }
}

// Each instance takes the row's name, so a failure reads as
// Edges/EdgeTest.ForwardPassesOpenEdgesOnlyAndTheDoorKeyDoorsOnly/door.
INSTANTIATE_TEST_SUITE_P(Edges, EdgeTest, ::testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

// The floor is 20 squares a side, and a step over a border lands on the opposite one. For example,
// (3, 19) facing north goes to (3, 0), and (0, 4) facing west goes to (19, 4). Each step records
// the square left and starts the new square's arrival at slot 0.
TEST_F(LabyrinthTest, StepsWrapAtTheFloorBorder) {
  struct Case {
    int x, y, facing, to_x, to_y;
  };
  for (const Case c : {Case{3, 19, 0, 3, 0}, Case{19, 4, 1, 0, 4}, Case{3, 0, 2, 3, 19},
                       Case{0, 4, 3, 19, 4}}) {
    Start();
    PlaceParty(1, c.x, c.y, c.facing);
    EXPECT_EQ(StepForward(game()), LabyrinthNext::kProcessSquareArrival);
    EXPECT_EQ(Position(), (Square{c.to_x, c.to_y})) << c.x << "," << c.y << " facing " << c.facing;
    EXPECT_EQ(tables().party.Get(party_field::kPreviousSquare), SquareCode(c.x, c.y));
    EXPECT_EQ(lab().active_slot, 0);
  }
}

// On the wrap north from row 19, the edge crossed is the south edge of row 0, so a wall there
// keeps the party on (3, 19).
TEST_F(LabyrinthTest, TheEdgeReadForAStepNorthFromTheTopRowIsTheBottomSquaresSouthEdge) {
  Start("x");
  PlaceParty(1, 3, 19, 0);
  SetSouthWall(tables().map_cells, 3, 0, 1);
  StepForward(game());
  EXPECT_EQ(Position(), (Square{3, 19}));
}

// The shot is taken during the long message wait. In cp932 the message is 13 bytes wide from
// column 34 of row 12: five kanji at 2 bytes, a space and a full-width mark. After the key the 14
// cells are blank, slot 0 is active again and the party has not moved.
TEST_F(LabyrinthTest, AWallShowsItsMessageUntilTheWaitEndsAndRevisitsTheSquare) {
  Start("{Shot wall}x");
  control(ca::kMessageWait) = 10000;
  SetSouthWall(tables().map_cells, 5, 6, 1);
  lab().active_slot = 1;
  EXPECT_EQ(StepForward(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(Cut(ShotRows("wall").at(12), 34, 13), "通れません ！");
  EXPECT_EQ(TextAt(34, 12, "              "), "              ");
  EXPECT_EQ(lab().active_slot, 0);
  EXPECT_EQ(Position(), (Square{5, 5}));
}

// Map mode 2 moves the same message to row 3, column 57.
TEST_F(LabyrinthTest, InMapModeTheWallMessageStandsOnRowThree) {
  Start("{Shot wall}x");
  control(ca::kMessageWait) = 10000;
  control(ca::kMapMode) = 2;
  SetSouthWall(tables().map_cells, 5, 6, 1);
  StepForward(game());
  EXPECT_EQ(Cut(ShotRows("wall").at(3), 57, 13), "通れません ！");
}

// During a straight-on walk (walk_on_state 1) a wall ends the walk with no message. walk_on_state
// drops to 0, active_slot keeps its 1, and no arrival follows.
TEST_F(LabyrinthTest, AWallEndsAWalkSilently) {
  Start();
  control(ca::kMessageWait) = 10000;  // a message would wait on an empty script and throw
  SetSouthWall(tables().map_cells, 5, 6, 1);
  lab().walk_on_state = 1;
  lab().active_slot = 1;
  EXPECT_EQ(StepForward(game()), LabyrinthNext::kFinishSquareEvents);
  EXPECT_EQ(lab().walk_on_state, 0);
  EXPECT_EQ(lab().active_slot, 1);
}

// A step takes the arrival-skip count from 1 to 0, and from 0 it stays 0. It records the square
// and the floor-and-facing left: floor 1, facing 0.
TEST_F(LabyrinthTest, AStepLowersTheArrivalSkipCountAndRecordsThePlaceLeft) {
  Start();
  control(ca::kArrivalSkip) = 1;
  StepForward(game());
  EXPECT_EQ(control(ca::kArrivalSkip), 0);
  EXPECT_EQ(tables().party.Get(party_field::kPreviousSquare), SquareCode(5, 5));
  EXPECT_EQ(tables().party.Get(party_field::kPreviousFloorFacing), FloorFacing(1, 0));
  StepForward(game());
  EXPECT_EQ(control(ca::kArrivalSkip), 0);
  // A value that no change of floor leaves behind is a stray one from the shared work band.
  control(ca::kArrivalSkip) = 7;
  // Even 7 ends at 0 after one step, not at 6.
  StepForward(game());
  EXPECT_EQ(control(ca::kArrivalSkip), 0);
}

// The step count sits in the low three digits. A count of 1 runs out, so 21001 becomes 0 and
// floating and invisible drop from 2 to 0. A count of 999 is left as it is. With a count of 0 the
// value is unchanged and the effect stays at 2. 32005 counts down to 32004.
TEST_F(LabyrinthTest, TimedEffectsCountDownByOneAndEndAtZero) {
  struct Case {
    int light, floating_steps, invisible_steps;
    int light_after, floating_after, floating_steps_after, invisible_after;
  };
  const Case cases[] = {
      {21001, 1, 1, 0, 0, 0, 0},                // every effect runs out
      {21999, 999, 999, 21999, 2, 999, 2},      // no limit
      {0, 0, 0, 0, 2, 0, 2},                    // no count: nothing changes
      {32005, 1005, 7, 32004, 2, 1004, 2},      // counts in the low three digits
  };
  for (const Case& c : cases) {
    Start();
    PartyState& party = tables().party;
    party.Set(party_field::kTimedLight, c.light);
    party.Set(party_field::kFloating, 2);
    party.Set(party_field::kFloatingSteps, c.floating_steps);
    party.Set(party_field::kInvisible, 2);
    party.Set(party_field::kInvisibleSteps, c.invisible_steps);
    AfterTurnUpkeep(game());
    EXPECT_EQ(party.Get(party_field::kTimedLight), c.light_after) << c.light;
    EXPECT_EQ(party.Get(party_field::kFloating), c.floating_after) << c.floating_steps;
    EXPECT_EQ(party.Get(party_field::kFloatingSteps), c.floating_steps_after);
    EXPECT_EQ(party.Get(party_field::kInvisible), c.invisible_after) << c.invisible_steps;
  }
}

}  // namespace
}  // namespace tavro::test
