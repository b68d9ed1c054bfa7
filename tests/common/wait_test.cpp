// The waits for a key or a click, TMWAIT and WAT under scripted keys and clicks, with the
// blinking prompt in virtual time.
#include "common/wait.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "../platform/keys_at_poll_input.hpp"
#include "../scenario/headless_game.hpp"
#include "common_fixture.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/control_array.hpp"

namespace tavro {
namespace {

using testing::HeadlessGame;

// The script waits 3 hundredths, then types k. The key ends the wait, goes into the key text, sets
// the click flag left from before back to 0, and leaves the click event off.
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

// A click at 321, 123 sets the click flag to 1 and puts its x and y in the control array.
TEST(WaitKeyOrClick, AClickStoresItsPosition) {
  HeadlessGame run("{Click 321 123}");
  const WaitOutcome outcome = WaitKeyOrClick(*run.game);
  EXPECT_TRUE(outcome.click);
  EXPECT_EQ(run.game->control(ca::kClickFlag), 1);
  EXPECT_EQ(run.game->control(ca::kClickX), 321);
  EXPECT_EQ(run.game->control(ca::kClickY), 123);
  EXPECT_FALSE(run.headless.input().ClickEnabled());
}

// With clicks only, the k and Enter that come first are passed over, and the wait goes on to the
// click at 7, 8.
TEST(WaitKeyOrClick, ClickOnlyDropsKeys) {
  HeadlessGame run("k{Enter}{Click 7 8}");
  const WaitOutcome outcome = WaitKeyOrClick(*run.game, WaitFor::kClickOnly);
  EXPECT_TRUE(outcome.click);
  EXPECT_EQ(run.game->control(ca::kClickX), 7);
}

// Records every non-blank grid write with the virtual time it was made at.
std::vector<std::string> PromptWrites(HeadlessGame& run) {
  // The vector is shared with the listener, so it lives as long as either the listener or this
  // function holds it.
  auto writes = std::make_shared<std::vector<std::string>>();
  run.screen().SetTextListener([writes, &run](const std::string& line) {
    // "row column colour text": keep the writes whose text is not all blanks.
    std::size_t text = 0;
    // Moves past the first three fields. In "15 31 4 Click", the blanks at 2, 5 and 7 leave `text`
    // at 8, on the C.
    for (int field = 0; field < 3; ++field) text = line.find(' ', text) + 1;
    if (line.find_first_not_of(' ', text) != std::string::npos) {
      writes->push_back(std::to_string(run.headless.clock().Now()) + ": " + line);
    }
  });
  // Cleared so that a 1 after the wait comes from a click taken during it.
  run.game->control(ca::kClickFlag) = 0;
  WaitClickOrKeyAtRow(*run.game);
  return *writes;
}

// The script waits 160 hundredths, then types x. The two prompts take turns at 1, 51, 102 and 152
// (gaps of 50, 51 and 50): "Click Left Button" at column 31, "Hit Any Key" at column 32.
TEST(WaitClickOrKeyAtRow, PromptsAlternateAboutEveryHalfSecond) {
  HeadlessGame run("{Wait 160}x");
  // Fills the built-in tables, which hold the prompt texts.
  FillBuiltInTables(*run.game);
  run.state().main.wait_prompt_row = 15;
  run.screen().SetTextColour(4);
  const std::vector<std::string> expected = {
      "1: 15 31 4 Click Left Button", "51: 15 32 4 Hit Any Key",
      "102: 15 31 4 Click Left Button", "152: 15 32 4 Hit Any Key"};
  std::vector<std::string> writes = PromptWrites(run);
  // The lines of the writes are padded with blanks, so each is cut after its last non-blank before
  // the compare.
  for (auto& w : writes) w.erase(w.find_last_not_of(' ') + 1);
  EXPECT_EQ(writes, expected);
  EXPECT_EQ(run.state().main.key_string, "x");
  // The key does not clear the row: the last prompt stays.
  EXPECT_EQ(run.screen().GridRow(15), std::string(32, ' ') + "Hit Any Key");
}

TEST(WaitClickOrKeyAtRow, CounterGoesOnFromTheLastWait) {
  HeadlessGame run("{Wait 20}{Click 1 1}");
  FillBuiltInTables(*run.game);
  // The click reaches the game only with the event on. The wait does not turn the event on itself.
  run.headless.input().EnableClick(true);
  run.state().main.wait_prompt_row = 22;
  // From a count of 40, the change to "Hit Any Key" comes 11 hundredths in, where a fresh count
  // reaches it at 51. The click at 20 ends the wait before the next change.
  run.state().main.prompt_blink_counter = 40;
  const std::vector<std::string> writes = PromptWrites(run);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].substr(0, 13), "11: 22 32 7 H");
  EXPECT_EQ(run.game->control(ca::kClickFlag), 1);
  // The routine itself leaves the click event as the platform left it.
  EXPECT_FALSE(run.headless.input().ClickEnabled());
}

using test::CommonGame;

// Every non-blank grid write, as "time: row column colour text" (trailing blanks cut).
std::shared_ptr<std::vector<std::string>> RecordWrites(CommonGame& run) {
  // Unlike PromptWrites, this only sets up the listener and hands back the shared vector. The
  // caller runs the wait and then reads the vector.
  auto writes = std::make_shared<std::vector<std::string>>();
  run.screen().SetTextListener([writes, &run](const std::string& line) {
    std::size_t text = 0;
    for (int field = 0; field < 3; ++field) text = line.find(' ', text) + 1;
    // Writes of blanks only, such as a cleared prompt area, are not kept.
    if (line.find_first_not_of(' ', text) == std::string::npos) return;
    std::string entry = std::to_string(run.headless.clock().Now()) + ": " + line;
    entry.erase(entry.find_last_not_of(' ') + 1);
    writes->push_back(entry);
  });
  return writes;
}

// A message time and the hundredths a pause of that length must sleep.
struct TimedPause {
  int message_time;
  int ticks;
};

// A pause sleeps message time / 20 hundredths, rounded down: 777 gives 38, 19 gives 0. A negative
// time such as -40 gives 0. Nothing is written, and the click flag, the click event and the colour
// keep what was set.
TEST(TMWAIT, TimedPausesSleepATwentiethOfTheTimeAndTouchNothingElse) {
  const std::vector<TimedPause> cases = {{0, 0},   {1, 0},      {19, 0},   {20, 1},
                                         {100, 5}, {9900, 495}, {777, 38}, {-40, 0}};
  for (const TimedPause& c : cases) {
    CommonGame run;
    run.control(ca::kMessageWait) = static_cast<Number>(c.message_time);
    run.control(ca::kClickFlag) = 1;
    run.headless.input().EnableClick(true);
    run.screen().SetTextColour(2);
    auto writes = RecordWrites(run);
    TMWAIT(*run.game);
    EXPECT_EQ(run.headless.clock().Now(), c.ticks) << "message time " << c.message_time;
    EXPECT_TRUE(writes->empty());
    EXPECT_EQ(run.control(ca::kClickFlag), 1);
    EXPECT_TRUE(run.headless.input().ClickEnabled());
    EXPECT_EQ(run.screen().TextColour(), 2);
  }
}

// The prompts have the same timing as the main program's wait, but on row 15. This wait then
// clears the row, sets colour 6, clears the click flag and turns the click event off.
TEST(TMWAIT, PromptsAlternateOnRow15UntilAKey) {
  CommonGame run("{Wait 160}x");
  run.control(ca::kMessageWait) = kMessageWaitForInput;
  auto writes = RecordWrites(run);
  TMWAIT(*run.game);
  const std::vector<std::string> expected = {
      "1: 15 31 4 Click Left Button", "51: 15 32 4 Hit Any Key", "102: 15 31 4 Click Left Button",
      "152: 15 32 4 Hit Any Key"};
  EXPECT_EQ(*writes, expected);
  EXPECT_EQ(run.screen().GridRow(15), "");
  EXPECT_EQ(run.screen().TextColour(), 6);
  EXPECT_EQ(run.control(ca::kClickFlag), 0);
  EXPECT_FALSE(run.headless.input().ClickEnabled());
}

// Though the main program's count is at 40, the first write at 1 is "Click Left Button", as from a
// count of 0. The x does not go into the main key text, and the count and row stay as set.
TEST(TMWAIT, CountsItsOwnBlinkAndLeavesTheMainProgramsPromptStateAlone) {
  CommonGame run("{Wait 2}x");
  run.control(ca::kMessageWait) = kMessageWaitForInput;
  auto& main = run.state().main;
  main.key_string = "7";
  main.prompt_blink_counter = 40;
  main.wait_prompt_row = 12;
  auto writes = RecordWrites(run);
  TMWAIT(*run.game);
  ASSERT_EQ(writes->size(), 1u);
  EXPECT_EQ(writes->front(), "1: 15 31 4 Click Left Button");
  EXPECT_EQ(main.key_string, "7");
  EXPECT_EQ(main.prompt_blink_counter, 40);
  EXPECT_EQ(main.wait_prompt_row, 12);
}

// "{Line ab}" types a, b and Enter, and each wait takes one key.
TEST(TMWAIT, AKeyTypedAheadEndsTheNextWaitAtItsFirstPoll) {
  CommonGame run("{Line ab}");
  run.control(ca::kMessageWait) = kMessageWaitForInput;
  TMWAIT(*run.game);  // takes "a"; "b" and Enter stay in the buffer
  // A row of 40 # from column 20 to 59 shows which columns the next wait blanks, though it never
  // shows a prompt.
  run.screen().Clear();
  run.screen().Locate(20, 15);
  run.screen().Print(std::string(40, '#'));
  const auto before = run.headless.clock().Now();
  auto writes = RecordWrites(run);
  TMWAIT(*run.game);  // takes "b" at once
  EXPECT_EQ(run.headless.clock().Now(), before);
  EXPECT_TRUE(writes->empty());
  // Only the prompt area, columns 24-53, is blanked.
  EXPECT_EQ(run.screen().GridRow(15),
            std::string(20, ' ') + "####" + std::string(30, ' ') + "######");
  EXPECT_EQ(run.screen().TextColour(), 6);
  EXPECT_FALSE(run.headless.input().ClickEnabled());
  EXPECT_EQ(run.control(ca::kClickFlag), 0);
}

// The click at 70 comes after the second prompt. It ends the wait with its position and leaves row
// 15 cleared.
TEST(TMWAIT, AClickEndsTheWaitWithItsPosition) {
  CommonGame run("{Wait 70}{Click 321 123}");
  run.control(ca::kMessageWait) = kMessageWaitForInput;
  TMWAIT(*run.game);
  EXPECT_EQ(run.control(ca::kClickFlag), 1);
  EXPECT_EQ(run.control(ca::kClickX), 321);
  EXPECT_EQ(run.control(ca::kClickY), 123);
  EXPECT_FALSE(run.headless.input().ClickEnabled());
  EXPECT_EQ(run.screen().GridRow(15), "");
  EXPECT_EQ(run.screen().TextColour(), 6);
}

// Input whose next pass delivers a key and a click together, as a real poll can see them.
class SameTickInput : public platform::Input {
 public:
  // Keys come only from the queue that each idle pass fills.
  std::string PollKey() override {
    if (keys_.empty()) return {};
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
  }
  void SetClickHandler(ClickHandler handler) override { handler_ = std::move(handler); }
  void EnableClick(bool enabled) override { enabled_ = enabled; }
  bool ClickEnabled() const override { return enabled_; }
  // Each pass queues a k and, if the click event is on, turns it off and clicks at 40, 50, so one
  // poll brings both. It reports 1 hundredth slept.
  int IdleWhileWaiting(int /*hundredths*/) override {
    ++passes;
    keys_.push_back("k");
    if (enabled_) {
      enabled_ = false;
      handler_(40, 50);
    }
    return 1;
  }
  void PumpEvents() override {}

  int passes = 0;

 private:
  std::deque<std::string> keys_;
  ClickHandler handler_;
  bool enabled_ = false;
};

// Each wait ends after a single pass. It takes the k from the queue and also keeps the click with
// its position.
TEST(WaitsTakeAKeyAndAClickOfTheSamePoll, BothAreConsumedAndTheClickCounts) {
  for (const bool page_wait : {false, true}) {
    CommonGame run;
    SameTickInput input;
    platform::Platform platform = platform::testing::WithInput(run.headless, input);
    auto game = std::make_unique<Game>(platform);
    // Gives the input the game's handler, which writes a click's flag and position into the
    // control array.
    InstallLeftClickHandler(*game);
    game->control(ca::kMessageWait) = kMessageWaitForInput;
    if (page_wait) {
      WAT(*game);
    } else {
      TMWAIT(*game);
    }
    EXPECT_EQ(input.passes, 1);
    EXPECT_EQ(input.PollKey(), "");  // the key was taken
    EXPECT_EQ(game->control(ca::kClickFlag), 1);
    EXPECT_EQ(game->control(ca::kClickX), 40);
    EXPECT_EQ(game->control(ca::kClickY), 50);
    EXPECT_FALSE(input.ClickEnabled());
  }
}

// Every wait looks at what its poll took before it sleeps: a key that is already there when
// the wait starts ends it with no sleep between.
TEST(WaitsForAKey, EndOnAKeyTakenByThePollWithoutSleepingFirst) {
  // The lambdas capture nothing, so each turns into a plain function pointer.
  const struct {
    const char* name;
    void (*wait)(Game&);
  } waits[] = {
      {"WaitKeyOrClick", [](Game& g) { WaitKeyOrClick(g); }},
      {"WaitKeyOrClick, keys only", [](Game& g) { WaitKeyOrClick(g, WaitFor::kKeyOnly); }},
      {"WaitAtPromptRow", [](Game& g) { WaitAtPromptRow(g, 20, 6); }},
      {"TMWAIT", [](Game& g) { TMWAIT(g); }},
      {"WAT", [](Game& g) { WAT(g); }},
      {"WaitWithBlinkingTexts", [](Game& g) { WaitWithBlinkingTexts(g, 12, "A", "B"); }},
  };
  for (const auto& w : waits) {
    SCOPED_TRACE(w.name);
    CommonGame run;
    platform::testing::KeysAtPollInput input({"k"});
    platform::Platform platform = platform::testing::WithInput(run.headless, input);
    auto game = std::make_unique<Game>(platform);
    FillBuiltInTables(*game);  // the prompt terms
    // Each wait then waits for input rather than making a timed pause.
    game->control(ca::kMessageWait) = kMessageWaitForInput;
    w.wait(*game);
    EXPECT_EQ(input.keys_taken, 1);
    EXPECT_EQ(input.waits_after_a_key, 0);
  }
}

// Input that sleeps each pass for all the time it is allowed, as the window does when nothing
// comes, on the headless clock; one key comes at `key_at` and wakes the pass it falls in.
class SleepingInput : public platform::Input {
 public:
  SleepingInput(platform::HeadlessClock& clock, std::int64_t key_at) : clock_(clock), key_at_(key_at) {}
  std::string PollKey() override {
    // Gives "x" only once, and only when the clock has reached `key_at`.
    if (taken_ || clock_.Now() < key_at_) return {};
    taken_ = true;
    return "x";
  }
  void SetClickHandler(ClickHandler) override {}
  void EnableClick(bool enabled) override { enabled_ = enabled; }
  bool ClickEnabled() const override { return enabled_; }
  int IdleWhileWaiting(int hundredths) override {
    ++passes;
    // The pass sleeps to the key or to the limit, whichever comes first. From 0 with the key at
    // 160, the passes end at 1, 51, 102, 152 and 160, the last sleeping min(8, 50) = 8. With no
    // limit, a pass sleeps straight to the key.
    std::int64_t slept = key_at_ - clock_.Now();
    if (hundredths != platform::kNoTimeLimit) slept = std::min<std::int64_t>(slept, hundredths);
    clock_.Advance(static_cast<int>(slept));
    return static_cast<int>(slept);
  }
  void PumpEvents() override {}

  int passes = 0;

 private:
  platform::HeadlessClock& clock_;
  std::int64_t key_at_;
  bool taken_ = false;
  bool enabled_ = false;
};

// The same prompts at the same hundredths as a wait that counts every hundredth (the
// alternation above), from a handful of passes that each sleep to the next change.
TEST(WaitsThatSleepToTheNextPrompt, ShowThePromptsAtTheSameHundredths) {
  for (const bool page_wait : {false, true}) {
    CommonGame run;
    SleepingInput input(run.headless.clock(), 160);
    platform::Platform platform = platform::testing::WithInput(run.headless, input);
    auto game = std::make_unique<Game>(platform);
    FillBuiltInTables(*game);  // the prompt terms
    game->control(ca::kMessageWait) = kMessageWaitForInput;
    auto writes = RecordWrites(run);
    if (page_wait) {
      WAT(*game);
    } else {
      TMWAIT(*game);
    }
    // WAT puts its prompts on row 23; TMWAIT puts them on row 15.
    const int row = page_wait ? 23 : 15;
    const std::string first = std::to_string(row) + " 31 4 Click Left Button";
    const std::string second = std::to_string(row) + " 32 4 Hit Any Key";
    EXPECT_EQ(*writes, (std::vector<std::string>{"1: " + first, "51: " + second, "102: " + first, "152: " + second}));
    EXPECT_EQ(run.headless.clock().Now(), 160);
    // Five passes match the four prompt changes plus the key.
    EXPECT_EQ(input.passes, 5) << "one pass to each prompt and one to the key";
  }
}

// Enter at 60 ends the wait after the second prompt. "Hit Any Key" stays on row 23 in colour 4,
// the text colour stays 4, and the click flag set before is cleared.
TEST(WAT, LeavesTheLastPromptOnRow23InGreen) {
  CommonGame run("{Wait 60}{Enter}");
  run.control(ca::kClickFlag) = 1;
  auto writes = RecordWrites(run);
  WAT(*run.game);
  const std::vector<std::string> expected = {"1: 23 31 4 Click Left Button",
                                             "51: 23 32 4 Hit Any Key"};
  EXPECT_EQ(*writes, expected);
  EXPECT_EQ(run.screen().GridRow(23), std::string(32, ' ') + "Hit Any Key");
  EXPECT_EQ(run.screen().GridColourAt(32, 23), 4);
  EXPECT_EQ(run.screen().TextColour(), 4);
  EXPECT_EQ(run.control(ca::kClickFlag), 0);
  EXPECT_FALSE(run.headless.input().ClickEnabled());
}

// The click comes at once, so only the first prompt was written, and it stays on row 23.
TEST(WAT, AClickEndsItWithTheEventOff) {
  CommonGame run("{Click 639 431}");
  WAT(*run.game);
  EXPECT_EQ(run.control(ca::kClickFlag), 1);
  EXPECT_EQ(run.control(ca::kClickX), 639);
  EXPECT_EQ(run.control(ca::kClickY), 431);
  EXPECT_FALSE(run.headless.input().ClickEnabled());
  EXPECT_EQ(run.screen().GridRow(23), std::string(31, ' ') + "Click Left Button");
}

}  // namespace
}  // namespace tavro
