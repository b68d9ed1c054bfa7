// A folder of its own under the system's temporary folder for a fuzz target's files, and a
// game on the headless platform in it with an empty key script: the first wait for a key
// ends the run (platform::HeadlessScriptEnd), so that no input can make a target wait.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "platform/headless.hpp"
#include "scenario/game.hpp"

namespace tavro::fuzz {

// Removed with what it holds when the fuzzer ends.
class OwnFolder {
 public:
  OwnFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavro-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~OwnFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  OwnFolder(const OwnFolder&) = delete;
  OwnFolder& operator=(const OwnFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& FuzzFolder() {
  static const OwnFolder folder;
  return folder.path();
}

inline void WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::ofstream(FuzzFolder() / name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A fresh platform and game for one input: nothing of an earlier input carries over.
struct FuzzGame {
  FuzzGame()
      : headless(platform::HeadlessPlatform::Options{FuzzFolder(), FuzzFolder(), "", 0}),
        game(std::make_unique<Game>(headless.platform())) {}
  platform::HeadlessPlatform headless;
  std::unique_ptr<Game> game;
};

}  // namespace tavro::fuzz
