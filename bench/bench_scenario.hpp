// What the benchmarks share: a fresh folder, a 30-floor test scenario written into it through
// the program's own writers, and the CPU time of the process.
#pragma once

#include <ctime>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_folder.hpp"
#include "platform/headless.hpp"
#include "scenario/game.hpp"
#include "test_scenario.hpp"

namespace tavro::bench {

inline constexpr const char* kPrefix = "A";
inline constexpr int kFloors = 30;

// Writes the test scenario of `floors` floors under kPrefix into a folder, as
// make-test-scenario does, with a fixed seed.
inline void WriteScenario(const std::filesystem::path& folder, int floors = kFloors) {
  platform::HeadlessPlatform::Options options;
  options.folder = folder;
  options.shot_folder = folder / "shots";
  platform::HeadlessPlatform headless(options);
  headless.random().Seed(1);
  auto game = std::make_unique<Game>(headless.platform());
  const test::TestScenario scenario = test::BuildTestScenario(*game, kPrefix, floors);
  test::WriteTestScenario(*game, scenario);
}

// Seconds of CPU the process has used.
inline double ProcessSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace tavro::bench
