// How long the generators take: one random floor, and a whole 30-floor build with its files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_folder.hpp"
#include "generator/mapm.hpp"
#include "generator/rpgmake.hpp"
#include "platform/headless.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/game.hpp"

namespace tavro {
namespace {

// One folder for the whole run, removed at its end.
const std::filesystem::path& BenchFolder() {
  static const bench::Folder folder;
  return folder.path();
}

// One MAPM floor of a 30-floor scenario, the middle floor (up and down stairs).
void BM_RandomFloor(benchmark::State& state) {
  platform::HeadlessPlatform headless(platform::HeadlessPlatform::Options{BenchFolder(), BenchFolder(), "", 0});
  auto game = std::make_unique<Game>(headless.platform());
  game->state.tables.settings.Cell(28) = 30;
  game->state.editor[ep::kArgument] = 15;
  for (auto _ : state) {
    MAPM(*game);
    benchmark::DoNotOptimize(game->state.tables.map_cells);
  }
}
BENCHMARK(BM_RandomFloor)->Unit(benchmark::kMicrosecond);

// The party-of-six build of 30 floors at difficulty 9, its screens answered by keys, with
// its scenario file, character file and 30 floor files written.
void BM_BuildThirtyFloors(benchmark::State& state) {
  const std::filesystem::path folder = BenchFolder();
  std::uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto headless = std::make_unique<platform::HeadlessPlatform>(
        platform::HeadlessPlatform::Options{folder, folder, "U9", 0});
    auto game = std::make_unique<Game>(headless->platform());
    FillBuiltInTables(*game);
    game->random().Seed(seed++);
    game->state.scenario_prefix = "Z";
    game->control(ca::kMenuChoice) = 7;
    state.ResumeTiming();
    RPGMAKE(*game);
    benchmark::DoNotOptimize(game->state.tables.map_cells);
  }
}
BENCHMARK(BM_BuildThirtyFloors)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavro
