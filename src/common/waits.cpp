// TMWAIT and WAT: the pause after a message and the wait that ends a page.
#include "common/waits.hpp"

#include <string>

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "common/wait.hpp"

namespace tavro {

namespace {

constexpr int kPromptColour = 4;
constexpr int kMessageColour = 6;
constexpr int kPromptFirstColumn = 24;
constexpr int kPromptWidth = 30;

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
  screen.Locate(kPromptFirstColumn, kMessageWaitPromptRow);
  screen.Print(std::string(kPromptWidth, ' '));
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
