// How long the first-person view, the floor map and the view panel take to draw one picture.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/headless.hpp"
#include "scenario/game.hpp"
#include "view/view_stand_in.hpp"
#include "view/views.hpp"

namespace tavro {
namespace {

// An input that never has to wait: the map drawn here stays on screen.
class NoInput : public platform::Input {
 public:
  std::string PollKey() override { return " "; }
  void SetClickHandler(ClickHandler) override {}
  void EnableClick(bool) override {}
  bool ClickEnabled() const override { return false; }
  void IdleWhileWaiting() override {}
  void PumpEvents() override {}
};

// A floor with a wall, door, secret door or one-way edge on most edges, features on every
// square and every square visited: the busiest picture each view can have.
struct BusyFloor {
  platform::Screen screen{platform::InstalledFont()};
  NoInput input;
  platform::HeadlessClock clock;
  platform::HeadlessMedia media;
  platform::Files files{"."};
  platform::Random random;
  platform::Platform platform{screen, input, clock, media, files, random};
  std::unique_ptr<Game> game = std::make_unique<Game>(Game{platform, GameState{}});

  BusyFloor() {
    view::ViewStandInTables& tables = view::StandIn(game->state);
    for (int x = 0; x < 20; ++x) {
      for (int y = 0; y < 20; ++y) {
        tables.MapCell(x, y, 0) = static_cast<Number>((x * 7 + y * 3) % 39);
        tables.MapCell(x, y, 4) = static_cast<Number>((x + y * 11) % 39);
        // Open corridors along x = 10 and y = 10 let the view reach depth 3.
        tables.MapCell(x, y, 1) = x == 10 || y == 10 ? 0 : static_cast<Number>((x + 2 * y) % 17);
        tables.MapCell(x, y, 2) = x == 10 || y == 10 ? 0 : static_cast<Number>((3 * x + y) % 17);
        for (int layer = 0; layer < 6; ++layer) tables.Visited(x, y, layer) = 11111;
      }
    }
    tables.MapCell(10, 10, 0) = 0;
    tables.MapCell(10, 11, 0) = 0;
    tables.MapCell(10, 12, 0) = 0;
    tables.MapCell(10, 13, 0) = 0;
    tables.party[0] = 1;
    tables.party[1] = 1;
    tables.characters[0][0] = 1;
    tables.party[9] = 100;   // floor 1, facing north
    tables.party[10] = 1010;
    tables.party[11] = 33;   // a light of kind 3 and range 3
    tables.party[18] = 22999;
    tables.map_display_mode = 4;
    game->state.names.direction_names = {"北", "東", "南", "西"};
    for (std::string& term : game->state.terms) term = "語";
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
  floor.game->control(41) = 2;
  for (auto _ : run) {
    floor.screen.Clear();
    XMAP2(*floor.game);
    benchmark::DoNotOptimize(floor.screen.DrawingColourAt(495, 195));
  }
}
BENCHMARK(BM_ViewPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavro
