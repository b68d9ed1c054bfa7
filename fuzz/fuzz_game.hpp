// The headless platform and the game that a fuzz target runs every input on. Its files are
// held in memory, so that a whole load runs on each input without touching the disk, and its
// key script is empty: the first wait for a key ends the run (platform::HeadlessScriptEnd)
// without a shot, so that no input can make a target wait.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/headless.hpp"
#include "scenario/game.hpp"

namespace tavro::fuzz {

inline std::string InputBytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Made once: a new screen and game state for every input would cost more than most inputs'
// runs (a fresh allocation is a megabyte of new pages under the sanitizers). Instead each
// input starts from a snapshot of everything a run can see: the game state, the files, the
// screen, the clock, the generator and the music log. The input service, its script used up,
// holds nothing a run can see.
class FuzzGame {
 public:
  struct Snapshot {
    GameState state;
    platform::Screen screen;
    platform::HeadlessClock clock;
    platform::Random random;
    platform::HeadlessMedia media;
    platform::Files::Held files;
  };

  static FuzzGame& Instance() {
    static FuzzGame instance;
    return instance;
  }

  // The game as the program starts it, on these files.
  Game& Start(platform::Files::Held files) {
    Restore(new_);
    headless_.files().HoldInMemory(std::move(files));
    return game_;
  }
  // The game as it was when the snapshot was taken, with one more file held (or one replaced).
  Game& Resume(const Snapshot& snapshot, const std::string& name, std::string bytes) {
    Restore(snapshot);
    platform::Files::Held files = snapshot.files;
    files.insert_or_assign(name, std::move(bytes));
    headless_.files().HoldInMemory(std::move(files));
    return game_;
  }
  Snapshot Take() {
    return {game_.state,          headless_.screen(), headless_.clock(),
            headless_.random(),   headless_.media(),  headless_.files().HeldFiles()};
  }
  platform::Files& files() { return headless_.files(); }

 private:
  FuzzGame()
      : headless_(platform::HeadlessPlatform::Options{.shot_folder = {}}),
        game_(headless_.platform()),
        new_(TakeHoldingNoFiles()) {}

  Snapshot TakeHoldingNoFiles() {
    headless_.files().HoldInMemory();
    return Take();
  }

  // Everything but the files, which each caller hands over as it needs them.
  void Restore(const Snapshot& snapshot) {
    game_.state = snapshot.state;
    headless_.screen() = snapshot.screen;
    headless_.clock() = snapshot.clock;
    headless_.random() = snapshot.random;
    headless_.media() = snapshot.media;
  }

  platform::HeadlessPlatform headless_;
  Game game_;
  const Snapshot new_;
};

}  // namespace tavro::fuzz
