// The maze carving on scripted draws: walks laid row by row across the wrapping floor, door
// steps, the three room shapes seen from the floor's seams, and the 80-step rule.
#include <gtest/gtest.h>

#include <vector>

#include "generator/carve_floor.hpp"
#include "platform/random.hpp"

namespace tavro {
namespace {

// Draws of one walk step (see the carving's walk step):
constexpr float kKeepFacing = 0.1f;  // ahead free: 10u > 6 fails, no turn
constexpr float kTurn = 0.9f;        // ahead free: turn
constexpr float kLeft = 0.9f;        // a turn with the right side free: left (left free)
constexpr float kRight = 0.1f;       // ... right
constexpr float kPlain = 0.5f;       // 100u > DoorChance 12: a plain step
constexpr float kDoor = 0.05f;       // a door step
constexpr float kShapeYes = 0.9f;    // a room shape's draw that takes the shape
constexpr float kShapeNo = 0.1f;
constexpr float kFirstRingCell = 0.01f;  // an exit or fallback draw of INT(n x u) = 0

struct Draws {
  std::vector<float> values;
  // Walk steps straight on (ahead free, the facing kept), plain.
  Draws& Straight(int steps) {
    for (int i = 0; i < steps; ++i) values.insert(values.end(), {kKeepFacing, kPlain});
    return *this;
  }
  // A turn with the square ahead free, to the side of the direction draw (right side free).
  Draws& TurnByChoice(float direction, float step = kPlain) {
    values.insert(values.end(), {kTurn, direction, step});
    return *this;
  }
  // A turn with the square ahead carved and the right side free.
  Draws& ForcedTurn(float direction, float step = kPlain) {
    values.insert(values.end(), {direction, step});
    return *this;
  }
  // A turn to the left with the square ahead and the right side carved: no direction draw.
  Draws& ForcedLeft(float step = kPlain) {
    values.push_back(step);
    return *this;
  }
  Draws& Add(std::initializer_list<float> more) {
    values.insert(values.end(), more);
    return *this;
  }
  // A room whose every exit draw lands on a carved ring cell: 100 such draws, then the
  // fallback square's draw.
  Draws& NoExit() {
    values.insert(values.end(), 101, kFirstRingCell);
    return *this;
  }
};

struct Carving {
  MapCells cells;
  FloorSettings settings{7, 7, 7, 7};
  platform::Random random;
  Square Carve(const std::vector<float>& draws, CarveParameters parameters) {
    random.Script(draws);
    return CarveFloor(cells, settings, random, parameters);
  }
};

CarveParameters Parameters(bool first_floor, Square start) {
  CarveParameters p;
  p.first_floor = first_floor;
  p.start = start;
  p.door_chance = 12;
  p.extras_density = 0;
  p.last_floor = false;
  return p;
}

// The rows of floor 2 from (0, 0) facing east (facing draw 0.3): row 0 east, whose last step
// is a door step onto (19, 0) with the carved start square ahead (no room, no draw); row 1
// west, row 2 east, row 3 west, each turn at the row's end onto the next row; then a door
// step north onto (0, 4), the 80th step, with a wide room whose exits all lie on carved row 3.
Draws EightyStepWalk() {
  Draws d;
  d.Add({0.3f}).Straight(17).Add({kKeepFacing, kDoor});  // (19, 0): step 19
  d.ForcedTurn(kLeft).TurnByChoice(kLeft).Straight(18);  // (0, 1): step 39
  d.ForcedTurn(kRight).TurnByChoice(kRight).Straight(18);  // (19, 2): step 59
  d.ForcedLeft().TurnByChoice(kLeft).Straight(18);        // (0, 3): step 79
  d.ForcedTurn(kRight, kDoor).Add({kShapeYes}).NoExit();  // (0, 4): step 80, wide room
  return d;
}

TEST(CarveFloor, AFirstWalkOfEightyStepsIsKept) {
  Carving c;
  const Square end = c.Carve(EightyStepWalk().values, Parameters(false, {0, 0}));
  // The wide room's fallback square is its cell 1, right of the door-step square (0, 4).
  EXPECT_EQ(end, (Square{1, 4}));
  EXPECT_EQ(FeatureCodeAt(c.cells, 1, 4, 0), feature::kDownStairs);
  EXPECT_EQ(FeatureParameter(c.cells, 1, 4, 0, 2), 1);
  EXPECT_EQ(FeatureParameter(c.cells, 1, 4, 0, 3), 4);
  EXPECT_EQ(FeatureCodeAt(c.cells, 0, 0, 0), feature::kUpStairs);
  // The two door steps: onto (19, 0) with the carved (0, 0) ahead, and onto (0, 4).
  EXPECT_EQ(WestWall(c.cells, 19, 0), 2);
  EXPECT_EQ(SouthWall(c.cells, 0, 4), 2);
  // The rows are open corridors: (5, 1) to (6, 1), (5, 2) to (6, 2).
  EXPECT_EQ(WestWall(c.cells, 6, 1), 0);
  EXPECT_EQ(WestWall(c.cells, 6, 2), 0);
}

TEST(CarveFloor, AFirstWalkOfSeventyNineStepsBeginsTheFloorAgain) {
  // Floor 1 from (0, 0) facing north, rows 1-4 laid alternately east and west; the first
  // attempt ends in a right room off row 4 after 79 steps, the second goes on to row 5 and
  // ends in a left room there after 82.
  const auto rows = [](Draws& d) {
    d.TurnByChoice(kRight).Straight(18);                 // (19, 1): step 20
    d.ForcedTurn(kLeft).TurnByChoice(kLeft).Straight(18);  // (0, 2): step 40
    d.ForcedTurn(kRight).TurnByChoice(kRight).Straight(18);  // (19, 3): step 60
    d.ForcedLeft().TurnByChoice(kLeft).Straight(16);       // (2, 4): step 78
  };
  Draws d;
  rows(d);
  d.Add({kKeepFacing, kDoor, kShapeNo, kShapeYes}).NoExit();  // (1, 4): step 79, right room
  rows(d);
  d.Straight(2);                                                       // (0, 4): step 80
  d.ForcedTurn(kRight).TurnByChoice(kRight, kDoor);                    // (1, 5): step 82
  d.Add({kShapeNo, kShapeNo, kShapeYes}).NoExit();                     // left room
  Carving c;
  const Square end = c.Carve(d.values, Parameters(true, {0, 0}));
  // The left room's fallback is its cell 3, ahead of (1, 5).
  EXPECT_EQ(end, (Square{2, 5}));
  EXPECT_EQ(FeatureCodeAt(c.cells, 2, 5, 0), feature::kDownStairs);
  EXPECT_NE(FeatureCodeAt(c.cells, 1, 5, 0), feature::kDownStairs);
  // Floor 1 always starts north: the first step opens (0, 0) to (0, 1).
  EXPECT_EQ(SouthWall(c.cells, 0, 1), 0);
}

TEST(CarveFloor, TheRoomTemplateWrapsAtTheFloorsSeams) {
  // The 80-step walk laid from (0, 10) (rows 10-13), then the first restart pick (17, 0),
  // facing east: a plain step onto (18, 0) and a door step onto (19, 0), where the wide room
  // takes (19, 0), (19, 19), (0, 19), (0, 0), (0, 1) and (19, 1) across both seams; its exit
  // is drawn among cells 6-14.
  const struct {
    float exit_draw;
    int exit_cell;
    bool west_edge;  // the door is the west or the south edge of this square
    Square door_edge_owner;
  } cases[] = {
      // Cell 7, two to the right of (19, 0) facing east, is (19, 18): its door is the south
      // edge of cell 1, (19, 19).
      {0.15f, 7, false, {19, 19}},
      // Cell 10, two ahead, is (1, 0): its door is its own west edge, to cell 3 (0, 0).
      {0.5f, 10, true, {1, 0}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.exit_cell);
    Draws d = EightyStepWalk();
    d.Add({0.875f, kFirstRingCell, 0.3f, kKeepFacing, kPlain, kKeepFacing, kDoor, kShapeYes, k.exit_draw});
    Carving c;
    c.Carve(d.values, Parameters(false, {0, 10}));
    // The seven edges inside the room are open.
    EXPECT_EQ(SouthWall(c.cells, 19, 0), 0);  // C and cell 1
    EXPECT_EQ(WestWall(c.cells, 0, 0), 0);    // C and cell 3
    EXPECT_EQ(SouthWall(c.cells, 19, 1), 0);  // C and cell 5
    EXPECT_EQ(WestWall(c.cells, 0, 19), 0);   // cells 1 and 2
    EXPECT_EQ(SouthWall(c.cells, 0, 0), 0);   // cells 3 and 2
    EXPECT_EQ(SouthWall(c.cells, 0, 1), 0);   // cells 3 and 4
    EXPECT_EQ(WestWall(c.cells, 0, 1), 0);    // cells 5 and 4
    // The door steps onto (18, 0) and (19, 0), and the exit's door.
    EXPECT_EQ(WestWall(c.cells, 18, 0), 0);
    EXPECT_EQ(WestWall(c.cells, 19, 0), 2);
    const Square o = k.door_edge_owner;
    EXPECT_EQ(k.west_edge ? WestWall(c.cells, o.x, o.y) : SouthWall(c.cells, o.x, o.y), 2);
  }
}

TEST(CarveFloor, AfterTenThousandShortFirstWalksTheNextIsKept) {
  // Floor 1 from (0, 0): north twice, east twice, south twice, west once, then north into
  // (1, 1), whose three sides are carved: a dead end after 8 steps, every time.
  Draws walk;
  walk.Straight(1).TurnByChoice(kRight).Straight(1).TurnByChoice(kRight).Straight(1).TurnByChoice(kRight);
  walk.ForcedTurn(kRight);
  Draws d;
  for (int attempt = 0; attempt <= 10000; ++attempt) d.values.insert(d.values.end(), walk.values.begin(), walk.values.end());
  Carving c;
  // The 10,001st walk, after 10,000 beginnings again, is kept: its dead end has the stairs.
  EXPECT_EQ(c.Carve(d.values, Parameters(true, {0, 0})), (Square{1, 1}));
  EXPECT_EQ(FeatureCodeAt(c.cells, 1, 1, 0), feature::kDownStairs);
}

TEST(CarveFloor, EveryBeginningClearsTheWholeFloor) {
  Carving c;
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      for (int layer = 0; layer < kLayerCount; ++layer) c.cells.Cell(x, y, layer) = 4321;
    }
  }
  c.Carve({}, Parameters(true, {0, 0}));
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      for (int layer = 4; layer < kLayerCount; ++layer) ASSERT_EQ(c.cells.Cell(x, y, layer), 0) << x << "," << y;
      ASSERT_LT(c.cells.Cell(x, y, 3), 100) << x << "," << y;
    }
  }
  EXPECT_EQ(c.settings, (FloorSettings{0, 0, 0, 0}));
}

}  // namespace
}  // namespace tavro
