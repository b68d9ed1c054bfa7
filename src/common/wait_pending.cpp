// The key-or-click wait, until the shared one is in the build.
#include "common/wait_pending.hpp"

#if !__has_include("scenario/wait.hpp")

#include "common/elements_pending.hpp"
#include "scenario/game.hpp"

namespace tavro {

WaitOutcome WaitKeyOrClick(Game& game, WaitFor what) {
  auto& input = game.input();
  game.control(ca::kClickFlag) = ca::kClickArmed;
  input.EnableClick(true);
  for (;;) {
    std::string key = input.PollKey();
    if (what == WaitFor::kClickOnly) key.clear();
    if (game.control(ca::kClickFlag) == ca::kClickArrived) return {true, {}};
    if (!key.empty()) {
      input.EnableClick(false);
      return {false, key};
    }
    input.IdleWhileWaiting();
  }
}

}  // namespace tavro
#endif
