// Until the start-up's waits reach this branch: the left-click handler and the prompt wait.
#include "common/startup_stand_in.hpp"

#if !__has_include("scenario/wait.hpp")
#include <algorithm>
#include <string>

#include "platform/cp932.hpp"
#include "scenario/game.hpp"

namespace tavro {

// The coordinates are stored before the flag is set, so a wait that sees the flag arrived finds
// the click's position already in place.
void HandleLeftClick(Game& game, int x, int y) {
  game.control(ca::kClickX) = static_cast<Number>(x);
  game.control(ca::kClickY) = static_cast<Number>(y);
  game.control(ca::kClickFlag) = ca::kClickArrived;
}

void InstallLeftClickHandler(Game& game) {
  // The handler holds game by reference, so game must outlive the input's use of the handler.
  game.input().SetClickHandler([&game](int x, int y) { HandleLeftClick(game, x, y); });
}

// Returns on a polled key (kept in key_string) or on an arrived click. Meanwhile the counter wraps
// past 100 to 0, showing term 91 at 1 and term 92 at 51. Each term is centred at column 39 less
// half its cp932 length, after columns 24-53 are blanked.
void WaitClickOrKeyAtRow(Game& game) {
  auto& input = game.input();
  auto& screen = game.screen();
  auto& main = game.state.main;
  for (;;) {
    main.key_string = input.PollKey();
    if (!main.key_string.empty() || game.control(ca::kClickFlag) == ca::kClickArrived) return;
    main.prompt_blink_counter += 1;
    input.IdleWhileWaiting();
    if (main.prompt_blink_counter > 100) main.prompt_blink_counter = 0;
    int term = 0;
    if (main.prompt_blink_counter == 1) term = 91;
    if (main.prompt_blink_counter == 51) term = 92;
    if (term == 0) continue;
    const std::string& text = game.state.terms[static_cast<std::size_t>(term)];
    screen.Locate(24, main.wait_prompt_row);
    screen.Print(std::string(30, ' '));
    screen.Locate(std::max(0, 39 - platform::Cp932Length(text) / 2), main.wait_prompt_row);
    screen.Print(text);
  }
}

}  // namespace tavro
#endif
