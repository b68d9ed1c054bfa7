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
// runs (a fresh allocation is a megabyte of new pages under the sanitizers). Instead Start
// puts back, before each input, everything a run can see: the game state, the files, the
// screen, the clock, the generator and the music log. The input service, its script used up,
// holds nothing a run can see.
class FuzzGame {
 public:
  static FuzzGame& Instance() {
    static FuzzGame instance;
    return instance;
  }

  // The game as the program starts it, on these files.
  Game& Start(platform::Files::Held files) {
    game_.state = new_state_;
    platform::Screen& screen = headless_.screen();
    screen.Clear();
    screen.SetTextColour(new_text_colour_);
    headless_.clock() = platform::HeadlessClock();
    headless_.random() = platform::Random();
    headless_.media() = platform::HeadlessMedia();
    headless_.files().HoldInMemory(std::move(files));
    return game_;
  }
  platform::Files& files() { return headless_.files(); }

 private:
  FuzzGame()
      : headless_(platform::HeadlessPlatform::Options{.shot_folder = {}}),
        game_(headless_.platform()),
        new_state_(game_.state),
        new_text_colour_(headless_.screen().TextColour()) {}

  platform::HeadlessPlatform headless_;
  Game game_;
  const GameState new_state_;
  const int new_text_colour_;
};

}  // namespace tavro::fuzz
