// How much CPU a labyrinth command takes: a whole headless run that loads the 30-floor test
// scenario, enters the labyrinth and walks 1,000 commands, less the same run without the walk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench_scenario.hpp"
#include "platform/headless.hpp"
#include "program.hpp"

namespace tavro::bench {
namespace {

constexpr int kCommands = 1000;

// Slot A, the load's wait, a new descent, play from the key help, out of the camp, stay on the
// up stairs; every later draw 0.99, so that no monster meets the walk.
constexpr const char* kEnter = "1Ax7p0n{Draws 0.99*}";

// From the up stairs one step north, a turn east, then along that row of plain squares: nine
// steps and an about-turn, over and over.
std::string Walk() {
  std::string keys = "86";
  const std::string round = "88888888866";
  for (std::size_t i = 0; keys.size() < kCommands; ++i) keys += round[i % round.size()];
  return keys;
}

// The "Go" drawn on every step taken, so the benchmark knows the walk went as planned.
constexpr const char* kStepText = "@ 297 206 1 1 13   Go  ";

struct Run {
  double seconds = 0;
  int steps = 0;
};

// One run of the program over a fresh copy of the scenario: its CPU time and its steps.
Run RunProgramOnce(const Folder& play, const std::filesystem::path& scenario, const std::string& script) {
  play.CopyFrom(scenario);
  platform::HeadlessPlatform headless({play.path(), play.path() / "shots", script, 0});
  Run result;
  headless.screen().SetTextListener([&result](const std::string& line) { result.steps += line == kStepText; });
  const double start = ProcessSeconds();
  try {
    RunProgram(headless.platform());
  } catch (const platform::HeadlessScriptEnd&) {
  }
  result.seconds = ProcessSeconds() - start;
  return result;
}

// The time reported is that of the 1,000 commands; us_per_command is it divided by 1,000.
void BM_LabyrinthWalk(benchmark::State& run) {
  const Folder scenario;
  WriteScenario(scenario.path());
  const Folder play;
  const std::string walk = Walk();
  const auto steps = static_cast<int>(std::count(walk.begin(), walk.end(), '8'));
  double total = 0;
  for (auto _ : run) {
    const Run entry = RunProgramOnce(play, scenario.path(), kEnter);
    const Run walked = RunProgramOnce(play, scenario.path(), kEnter + walk);
    if (walked.steps - entry.steps != steps) run.SkipWithError("the walk did not take its steps");
    run.SetIterationTime(walked.seconds - entry.seconds);
    total += walked.seconds - entry.seconds;
  }
  run.counters["us_per_command"] = total * 1e6 / kCommands / static_cast<double>(run.iterations());
}
BENCHMARK(BM_LabyrinthWalk)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavro::bench
