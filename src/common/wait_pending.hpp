// The key-or-click wait, until the shared one is in the build.
#pragma once

#if __has_include("scenario/wait.hpp")
#include "scenario/wait.hpp"
#else
#include <string>

namespace tavro {

struct Game;

struct WaitOutcome {
  bool click = false;
  std::string key;
};

enum class WaitFor { kKeyOrClick, kClickOnly };

// Clears the click flag, enables the click event and polls every 10 ms until a key comes or
// the flag turns 1. A key disables the event; a click beats a key of the same poll. With
// kClickOnly keys are dropped and the event stays enabled until a click.
WaitOutcome WaitKeyOrClick(Game& game, WaitFor what = WaitFor::kKeyOrClick);

}  // namespace tavro
#endif
