// MAPM on many seeds: what every random floor holds, whatever the draws.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "../maker/maker_fixture.hpp"
#include "generator/mapm.hpp"

namespace tavro {
namespace {

// The properties of one floor made by MAPM; a failure message names the seed and the square.
void CheckRandomFloor(const MapCells& cells, const FloorSettings& settings, bool last_floor,
                      const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_EQ(settings, (FloorSettings{0, 0, 0, 0}));
  int down_stairs = 0;
  int monster_squares = 0;
  int transparent_walls = 0;
  Square stairs_down;
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      for (int layer = 4; layer < kLayerCount; ++layer) ASSERT_EQ(cells.Cell(x, y, layer), 0) << x << "," << y;
      const int code = FeatureCodeAt(cells, x, y, 0);
      ASSERT_TRUE(code == feature::kFloor || code == feature::kUpStairs || code == feature::kDownStairs ||
                  code == feature::kRandomEncounter)
          << x << "," << y << " code " << code;
      ASSERT_EQ(code == feature::kUpStairs, x == 0 && y == 0) << x << "," << y;
      if (code == feature::kDownStairs) {
        ++down_stairs;
        stairs_down = {x, y};
        EXPECT_EQ(FeatureParameter(cells, x, y, 0, 2), x);
        EXPECT_EQ(FeatureParameter(cells, x, y, 0, 3), y);
      }
      if (code == feature::kRandomEncounter) ++monster_squares;
      for (int side : {kWest, kSouth}) {
        const int wall = EdgeWall(cells, x, y, side);
        ASSERT_TRUE(wall == 0 || wall == 1 || wall == 2 || wall == 16) << x << "," << y << " wall " << wall;
        if (wall == 16) ++transparent_walls;
      }
      const int room_state = RoomStateAt(cells, x, y);
      ASSERT_TRUE(room_state == room::kNone || room_state == room::kGuarded) << x << "," << y;
      // A guarded room is closed: an open edge leads only to another square of a room.
      if (room_state == room::kGuarded) {
        for (int side = 0; side < 4; ++side) {
          const Square n = Neighbour({x, y}, side);
          if (EdgeWall(cells, x, y, side) == 0) {
            EXPECT_EQ(RoomStateAt(cells, n.x, n.y), room::kGuarded) << x << "," << y << " side " << side;
          }
        }
      }
    }
  }
  EXPECT_EQ(FeatureParameter(cells, 0, 0, 0, 2), 0);
  EXPECT_EQ(FeatureParameter(cells, 0, 0, 0, 3), 0);
  EXPECT_LE(monster_squares, 10);
  EXPECT_LE(transparent_walls, 20);
  EXPECT_EQ(down_stairs, last_floor ? 0 : 1);
  if (down_stairs == 1) {
    // The first walk joins the up stairs to the down stairs through open edges and doors.
    bool seen[kGridSize][kGridSize] = {};
    std::deque<Square> queue{{0, 0}};
    seen[0][0] = true;
    while (!queue.empty()) {
      const Square s = queue.front();
      queue.pop_front();
      for (int side = 0; side < 4; ++side) {
        const Square n = Neighbour(s, side);
        if (EdgeWall(cells, s.x, s.y, side) == 1 || seen[n.x][n.y]) continue;
        seen[n.x][n.y] = true;
        queue.push_back(n);
      }
    }
    EXPECT_TRUE(seen[stairs_down.x][stairs_down.y]);
  }
}

TEST(MAPM, EveryFloorOnManySeeds) {
  test::MakerRun run;
  ScenarioTables& t = run.tables();
  const struct {
    int floor;
    int floors;
  } cases[] = {{1, 30}, {2, 30}, {30, 30}, {1, 1}, {31, 30}};
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    for (const auto& k : cases) {
      // Whatever the working floor held before, nothing of it remains.
      for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
          for (int layer = 0; layer < kLayerCount; ++layer) t.map_cells.Cell(x, y, layer) = 2345;
        }
      }
      t.floor_settings = {1, 2, 1, 3};
      t.settings.Cell(28) = static_cast<Number>(k.floors);
      run.game->state.editor[ep::kArgument] = static_cast<Number>(k.floor);
      run.game->random().Seed(seed);
      MAPM(*run.game);
      CheckRandomFloor(t.map_cells, t.floor_settings, k.floor == k.floors,
                       "seed " + std::to_string(seed) + " floor " + std::to_string(k.floor) + " of " +
                           std::to_string(k.floors));
      // Floor 1 always starts north: its first step goes from (0, 0) to (0, 1).
      if (k.floor == 1) {
        EXPECT_EQ(SouthWall(t.map_cells, 0, 1), 0);
      }
    }
  }
}

}  // namespace
}  // namespace tavro
