// What every procedure works on: the platform services and the program-wide state.
#pragma once

#include "platform/platform.hpp"
#include "scenario/state.hpp"

namespace tavro {

struct Game {
  explicit Game(platform::Platform& p) : platform(p) {}

  platform::Platform& platform;
  GameState state;

  platform::Screen& screen() { return platform.screen; }
  platform::Input& input() { return platform.input; }
  platform::Clock& clock() { return platform.clock; }
  platform::Media& media() { return platform.media; }
  platform::Files& files() { return platform.files; }
  platform::Random& random() { return platform.random; }
  Number& control(int element) { return state.control.at(static_cast<std::size_t>(element)); }
};

}  // namespace tavro
