// The headless backend: scripted keys and clicks, virtual time, a media log and shots.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/platform.hpp"

namespace tavro::platform {

// Thrown when the script is used up and the program waits once more; the `end` shot is written.
struct HeadlessScriptEnd {};

// One step of a key script.
struct ScriptKey {
  std::string key;  // a UTF-8 character or a one-byte key code
};
struct ScriptLine {
  std::string text;  // typed at once, then Enter
};
struct ScriptClick {
  int x = 0, y = 0;
};
struct ScriptWait {
  int hundredths = 0;
};
struct ScriptShot {
  std::string name;
};
struct ScriptDraws {
  std::vector<float> values;  // each in (0, 1)
  bool last_repeats = false;  // the last value serves every draw after the others
};
using ScriptItem = std::variant<ScriptKey, ScriptLine, ScriptClick, ScriptWait, ScriptShot, ScriptDraws>;

// Parses a UTF-8 key script: a plain character is that key; {Enter} {Up} {Down} {Left}
// {Right} {Esc} {Bs}; {Click X Y}; {Line TEXT} (TEXT typed, then Enter); {Wait N}; {Shot NAME};
// {Draws V1 V2 ...}: from the wait it is reached at, the game's random draws return V1, V2,
// ... in order, then the seeded sequence goes on; a last value written V* (such as 0.5*)
// serves every draw after instead (a program that draws it on and on without looking at its
// input is stopped: EndlessConstantDraws); a later {Draws} replaces what is left of the last one.
// Each value lies strictly between 0 and 1.
// Line ends in the script are layout only. A malformed item raises std::invalid_argument.
std::vector<ScriptItem> ParseScript(std::string_view script);

class HeadlessClock : public Clock {
 public:
  explicit HeadlessClock(int seconds_of_minute = 0) : seconds_(seconds_of_minute) {}
  void Sleep(int hundredths) override;
  int SecondsOfMinute() override { return seconds_; }
  void Advance(int hundredths) { now_ += hundredths; }
  // Virtual hundredths since the start.
  std::int64_t Now() const { return now_; }

 private:
  int seconds_;
  std::int64_t now_ = 0;
};

class HeadlessMedia : public Media {
 public:
  void Open(const std::string& file, const std::string& alias) override;
  void Play(const std::string& alias) override;
  void Close(const std::string& alias) override;
  // "OPEN file alias", "PLAY alias", "CLOSE alias", in order.
  const std::vector<std::string>& Log() const { return log_; }
  // Called with each line of the log as it is added.
  using Listener = std::function<void(const std::string& line)>;
  void SetListener(Listener listener) { listener_ = std::move(listener); }

 private:
  void Add(std::string line);

  std::vector<std::string> log_;
  Listener listener_;
};

// Hands over the script one item per pass of a wait for input. A {Wait N} lets N passes go
// by without input; shots are taken at the pass they are reached at; a key is queued for
// PollKey; a click goes to the handler when the click event is enabled, and is dropped
// (as a real click would be) when it is not; a typed line queues all its keys and Enter at
// once; draws are handed to the generator at the pass they are reached at. Keys still queued
// hold back the next item. A program that polls for keys on and on without waiting, as a
// straight-on walk does, meets the script at its polls, as a person's keys reach the
// window's poll while it runs: once it has polled kPollsBeforeRunningOn times with no wait
// between, each further poll is a pass as well, though the clock stands still. Keys dropped
// as typed ahead are only those already queued.
class HeadlessInput : public Input {
 public:
  // Far more polls than a run that ends in a wait by itself makes: a walk stops within one
  // round of a floor's row, and every other road polls a few times at most.
  static constexpr int kPollsBeforeRunningOn = 100;

  HeadlessInput(Screen& screen, HeadlessClock& clock, Random& random, std::filesystem::path shot_folder,
                std::vector<ScriptItem> script);

  std::string PollKey() override;
  void DropTypedKeys() override { keys_.clear(); }
  void SetClickHandler(ClickHandler handler) override { handler_ = std::move(handler); }
  void EnableClick(bool enabled) override { click_enabled_ = enabled; }
  bool ClickEnabled() const override { return click_enabled_; }
  // One pass, one hundredth of the virtual clock, whatever the limit.
  int IdleWhileWaiting(int hundredths) override;
  void PumpEvents() override {}
  void StartTextInput() override { text_input_ = true; }
  void StopTextInput() override { text_input_ = false; }
  void SetTextCaret(int x, int y, int width, int height) override { caret_ = {x, y, width, height}; }

  bool TextInputOn() const { return text_input_; }
  // The last caret a typed line gave: x, y, width, height in plane pixels.
  const std::array<int, 4>& TextCaret() const { return caret_; }

  // Writes NAME.png and NAME.txt into the shot folder.
  void TakeShot(const std::string& name);
  bool ScriptUsedUp() const { return script_.empty() && keys_.empty(); }

 private:
  // One pass of the script: a {Wait} counts down, or the items up to the next key, line or
  // click are taken; when the script is used up, the end shot is written and the run ends.
  void HandOverNextItems();

  Screen& screen_;
  HeadlessClock& clock_;
  Random& random_;
  std::filesystem::path shot_folder_;
  std::deque<ScriptItem> script_;
  std::deque<std::string> keys_;
  int waiting_ = 0;
  int polls_without_wait_ = 0;
  ClickHandler handler_;
  bool click_enabled_ = false;
  bool text_input_ = false;
  std::array<int, 4> caret_{};
};

// The font at its installed place, loaded once; throws std::runtime_error when missing.
const Font& InstalledFont();

// Everything a headless run needs, owned in one place.
class HeadlessPlatform {
 public:
  struct Options {
    std::filesystem::path folder = ".";       // the program's current folder
    std::filesystem::path shot_folder = ".";  // where {Shot} and the end shot go; empty: none are taken
    std::string script;                       // key script text
    int seconds_of_minute = 0;                // the clock's seconds, the start-up seed
  };

  explicit HeadlessPlatform(Options options);
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  Platform& platform() { return platform_; }
  Screen& screen() { return screen_; }
  HeadlessInput& input() { return input_; }
  HeadlessClock& clock() { return clock_; }
  HeadlessMedia& media() { return media_; }
  Files& files() { return files_; }
  Random& random() { return random_; }

 private:
  Screen screen_;
  HeadlessClock clock_;
  Random random_;
  HeadlessInput input_;
  HeadlessMedia media_;
  Files files_;
  Platform platform_;
};

}  // namespace tavro::platform
