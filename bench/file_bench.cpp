// How long a 30-floor scenario takes to load and the character file to save, each beside the
// least the same bytes need: one iconv call per whole file, and a plain write.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_scenario.hpp"
#include "scenario/character_file.hpp"
#include "scenario/control_array.hpp"
#include "scenario/load_road.hpp"
#include "scenario/place.hpp"
#include "scenario/slots.hpp"

namespace tavro::bench {
namespace {

// The scenario written once for every benchmark of this file.
const std::filesystem::path& ScenarioFolder() {
  static const Folder folder;
  static const bool written = (WriteScenario(folder.path()), true);
  (void)written;
  return folder.path();
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A game on the headless platform in a folder, loaded from its scenario.
struct LoadedGame {
  explicit LoadedGame(const std::filesystem::path& folder)
      : headless(platform::HeadlessPlatform::Options{folder, folder / "shots", "", 0}),
        game(std::make_unique<Game>(headless.platform())) {}

  // The load road from the scenario file to the end of the floors, as the slot grid starts it.
  Place Load() {
    game->state.scenario_prefix = kPrefix;
    game->control(ca::kFileLayout) = slot::kCurrentLayout;
    return ReadSystemFile(*game);
  }

  platform::HeadlessPlatform headless;
  std::unique_ptr<Game> game;
};

void BM_LoadScenario(benchmark::State& run) {
  LoadedGame loaded(ScenarioFolder());
  for (auto _ : run) {
    if (loaded.Load() != Place::kEnterTownAfterLoad) run.SkipWithError("the load did not reach the town");
  }
}
BENCHMARK(BM_LoadScenario)->Unit(benchmark::kMillisecond);

// The same files, each read in one call and converted to UTF-8 in one iconv call.
void BM_IconvWholeFiles(benchmark::State& run) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(ScenarioFolder())) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  iconv_t convert = iconv_open("UTF-8", "CP932");
  std::string out;
  for (auto _ : run) {
    for (const auto& path : files) {
      std::string bytes = ReadWhole(path);
      out.resize(bytes.size() * 3);
      char* in = bytes.data();
      std::size_t in_left = bytes.size();
      char* to = out.data();
      std::size_t to_left = out.size();
      iconv(convert, nullptr, nullptr, nullptr, nullptr);
      if (iconv(convert, &in, &in_left, &to, &to_left) == static_cast<std::size_t>(-1)) {
        run.SkipWithError("iconv failed");
      }
      benchmark::DoNotOptimize(out.data());
    }
  }
  iconv_close(convert);
}
BENCHMARK(BM_IconvWholeFiles)->Unit(benchmark::kMillisecond);

// The character save of a loaded game into a folder in memory, where fsync costs nothing.
void BM_CharacterSave(benchmark::State& run) {
  Folder folder("/dev/shm");
  folder.CopyFrom(ScenarioFolder());
  LoadedGame loaded(folder.path());
  loaded.Load();
  for (auto _ : run) SaveCharacterFile(*loaded.game);
}
BENCHMARK(BM_CharacterSave)->Unit(benchmark::kMicrosecond);

// Writing the bytes of that save to a file of the same folder.
void BM_WriteCharacterBytes(benchmark::State& run) {
  Folder folder("/dev/shm");
  const std::string bytes = ReadWhole(ScenarioFolder() / (std::string(kPrefix) + "-C2.DAT"));
  const std::string path = (folder.path() / "COPY.DAT").string();
  for (auto _ : run) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      run.SkipWithError("cannot write");
    }
    ::close(fd);
  }
}
BENCHMARK(BM_WriteCharacterBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavro::bench
