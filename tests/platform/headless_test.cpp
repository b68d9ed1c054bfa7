// The headless backend: script parsing, the hand-over at untimed waits, shots, time and media.
#include "platform/headless.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "keys_at_poll_input.hpp"
#include "platform/line_input.hpp"
#include "temp_folder.hpp"

namespace tavro::platform {
namespace {

using testing::TempFolder;

// Turns a parsed item into text for comparison. A one-byte key below 0x20 shows as "#" and its
// code, so Enter reads "#13".
std::string Describe(const ScriptItem& item) {
  if (auto* k = std::get_if<ScriptKey>(&item)) {
    return k->key.size() == 1 && static_cast<unsigned char>(k->key[0]) < 0x20 ? "#" + std::to_string(k->key[0])
                                                                               : k->key;
  }
  if (auto* l = std::get_if<ScriptLine>(&item)) return "line " + l->text;
  if (auto* c = std::get_if<ScriptClick>(&item)) return "click " + std::to_string(c->x) + " " + std::to_string(c->y);
  if (auto* w = std::get_if<ScriptWait>(&item)) return "wait " + std::to_string(w->hundredths);
  // Any item the checks above did not match is taken as a shot. std::get throws bad_variant_access
  // if it holds another kind.
  return "shot " + std::get<ScriptShot>(item).name;
}

std::vector<std::string> Parsed(const std::string& script) {
  std::vector<std::string> out;
  for (const ScriptItem& item : ParseScript(script)) out.push_back(Describe(item));
  return out;
}

TEST(ScriptTest, ParsesKeysAndItems) {
  struct Case {
    std::string script;
    std::vector<std::string> items;
  };
  // Named keys become single control characters, such as {Up} as 30 and {Esc} as 27. {Line} keeps
  // everything after its first space, inner spaces too, and an empty {Line} gives empty text. CR
  // and LF in the script are skipped rather than read as keys.
  const Case cases[] = {
      {"1a", {"1", "a"}},
      {"あＺ", {"あ", "Ｚ"}},
      {"{Enter}{Up}{Down}{Left}{Right}{Esc}{Bs}", {"#13", "#30", "#31", "#29", "#28", "#27", "#8"}},
      {"{Line あb c}", {"line あb c"}},
      {"{Line}", {"line "}},
      {"{Click 120 35}{Wait 25}{Shot town-1}", {"click 120 35", "wait 25", "shot town-1"}},
      {"1\r\n2\n", {"1", "2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parsed(c.script), c.items) << c.script;
}

TEST(ScriptTest, RejectsMalformedItems) {
  // Each script must throw invalid_argument: an unknown name, a missing or non-numeric number, a
  // click with one coordinate, a shot without a name, or an unclosed brace.
  for (const char* script : {"{Foo}", "{Wait}", "{Wait x}", "{Click 1}", "{Click 1 y}", "{Shot}", "{Enter", "a{"}) {
    EXPECT_THROW(ParseScript(script), std::invalid_argument) << script;
  }
}

class HeadlessTest : public ::testing::Test {
 protected:
  // Every run shares the test's temporary folder, writes shots to "shots" below it, and reports 37
  // seconds of the minute, a value a test reads back.
  std::unique_ptr<HeadlessPlatform> Start(const std::string& script) {
    HeadlessPlatform::Options options;
    options.folder = folder_.path();
    options.shot_folder = folder_.path() / "shots";
    options.script = script;
    options.seconds_of_minute = 37;
    return std::make_unique<HeadlessPlatform>(options);
  }
  // Waits as the program does: polls, and idles once per pass; returns the key and the passes.
  static std::pair<std::string, int> WaitForKey(Input& input) {
    // passes counts the idles before a key arrived. A key at the front of the script needs one
    // idle, giving 1, because keys come only through the untimed wait.
    for (int passes = 0;; ++passes) {
      std::string key = input.PollKey();
      if (!key.empty()) return {key, passes};
      input.IdleWhileWaiting(kNoTimeLimit);
    }
  }

  TempFolder folder_;
};

TEST_F(HeadlessTest, KeysArriveOnlyThroughTheUntimedWait) {
  auto run = Start("a{Wait 3}b");
  HeadlessInput& input = run->input();
  EXPECT_EQ(input.PollKey(), "") << "nothing before the program waits";
  run->clock().Sleep(500);
  EXPECT_EQ(input.PollKey(), "") << "a timed wait takes no input";
  EXPECT_EQ(run->clock().Now(), 500);
  // The five untimed idles in the two waits move the clock from 500 to 505, one unit each.
  EXPECT_EQ(WaitForKey(input), std::make_pair(std::string("a"), 1));
  EXPECT_EQ(WaitForKey(input), std::make_pair(std::string("b"), 4)) << "three passes without input";
  EXPECT_EQ(run->clock().Now(), 505);
  EXPECT_EQ(run->clock().SecondsOfMinute(), 37);
}

// {Line ab} queues a, b and Enter in one go. The click behind them is not delivered while any
// remain unpolled, and once all three are taken the next idle delivers it.
TEST_F(HeadlessTest, TypedLineKeysAreAllQueuedAndHoldBackTheNextItem) {
  auto run = Start("{Line ab}{Click 5 5}");
  HeadlessInput& input = run->input();
  int clicks = 0;
  input.SetClickHandler([&](int, int) { ++clicks; });
  input.EnableClick(true);
  input.IdleWhileWaiting(kNoTimeLimit);
  input.IdleWhileWaiting(kNoTimeLimit);
  EXPECT_EQ(clicks, 0) << "the click waits behind the typed keys";
  EXPECT_FALSE(input.ScriptUsedUp());
  EXPECT_EQ(input.PollKey(), "a");
  EXPECT_EQ(input.PollKey(), "b");
  EXPECT_EQ(input.PollKey(), "\r");
  input.IdleWhileWaiting(kNoTimeLimit);
  EXPECT_EQ(clicks, 1);
}

TEST_F(HeadlessTest, ClickGoesToTheHandlerOnlyWhenEnabled) {
  auto run = Start("{Click 10 20}{Click 30 40}x");
  HeadlessInput& input = run->input();
  std::vector<std::pair<int, int>> clicks;
  // The handler sees the click event already turned off, so a handler that wants further clicks
  // has to turn it on again.
  input.SetClickHandler([&](int x, int y) {
    EXPECT_FALSE(input.ClickEnabled()) << "the event is disabled before the handler runs";
    clicks.emplace_back(x, y);
  });
  input.EnableClick(true);
  input.IdleWhileWaiting(kNoTimeLimit);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{10, 20}}));
  EXPECT_FALSE(input.ClickEnabled());
  // A click that meets the event turned off is discarded rather than held, so the key after it
  // still arrives.
  input.IdleWhileWaiting(kNoTimeLimit);  // the second click finds the event disabled: dropped
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(WaitForKey(input).first, "x");
}

TEST_F(HeadlessTest, ShotsAreTakenAtTheWaitTheyAreReachedAt) {
  auto run = Start("{Shot first}k{Wait 2}{Shot second}");
  run->screen().Locate(1, 0);
  run->screen().Print("最初");
  // The first idle takes the shot and queues k, so the shot's grid holds only what was printed
  // before it.
  run->input().IdleWhileWaiting(kNoTimeLimit);
  EXPECT_EQ(run->input().PollKey(), "k") << "the key comes in the same pass as the shot before it";
  run->screen().Locate(1, 0);
  run->screen().Print("次");
  run->input().IdleWhileWaiting(kNoTimeLimit);
  run->input().IdleWhileWaiting(kNoTimeLimit);
  std::filesystem::path shots = folder_.path() / "shots";
  EXPECT_TRUE(std::filesystem::exists(shots / "first.png"));
  // The text shot must begin with row 0, a blank column and then the printed word, because
  // Locate(1, 0) put it at column 1.
  EXPECT_EQ(folder_.Read("shots/first.txt").rfind(" 最初\n", 0), 0u) << "the grid as it was at the shot";
  EXPECT_FALSE(std::filesystem::exists(shots / "second.txt")) << "the wait is not over yet";
  // This idle takes the second shot, finds the script used up, writes the "end" shot and throws
  // HeadlessScriptEnd.
  EXPECT_THROW(run->input().IdleWhileWaiting(kNoTimeLimit), HeadlessScriptEnd);
  EXPECT_EQ(folder_.Read("shots/second.txt"), run->screen().ShotText());
  EXPECT_EQ(folder_.Read("shots/end.txt"), run->screen().ShotText()) << "the end shot follows the used-up script";
  // The first 8 bytes are the standard PNG signature, checking that the end picture is written as
  // PNG.
  std::ifstream png(shots / "end.png", std::ios::binary);
  std::string signature(8, '\0');
  png.read(signature.data(), 8);
  EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

TEST_F(HeadlessTest, ScriptEndsOnlyWhenTheProgramWaitsAgain) {
  auto run = Start("z");
  HeadlessInput& input = run->input();
  input.IdleWhileWaiting(kNoTimeLimit);
  EXPECT_FALSE(input.ScriptUsedUp()) << "the key is not taken yet";
  // The run goes on while a key from the script is still queued, even though no items remain.
  input.IdleWhileWaiting(kNoTimeLimit);  // a queued key keeps the run going
  EXPECT_EQ(input.PollKey(), "z");
  EXPECT_TRUE(input.ScriptUsedUp());
  EXPECT_THROW(input.IdleWhileWaiting(kNoTimeLimit), HeadlessScriptEnd);
}

// A program that polls on without waiting, as a straight-on walk does: after the set number
// of polls since the last wait each further poll is a pass of the script, the {Wait} counted
// in polls, and the key comes at the poll that takes it; the clock stands still.
TEST_F(HeadlessTest, APollingProgramThatNeverWaitsMeetsTheScriptAtItsPolls) {
  auto run = Start("a{Wait 3}b{Shot walk}c");
  HeadlessInput& input = run->input();
  EXPECT_EQ(WaitForKey(input).first, "a");
  const std::int64_t now = run->clock().Now();
  std::vector<int> keyed;
  // The first kPollsBeforeRunningOn polls after the wait behave as ordinary polls and give
  // nothing. Each poll after that runs one pass of the script.
  for (int poll = 1; poll <= HeadlessInput::kPollsBeforeRunningOn + 5; ++poll) {
    if (!input.PollKey().empty()) keyed.push_back(poll);
  }
  // first is the first poll that runs the script, so its three wait polls take first to first + 2,
  // b comes at first + 3, and the shot and c come at first + 4.
  const int first = HeadlessInput::kPollsBeforeRunningOn + 1;
  EXPECT_EQ(keyed, (std::vector<int>{first + 3, first + 4})) << "three polls for the wait, then b; the shot and c";
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "shots" / "walk.txt"));
  EXPECT_EQ(run->clock().Now(), now);
  EXPECT_TRUE(input.ScriptUsedUp());
  EXPECT_THROW(input.PollKey(), HeadlessScriptEnd) << "the used-up script ends the run at a poll too";
}

TEST_F(HeadlessTest, DroppingTypedKeysDropsOnlyThoseQueued) {
  auto run = Start("{Line ab}c");
  HeadlessInput& input = run->input();
  input.IdleWhileWaiting(kNoTimeLimit);
  EXPECT_EQ(input.PollKey(), "a");
  // Only the queued b and Enter go; the script's later items stay.
  input.DropTypedKeys();
  EXPECT_EQ(input.PollKey(), "") << "b and Enter are gone";
  EXPECT_FALSE(input.ScriptUsedUp()) << "the c is still to come";
  EXPECT_EQ(WaitForKey(input), std::make_pair(std::string("c"), 1));
}

TEST_F(HeadlessTest, MediaCommandsAreLogged) {
  auto run = Start("");
  run->media().Open("1-TOWN.MID", "bgm");
  run->media().Play("bgm");
  run->media().Close("bgm");
  // Each command is logged as an upper-case word and its arguments, in call order.
  EXPECT_EQ(run->media().Log(), (std::vector<std::string>{"OPEN 1-TOWN.MID bgm", "PLAY bgm", "CLOSE bgm"}));
}

TEST_F(HeadlessTest, TypedLineEchoesEditsAndMovesToTheNextRow) {
  struct Case {
    std::string script;
    int row;
    std::string line;
    std::string echo;
  };
  // Backspace removes the last character kept, and Left and Esc leave the line unchanged. The
  // empty line's echo ends at ">" because GridRow gives no trailing blank. On row 23 the cursor
  // stays on that row after Enter rather than moving below it.
  const Case cases[] = {
      {"{Line 名前ab}", 2, "名前ab", "> 名前ab"},
      {"あb{Bs}{Bs}x{Left}{Esc}{Enter}", 2, "x", "> x"},
      {"{Bs}{Bs}{Enter}", 2, "", ">"},
      {"{Line ok}", 23, "ok", "> ok"},
  };
  for (const Case& c : cases) {
    auto run = Start(c.script);
    Screen& screen = run->screen();
    screen.Locate(0, c.row);
    screen.SetTextColour(5);
    screen.Print("> ");
    EXPECT_EQ(ReadTypedLine(screen, run->input()), c.line) << c.script;
    EXPECT_EQ(screen.GridRow(c.row), c.echo) << c.script;
    if (!c.line.empty()) {
      EXPECT_EQ(screen.GridColourAt(2, c.row), 5) << c.script;
    }
    EXPECT_EQ(screen.CursorColumn(), 0) << c.script;
    EXPECT_EQ(screen.CursorRow(), std::min(c.row + 1, 23)) << c.script;
  }
}

// Keys already there when the line starts are all taken, up to Enter, with no sleep between.
TEST_F(HeadlessTest, TypedLineTakesKeysThatAreThereWithoutSleeping) {
  auto run = Start("");
  // The input hands over three keys, Enter last, already waiting when the line starts.
  testing::KeysAtPollInput input({"a", "b", std::string(1, key::kEnter)});
  EXPECT_EQ(ReadTypedLine(run->screen(), input), "ab");
  EXPECT_EQ(input.keys_taken, 3);
  EXPECT_EQ(input.waits_after_a_key, 0);
}

// A line keeps what its echo shows and nothing more: past its last column, and for a
// character cp932 lacks, the key is refused; Backspace and Enter still work.
TEST_F(HeadlessTest, TypedLineStopsAtItsLastColumnAndRefusesWhatCp932Lacks) {
  struct Case {
    int column;       // where the line starts
    int last_column;  // the last column the echo may take
    std::string script;
    std::string line;
  };
  // Columns 70 to 79 give 10 one-byte places, so keys past them are refused until Backspace frees
  // one. From 76, "abc" leaves only column 79, too little for a two-column character, while "ab"
  // leaves room for one. Columns 26 to 30 hold two wide characters and refuse the third. Hangul,
  // an emoji and é are not in cp932 and are refused.
  const Case cases[] = {
      {70, 79, "{Line 0123456789ABC}", "0123456789"},
      {70, 79, "0123456789AB{Bs}Z{Enter}", "012345678Z"},
      {76, 79, "abcあ{Enter}", "abc"},  // a double-byte character needs two columns
      {76, 79, "abあc{Enter}", "abあ"},
      {26, 30, "{Line 一二三}", "一二"},
      {10, 79, "{Line a한b😀cé}", "abc"},
      {79, 79, "{Line xy}", "x"},
  };
  for (const Case& c : cases) {
    auto run = Start(c.script);
    Screen& screen = run->screen();
    screen.Locate(c.column, 4);
    EXPECT_EQ(ReadTypedLine(screen, run->input(), c.last_column), c.line) << c.script;
    // The grid row is the blank columns before the start followed by the kept line.
    std::string expected = std::string(static_cast<std::size_t>(c.column), ' ') + c.line;
    EXPECT_EQ(screen.GridRow(4), expected) << c.script;
  }
}

// Text input is on for the line alone; the input method's candidates follow the caret, and a
// full-width digit or letter is kept in a line but is its ASCII key anywhere else.
TEST_F(HeadlessTest, TextInputIsOnlyOnDuringATypedLine) {
  // The first full-width "１" is read outside a line and so arrives as "1". The second one is typed
  // into the line and kept full-width.
  auto run = Start("１１ａＢ{Enter}Ｚ");
  HeadlessInput& input = run->input();
  Screen& screen = run->screen();
  input.IdleWhileWaiting(kNoTimeLimit);
  EXPECT_FALSE(input.TextInputOn());
  EXPECT_EQ(input.PollKey(), "1");
  screen.Locate(10, 5);
  EXPECT_EQ(ReadTypedLine(screen, input), "１ａＢ");
  EXPECT_FALSE(input.TextInputOn());
  // Three full-width characters take two columns each, so the caret sits at column 10 + 6 on row
  // 5; the expected value gives it as 128, 90 and an 8 by 18 size.
  EXPECT_EQ(input.TextCaret(), (std::array<int, 4>{(10 + 6) * 8, 5 * 18, 8, 18})) << "after the third character";
  input.IdleWhileWaiting(kNoTimeLimit);
  EXPECT_EQ(input.PollKey(), "Z");
}

}  // namespace
}  // namespace tavro::platform
