// The waits for a key or a left click, the left-click handler they arm, and the two waits
// built on them: TMWAIT, the pause after a message, and WAT, the wait that ends a page.
#pragma once

#include <string>
#include <string_view>

namespace tavro {

struct Game;

// What ended a wait: a left click, whose position is in ControlArray elements 34 and 35,
// or a key, which is also in KeyString.
struct WaitOutcome {
  bool click = false;
  std::string key;
};

// Which inputs end a wait.
enum class WaitFor { kKeyOrClick, kClickOnly, kKeyOnly };

// The one wait of every screen that takes a key or a click: clears the click flag, enables
// the click event and polls every 10 ms until a key comes or the flag turns 1. A key
// disables the event; a key and a click in the same poll give the click, the key is lost.
// With kClickOnly keys are dropped and the event stays enabled until a click. With kKeyOnly
// the click event is left as it is (switched off by the key that went before) and the wait
// ends at the next key.
WaitOutcome WaitKeyOrClick(Game& game, WaitFor what = WaitFor::kKeyOrClick);

// The left-button handler, installed at start-up and at every restart: the platform has
// disabled the event already; stores the position and raises the click flag.
void HandleLeftClick(Game& game, int x, int y);

// VAL of a key read by a wait: its digit's value, 0 for any other key.
int KeyValue(const std::string& key);
void InstallLeftClickHandler(Game& game);

// Waits for a key (into KeyString) or a click while the two prompt terms blink, centred on the
// text row in WaitPromptRow, in the text colour in force. The caller arms the click flag
// and the event before, and disables the event after when the flag is still 0.
void WaitClickOrKeyAtRow(Game& game);
// The same wait with two fixed texts blinking in place of the prompt terms.
void WaitClickOrKeyAtRow(Game& game, std::string_view first, std::string_view second);
// The wait after a message: arms the click, sets the text colour and WaitPromptRow, waits with
// WaitClickOrKeyAtRow and disables the click event when a key ended the wait.
void WaitAtPromptRow(Game& game, int row, int text_colour);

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
