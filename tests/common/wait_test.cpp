// The waits for a key or a click, and the blinking prompt in virtual time.
#include <gtest/gtest.h>

#include "../scenario/headless_game.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/control_array.hpp"
#include "common/wait.hpp"

namespace tavro {
namespace {

using testing::HeadlessGame;

TEST(WaitKeyOrClick, AKeyEndsTheWaitAndDisablesTheClick) {
  HeadlessGame run("{Wait 3}k");
  run.game->control(ca::kClickFlag) = 1;  // left over from an earlier click
  const WaitOutcome outcome = WaitKeyOrClick(*run.game);
  EXPECT_FALSE(outcome.click);
  EXPECT_EQ(outcome.key, "k");
  EXPECT_EQ(run.state().main.key_string, "k");
  EXPECT_EQ(run.game->control(ca::kClickFlag), 0);
  EXPECT_FALSE(run.headless.input().ClickEnabled());
}

TEST(WaitKeyOrClick, AClickStoresItsPosition) {
  HeadlessGame run("{Click 321 123}");
  const WaitOutcome outcome = WaitKeyOrClick(*run.game);
  EXPECT_TRUE(outcome.click);
  EXPECT_EQ(run.game->control(ca::kClickFlag), 1);
  EXPECT_EQ(run.game->control(ca::kClickX), 321);
  EXPECT_EQ(run.game->control(ca::kClickY), 123);
  EXPECT_FALSE(run.headless.input().ClickEnabled());
}

TEST(WaitKeyOrClick, ClickOnlyDropsKeys) {
  HeadlessGame run("k{Enter}{Click 7 8}");
  const WaitOutcome outcome = WaitKeyOrClick(*run.game, WaitFor::kClickOnly);
  EXPECT_TRUE(outcome.click);
  EXPECT_EQ(run.game->control(ca::kClickX), 7);
}

// Records every non-blank grid write with the virtual time it was made at.
std::vector<std::string> PromptWrites(HeadlessGame& run) {
  auto writes = std::make_shared<std::vector<std::string>>();
  run.screen().SetTextListener([writes, &run](const std::string& line) {
    // "row column colour text": keep the writes whose text is not all blanks.
    std::size_t text = 0;
    for (int field = 0; field < 3; ++field) text = line.find(' ', text) + 1;
    if (line.find_first_not_of(' ', text) != std::string::npos) {
      writes->push_back(std::to_string(run.headless.clock().Now()) + ": " + line);
    }
  });
  run.game->control(ca::kClickFlag) = 0;
  WaitClickOrKeyAtRow(*run.game);
  return *writes;
}

TEST(WaitClickOrKeyAtRow, PromptsAlternateAboutEveryHalfSecond) {
  HeadlessGame run("{Wait 160}x");
  FillBuiltInTables(*run.game);
  run.state().main.wait_prompt_row = 15;
  run.screen().SetTextColour(4);
  const std::vector<std::string> expected = {
      "1: 15 31 4 Click Left Button", "51: 15 32 4 Hit Any Key",
      "102: 15 31 4 Click Left Button", "152: 15 32 4 Hit Any Key"};
  std::vector<std::string> writes = PromptWrites(run);
  for (auto& w : writes) w.erase(w.find_last_not_of(' ') + 1);
  EXPECT_EQ(writes, expected);
  EXPECT_EQ(run.state().main.key_string, "x");
  EXPECT_EQ(run.screen().GridRow(15), std::string(32, ' ') + "Hit Any Key");
}

TEST(WaitClickOrKeyAtRow, CounterGoesOnFromTheLastWait) {
  HeadlessGame run("{Wait 20}{Click 1 1}");
  FillBuiltInTables(*run.game);
  run.headless.input().EnableClick(true);
  run.state().main.wait_prompt_row = 22;
  run.state().main.prompt_blink_counter = 40;
  const std::vector<std::string> writes = PromptWrites(run);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].substr(0, 13), "11: 22 32 7 H");
  EXPECT_EQ(run.game->control(ca::kClickFlag), 1);
  // The routine itself leaves the click event as the platform left it.
  EXPECT_FALSE(run.headless.input().ClickEnabled());
}

}  // namespace
}  // namespace tavro
