// The waits for a key or a left click, the left-click handler they arm, TMWAIT and WAT.
#include "common/wait.hpp"

#include <algorithm>
#include <string>

#include "platform/cp932.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kPromptClearColumn = 24;
constexpr int kPromptClearWidth = 30;
constexpr int kPromptCentreColumn = 39;
constexpr int kBlinkPeriod = 100;

bool ClickArrived(Game& game) { return game.control(ca::kClickFlag) == ca::kClickArrived; }

enum class BlinkPrompt { kNone, kFirst, kSecond };

// One hundredth of the blink: the counter runs to the period and starts again from 0; the
// first term comes up at 1, the second half a period later.
BlinkPrompt CountBlinkPass(Number& counter) {
  counter += 1;
  if (counter > kBlinkPeriod) counter = 0;
  if (counter == 1) return BlinkPrompt::kFirst;
  if (counter == kBlinkPeriod / 2 + 1) return BlinkPrompt::kSecond;
  return BlinkPrompt::kNone;
}

// The wait sleeps no longer than the passes until the prompt changes: at most a period and
// the pass that starts it again.
int PassesToNextPrompt(Number counter) {
  int passes = 1;
  while (CountBlinkPass(counter) == BlinkPrompt::kNone && passes <= kBlinkPeriod) ++passes;
  return passes;
}

// Only columns 24-53 are blanked: a prompt term longer than 30 bytes leaves its outer
// characters behind when the other one replaces it, as the game always did.
void ShowPrompt(Game& game, std::string_view text) {
  auto& screen = game.screen();
  const int row = game.state.main.wait_prompt_row;
  screen.Locate(kPromptClearColumn, row);
  screen.Print(std::string(kPromptClearWidth, ' '));
  screen.Locate(std::max(0, kPromptCentreColumn - platform::Cp932Length(text) / 2), row);
  screen.Print(text);
}

}  // namespace

WaitOutcome WaitKeyOrClick(Game& game, WaitFor what) {
  auto& input = game.input();
  if (what == WaitFor::kKeyOnly) {
    for (;;) {
      game.state.main.key_string = input.PollKey();
      if (!game.state.main.key_string.empty()) return {false, game.state.main.key_string};
      input.IdleWhileWaiting(platform::kNoTimeLimit);
    }
  }
  game.control(ca::kClickFlag) = ca::kClickArmed;
  input.EnableClick(true);
  for (;;) {
    std::string key = input.PollKey();
    // A wait for a click only reads keys to drop them.
    if (what == WaitFor::kClickOnly) key.clear();
    game.state.main.key_string = key;
    // The click is tested first: a key that came in the same poll is dropped.
    if (ClickArrived(game)) return {true, {}};
    if (!key.empty()) {
      input.EnableClick(false);
      return {false, key};
    }
    input.IdleWhileWaiting(platform::kNoTimeLimit);
  }
}

int KeyValue(const std::string& key) {
  return key.size() == 1 && key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : 0;
}

void HandleLeftClick(Game& game, int x, int y) {
  game.control(ca::kClickX) = static_cast<Number>(x);
  game.control(ca::kClickY) = static_cast<Number>(y);
  game.control(ca::kClickFlag) = ca::kClickArrived;
}

void InstallLeftClickHandler(Game& game) {
  game.input().SetClickHandler([&game](int x, int y) { HandleLeftClick(game, x, y); });
}

void WaitClickOrKeyAtRow(Game& game) {
  WaitClickOrKeyAtRow(game, game.state.terms[term::kClickPrompt], game.state.terms[term::kKeyPrompt]);
}

void WaitClickOrKeyAtRow(Game& game, std::string_view first, std::string_view second) {
  auto& input = game.input();
  auto& main = game.state.main;
  for (;;) {
    main.key_string = input.PollKey();
    if (!main.key_string.empty() || ClickArrived(game)) return;
    // The counter is shared with the picture square's prompt and is not reset here, so
    // the first prompt may come up to half a second late, and may be either term.
    const int passed = input.IdleWhileWaiting(PassesToNextPrompt(main.prompt_blink_counter));
    for (int pass = 0; pass < passed; ++pass) {
      switch (CountBlinkPass(main.prompt_blink_counter)) {
        case BlinkPrompt::kFirst:
          ShowPrompt(game, first);
          break;
        case BlinkPrompt::kSecond:
          ShowPrompt(game, second);
          break;
        case BlinkPrompt::kNone:
          break;
      }
    }
  }
}

void WaitAtPromptRow(Game& game, int row, int text_colour) {
  game.control(ca::kClickFlag) = ca::kClickArmed;
  game.screen().SetTextColour(text_colour);
  game.input().EnableClick(true);
  game.state.main.wait_prompt_row = row;
  WaitClickOrKeyAtRow(game);
  if (!ClickArrived(game)) game.input().EnableClick(false);
}

namespace {

constexpr int kPromptColour = 4;
constexpr int kMessageColour = 6;

// Waits for a key or a click under the blinking prompt. These waits count their own blink from
// 0 and drop their key, so the main program's prompt counter, prompt row and last key are put
// back as they were.
void WaitUnderBlinkingPrompt(Game& game, int row, std::string_view first, std::string_view second) {
  auto& main = game.state.main;
  const std::string key_string = main.key_string;
  const Number blink_counter = main.prompt_blink_counter;
  const int prompt_row = main.wait_prompt_row;

  main.prompt_blink_counter = 0;
  main.wait_prompt_row = row;
  game.control(ca::kClickFlag) = ca::kClickArmed;
  game.input().EnableClick(true);
  WaitClickOrKeyAtRow(game, first, second);
  // After a click the handler has switched the event off already.
  if (game.control(ca::kClickFlag) == ca::kClickArmed) game.input().EnableClick(false);

  main.key_string = key_string;
  main.prompt_blink_counter = blink_counter;
  main.wait_prompt_row = prompt_row;
}

}  // namespace

void TMWAIT(Game& game) {
  const Number time = game.control(ca::kMessageWait);
  if (time == 0) return;
  if (time != kMessageWaitForInput) {
    const int ticks = static_cast<int>(Int(Divide(time, 20)));
    if (ticks > 0) game.clock().Sleep(ticks);
    return;
  }
  auto& screen = game.screen();
  screen.SetTextColour(kPromptColour);
  const auto& terms = game.state.terms;
  WaitUnderBlinkingPrompt(game, kMessageWaitPromptRow, terms[term::kClickPrompt],
                          terms[term::kKeyPrompt]);
  screen.Locate(kPromptClearColumn, kMessageWaitPromptRow);
  screen.Print(std::string(kPromptClearWidth, ' '));
  screen.SetTextColour(kMessageColour);
}

void WAT(Game& game) {
  game.screen().SetTextColour(kPromptColour);
  const auto& terms = game.state.terms;
  WaitUnderBlinkingPrompt(game, kPageWaitPromptRow, terms[term::kClickPrompt],
                          terms[term::kKeyPrompt]);
}

void WaitWithBlinkingTexts(Game& game, int row, std::string_view first, std::string_view second) {
  game.screen().SetTextColour(kPromptColour);
  WaitUnderBlinkingPrompt(game, row, first, second);
}

}  // namespace tavro
