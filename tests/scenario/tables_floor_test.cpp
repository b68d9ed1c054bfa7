// The floor cell model: the wrap-around grid, which cell holds each edge and what a wall code
// is from each direction, feature slots, room clearing and the per-floor stores.
#include <gtest/gtest.h>

#include <memory>

#include "scenario/tables.hpp"

namespace tavro {
namespace {

TEST(FloorCells, TheGridWrapsAtItsBorders) {
  EXPECT_EQ(Wrap(20), 0);
  EXPECT_EQ(Wrap(-1), 19);
  EXPECT_EQ(Wrap(39), 19);
  EXPECT_EQ(Neighbour({0, 5}, kWest), (Square{19, 5}));
  EXPECT_EQ(Neighbour({19, 5}, kEast), (Square{0, 5}));
  EXPECT_EQ(Neighbour({7, 19}, kNorth), (Square{7, 0}));
  EXPECT_EQ(Neighbour({7, 0}, kSouth), (Square{7, 19}));
  EXPECT_EQ(TurnRight(kWest), kNorth);
  EXPECT_EQ(TurnLeft(kNorth), kWest);
  EXPECT_EQ(TurnAbout(kEast), kWest);
}

TEST(FloorCells, EachEdgeBelongsToOneCell) {
  auto t = std::make_unique<ScenarioTables>();
  MapCells& map = t->map_cells;
  // Give every edge its own code: west edges 1-4 by x, south edges 5-8 by y, so each read says
  // which cell's edge it found.
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      SetWestWall(map, x, y, 1 + x % 4);
      SetSouthWall(map, x, y, 5 + y % 4);
    }
  }
  struct Case {
    int x, y, side, expected;
  };
  const Case cases[] = {
      {0, 0, kWest, 1},   {0, 0, kSouth, 5},  {0, 0, kEast, 2},   {0, 0, kNorth, 6},
      {19, 4, kEast, 1},  {19, 4, kWest, 4},  {6, 19, kNorth, 5}, {6, 19, kSouth, 8},
      {18, 18, kEast, 4}, {18, 18, kNorth, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EdgeWall(map, c.x, c.y, c.side), c.expected)
        << "cell (" << c.x << ", " << c.y << ") side " << c.side;
    // The same edge seen from the neighbour across it.
    const Square n = Neighbour({c.x, c.y}, c.side);
    EXPECT_EQ(EdgeWall(map, n.x, n.y, TurnAbout(c.side)), c.expected);
  }
}

TEST(FloorCells, WallCodesFromEachDirection) {
  using enum WallClass;
  struct Case {
    int code;
    WallClass north, east, south, west;
  };
  const Case cases[] = {
      {0, kOpen, kOpen, kOpen, kOpen},
      {1, kWall, kWall, kWall, kWall},
      {2, kDoor, kDoor, kDoor, kDoor},
      {3, kSecretDoor, kSecretDoor, kSecretDoor, kSecretDoor},
      {4, kWall, kDoor, kWall, kWall},
      {7, kWall, kWall, kDoor, kWall},
      {9, kWall, kWall, kWall, kOpen},
      {10, kOpen, kWall, kWall, kWall},
      {14, kSecretDoor, kWall, kWall, kWall},
      {16, kOpen, kOpen, kOpen, kOpen},
      {17, kWall, kWall, kWall, kWall},
      {-3, kWall, kWall, kWall, kWall},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WallClassOf(c.code, kNorth), c.north) << c.code;
    EXPECT_EQ(WallClassOf(c.code, kEast), c.east) << c.code;
    EXPECT_EQ(WallClassOf(c.code, kSouth), c.south) << c.code;
    EXPECT_EQ(WallClassOf(c.code, kWest), c.west) << c.code;
  }

  // A one-way door east on the west edge of (5, 5): a door from (4, 5) going east, a wall from
  // (5, 5) going west.
  auto t = std::make_unique<ScenarioTables>();
  SetWestWall(t->map_cells, 5, 5, 4);
  EXPECT_EQ(PassageClass(t->map_cells, 4, 5, kEast), kDoor);
  EXPECT_EQ(PassageClass(t->map_cells, 5, 5, kWest), kWall);
  // Across the border: the west edge of column 0 is crossed from column 19.
  SetWestWall(t->map_cells, 0, 8, 4);
  EXPECT_EQ(PassageClass(t->map_cells, 19, 8, kEast), kDoor);
}

TEST(FloorCells, FeatureSlotsKeepTheEdgesAndRoomState) {
  auto t = std::make_unique<ScenarioTables>();
  MapCells& map = t->map_cells;
  map.Cell(3, 4, 1) = 10016;
  EXPECT_EQ(WestWall(map, 3, 4), 16);
  EXPECT_EQ(FeatureParameter(map, 3, 4, 0, 2), 100);

  SetSouthWall(map, 3, 4, 2);
  SetRoomState(map, 3, 4, room::kGuarded);
  map.Cell(3, 4, 5) = 77;  // spare low digits of slot 1
  PlaceFeature(map, 3, 4, 0, feature::kRiddle, {35, 127, 8, 12});
  PlaceFeature(map, 3, 4, 1, 9, {4, 11, 6, 0});
  EXPECT_EQ(FeatureCodeAt(map, 3, 4, 0), 25);
  EXPECT_EQ(FeatureParameter(map, 3, 4, 0, 1) % 10, 5) << "the riddle asks message digit 5";
  EXPECT_EQ(FeatureParameter(map, 3, 4, 0, 2) % 10, 7);
  EXPECT_EQ(FeatureParameter(map, 3, 4, 0, 4), 12);
  EXPECT_EQ(WestWall(map, 3, 4), 16);
  EXPECT_EQ(SouthWall(map, 3, 4), 2);
  EXPECT_EQ(RoomStateAt(map, 3, 4), room::kGuarded);
  EXPECT_EQ(FeatureCodeAt(map, 3, 4, 1), 9);
  EXPECT_EQ(FeatureParameter(map, 3, 4, 1, 2), 11);
  EXPECT_EQ(map.Cell(3, 4, 5), 1177);
  EXPECT_FALSE(FeatureAssigned(39));

  EXPECT_EQ(MessageOfDigit(0), 9);
  EXPECT_EQ(MessageOfDigit(5), 4);

  const Riddle riddle = RiddleAt(map, 3, 4, 0);
  EXPECT_EQ(riddle.question_digit, 5);
  EXPECT_EQ(riddle.answer_digit, 7);
  EXPECT_EQ(riddle.right, (Square{3, 12}));
  EXPECT_EQ(riddle.wrong, (Square{8, 12}));

  PlaceFeature(map, 8, 8, 1, feature::kItemForSaleNamed, {44, 100, 0, 0});
  EXPECT_EQ(SalePrice(map, 8, 8, 1), 1000000);
  EXPECT_TRUE(MonsterSquare(feature::kMonsterOnce));
  EXPECT_FALSE(MonsterSquare(feature::kRandomEncounter));
  EXPECT_TRUE(FacingInSet(5, kNorth));
  EXPECT_TRUE(FacingInSet(5, kEast));
  EXPECT_FALSE(FacingInSet(5, kSouth));
  EXPECT_TRUE(FacingInSet(0, kWest));
  EXPECT_TRUE(FacingInSet(14, kNorth));
  EXPECT_FALSE(FacingInSet(14, kSouth));
}

TEST(FloorCells, ClearingARoomSpreadsAcrossOpenEdgesOnly) {
  auto t = std::make_unique<ScenarioTables>();
  MapCells& map = t->map_cells;
  // A room of (0-2, 0) open inside, a door to (3, 0), and (19, 0) across the border.
  for (int x : {0, 1, 2, 3, 19}) SetRoomState(map, x, 0, room::kGuarded);
  SetWestWall(map, 3, 0, 2);
  ClearRoom(map, 1, 0);
  EXPECT_EQ(RoomStateAt(map, 0, 0), room::kCleared);
  EXPECT_EQ(RoomStateAt(map, 1, 0), room::kCleared);
  EXPECT_EQ(RoomStateAt(map, 2, 0), room::kCleared);
  EXPECT_EQ(RoomStateAt(map, 3, 0), room::kGuarded) << "behind a door";
  EXPECT_EQ(RoomStateAt(map, 19, 0), room::kGuarded) << "across the border";

  t->room_map.Cell(1, 0) = 1;
  EXPECT_TRUE(InsideRoom(t->room_map, 1, 0));
}

TEST(FloorCells, StoresHoldThirtyFloors) {
  auto t = std::make_unique<ScenarioTables>();
  t->dungeon.Floor(30).Cell(19, 19, 7) = 5;
  t->floor_headers.Floor(30)[4] = 1;
  t->floor_message_store.Floor(1).At(9, 28) = 130;
  EXPECT_EQ(t->dungeon.floors[29].cells[19][19][7], 5);
  EXPECT_EQ(t->floor_headers.rows[29][4], 1);
  EXPECT_THROW(t->dungeon.Floor(0), GameError);
  EXPECT_THROW(t->floor_messages.At(0, 0), GameError) << "position 0 holds nothing";
}

}  // namespace
}  // namespace tavro
