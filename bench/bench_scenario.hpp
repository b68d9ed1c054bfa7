// What the benchmarks share: a fresh folder, a 30-floor test scenario written into it through
// the program's own writers, and the CPU time of the process.
#pragma once

#include <ctime>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/headless.hpp"
#include "scenario/game.hpp"
#include "test_scenario.hpp"

namespace tavro::bench {

// A folder made under `base` and removed with everything in it. The save benchmarks put it in
// memory (/dev/shm), where a file's fsync costs nothing, so they time the save's own work.
class Folder {
 public:
  explicit Folder(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    std::string pattern = (base / "tavro-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Replaces the folder's files by copies of another folder's.
  void CopyFrom(const std::filesystem::path& from) const {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry);
    std::filesystem::copy(from, path_, std::filesystem::copy_options::recursive);
  }

 private:
  std::filesystem::path path_;
};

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
