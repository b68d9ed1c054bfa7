// How long a 30-floor scenario takes to load and the character file to save, each beside the
// least the same bytes need: one iconv call per whole file, and a plain write.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_scenario.hpp"
#include "data_files/character_file.hpp"
#include "places/floor_loading.hpp"
#include "places/load_road.hpp"
#include "places/place.hpp"
#include "places/slots.hpp"
#include "scenario/control_array.hpp"

namespace tavro::bench {
namespace {

// The scenario written once for every benchmark of this file.
const std::filesystem::path& ScenarioFolder() {
  static const Folder folder;
  static const bool written = (WriteScenario(folder.path()), true);
  (void)written;
  return folder.path();
}

// A file's bytes in one read call.
std::string ReadWhole(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) throw std::runtime_error("cannot read " + path.string());
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  const ssize_t got = ::read(fd, bytes.data(), bytes.size());
  ::close(fd);
  if (got != info.st_size) throw std::runtime_error("cannot read " + path.string());
  return bytes;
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

// The floor files alone, as the end of the load reads them.
void BM_LoadFloors(benchmark::State& run) {
  LoadedGame loaded(ScenarioFolder());
  loaded.Load();
  for (auto _ : run) {
    if (LoadFloorFiles(*loaded.game) != Place::kEnterTownAfterLoad) run.SkipWithError("the floors did not load");
  }
}
BENCHMARK(BM_LoadFloors)->Unit(benchmark::kMillisecond);

// The files whose names end so, each read in one call and converted to UTF-8 in one iconv
// call; with `read` false the bytes are read beforehand and only the conversion is timed.
void IconvWholeFiles(benchmark::State& run, const std::string& ending, bool read) {
  std::vector<std::filesystem::path> files;
  std::vector<std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(ScenarioFolder())) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.ends_with(ending)) {
      files.push_back(entry.path());
      contents.push_back(ReadWhole(entry.path()));
    }
  }
  iconv_t convert = iconv_open("UTF-8", "CP932");
  std::string out;
  for (auto _ : run) {
    for (std::size_t f = 0; f < files.size(); ++f) {
      std::string bytes = read ? ReadWhole(files[f]) : contents[f];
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
BENCHMARK_CAPTURE(IconvWholeFiles, scenario, std::string(".DAT"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IconvWholeFiles, scenario_in_memory, std::string(".DAT"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IconvWholeFiles, floors, std::string("F2.DAT"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IconvWholeFiles, floors_in_memory, std::string("F2.DAT"), false)->Unit(benchmark::kMillisecond);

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

// The platform's safe write of that save's text (converted back to cp932, a temporary
// file, fsync, rename): what the save spends outside the building of its bytes.
void BM_WriteCharacterText(benchmark::State& run) {
  Folder folder("/dev/shm");
  const platform::Files files(folder.path());
  const std::string text =
      platform::Files(ScenarioFolder()).ReadText(std::string(kPrefix) + "-C2.DAT");
  for (auto _ : run) files.WriteText("COPY.DAT", text);
}
BENCHMARK(BM_WriteCharacterText)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavro::bench
