// TMWAIT and WAT: the pause after a message and the wait that ends a page.
#pragma once

#include <string_view>

namespace tavro {

struct Game;

// The prompt rows of the two waits.
inline constexpr int kMessageWaitPromptRow = 15;
inline constexpr int kPageWaitPromptRow = 23;
// The message time (ControlArray element 22) that waits for a key or a click.
inline constexpr int kMessageWaitForInput = 10000;

// The pause after a message, by the player's message time: none at 0, a key or a click with
// the prompt blinking on row 15 at 10000, otherwise INT(time / 20) ticks of sleep.
void TMWAIT(Game& game);

// Waits for a key or a click while the prompt blinks on row 23; the prompt stays.
void WAT(Game& game);

// WAT's wait with two fixed texts blinking on a row in place of the prompt terms.
void WaitWithBlinkingTexts(Game& game, int row, std::string_view first, std::string_view second);

}  // namespace tavro
