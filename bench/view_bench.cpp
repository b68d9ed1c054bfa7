// How long the first-person view, the floor map and the view panel take to draw one picture.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "no_input.hpp"
#include "platform/headless.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/game.hpp"
#include "view/view_tables.hpp"
#include "view/views.hpp"

namespace tavro {
namespace {

// A floor with a wall, door, secret door or one-way edge on most edges, features on every
// square and every square visited: the busiest picture each view can have.
struct BusyFloor {
  platform::Screen screen{platform::InstalledFont()};
  // A key is always waiting: the map drawn here stays on screen.
  bench::NoInput input{" "};
  platform::HeadlessClock clock;
  platform::HeadlessMedia media;
  platform::Files files{"."};
  platform::Random random;
  platform::Platform platform{screen, input, clock, media, files, random};
  std::unique_ptr<Game> game = std::make_unique<Game>(platform);

  BusyFloor() {
    ScenarioTables& tables = game->state.tables;
    for (int x = 0; x < 20; ++x) {
      for (int y = 0; y < 20; ++y) {
        PlaceFeature(tables.map_cells, x, y, 0, (x * 7 + y * 3) % 39, {0, 0, 0, 0});
        PlaceFeature(tables.map_cells, x, y, 1, (x + y * 11) % 39, {0, 0, 0, 0});
        // Open corridors along x = 10 and y = 10 let the view reach depth 3.
        SetWestWall(tables.map_cells, x, y, x == 10 || y == 10 ? 0 : (x + 2 * y) % 17);
        SetSouthWall(tables.map_cells, x, y, x == 10 || y == 10 ? 0 : (3 * x + y) % 17);
        MarkVisited(tables.visited, 1, x, y);
      }
    }
    for (int y = 10; y <= 13; ++y) PlaceFeature(tables.map_cells, 10, y, 0, feature::kFloor, {0, 0, 0, 0});
    tables.party.Set(party_field::kSize, 1);
    SetMemberRecord(tables.party, 1, 0);
    tables.characters.Set(0, character_field::kStatus, status::kWell);
    tables.party.Set(party_field::kFloorFacing, FloorFacing(1, kNorth));
    tables.party.Set(party_field::kSquare, SquareCode(10, 10));
    tables.party.Set(party_field::kLight, UnlimitedLightCode(0, 3, 3));
    tables.party.Set(party_field::kTimedLight, TimedLightCode(2, 2, 999));
    tables.initial_shop_stock.Cell(0) = 4;
    FillNameTables(game->state);
    SetDefaultTerms(game->state);
  }
};

void BM_FirstPersonView(benchmark::State& run) {
  BusyFloor floor;
  for (auto _ : run) {
    floor.screen.Clear();
    MAP3D(*floor.game);
    benchmark::DoNotOptimize(floor.screen.DrawingColourAt(320, 215));
  }
}
BENCHMARK(BM_FirstPersonView)->Unit(benchmark::kMicrosecond);

// The test play's map view: every cell drawn with the true view and the full letter set.
void BM_FloorMap(benchmark::State& run) {
  BusyFloor floor;
  floor.game->control(ca::kTestPlay) = 3;
  for (auto _ : run) {
    floor.screen.Clear();
    XMAP(*floor.game);
    benchmark::DoNotOptimize(floor.screen.DrawingColourAt(100, 100));
  }
}
BENCHMARK(BM_FloorMap)->Unit(benchmark::kMicrosecond);

void BM_ViewPanel(benchmark::State& run) {
  BusyFloor floor;
  floor.game->control(ca::kMapMode) = 2;
  for (auto _ : run) {
    floor.screen.Clear();
    XMAP2(*floor.game);
    benchmark::DoNotOptimize(floor.screen.DrawingColourAt(495, 195));
  }
}
BENCHMARK(BM_ViewPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavro
