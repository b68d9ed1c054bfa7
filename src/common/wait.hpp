// The waits for a key or a left click, and the left-click handler they arm.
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

}  // namespace tavro
