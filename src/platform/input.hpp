// Keyboard and mouse: a key poll, the left-click event and the wait for input.
#pragma once

#include <functional>
#include <string>

namespace tavro::platform {

// Key codes of the keys that are not printable characters.
namespace key {
inline constexpr char kBackspace = 8;
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
inline constexpr char kRight = 28;
inline constexpr char kLeft = 29;
inline constexpr char kUp = 30;
inline constexpr char kDown = 31;
}  // namespace key

// A key as a single-key wait takes it: a full-width digit or letter, which an input method
// left on may still commit, is its ASCII key; every other key is itself.
std::string SingleKey(std::string key);

// The limit of a wait that only input ends.
inline constexpr int kNoTimeLimit = -1;

class Input {
 public:
  using ClickHandler = std::function<void(int x, int y)>;

  virtual ~Input() = default;

  // One key without waiting, or "" when none: a printable character with its case (UTF-8;
  // a typed full-width character is one key) or a one-byte string of a key code above.
  // Outside a typed line a full-width digit or letter comes as its ASCII key (SingleKey).
  // Delivers pending events first, so a click is seen by a loop that only polls.
  virtual std::string PollKey() = 0;

  // Drops the keys typed ahead, so that none of them answers the next question.
  virtual void DropTypedKeys() {
    while (!PollKey().empty()) {
    }
  }

  // Text input is on only while a typed line is read: an input method composes there and
  // nowhere else, so single keys reach the menus as they are pressed. A backend without an
  // input method needs none of these.
  virtual void StartTextInput() {}
  virtual void StopTextInput() {}
  // The cell the next typed character takes, in plane pixels, where the input method's
  // candidate window belongs.
  virtual void SetTextCaret(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
  // The text the input method is composing, "" when none; it becomes keys when committed.
  virtual std::string Composition() const { return {}; }

  // The left-button handler; it is called while the event is enabled, at most once per
  // enabling: the event is disabled before the handler runs.
  virtual void SetClickHandler(ClickHandler handler) = 0;
  virtual void EnableClick(bool enabled) = 0;
  virtual bool ClickEnabled() const = 0;

  // One pass of a loop that waits for a key, a click or a typed line: sleeps until input
  // comes (a key, a click, the input method's composition, a change to the window, its
  // close) or `hundredths` have gone by (kNoTimeLimit: only input ends it), and returns the
  // whole hundredths that went by, 0 when the input was there at once. A loop that shows
  // something at given passes asks for no more than the passes to the next one. The
  // headless backend counts each call as one hundredth, whatever the limit, and hands over
  // its next scripted input here.
  virtual int IdleWhileWaiting(int hundredths) = 0;

  // Delivers pending events (a click, a window close) without waiting.
  virtual void PumpEvents() = 0;
};

}  // namespace tavro::platform
