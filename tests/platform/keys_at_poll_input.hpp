// Input whose keys are all there at the first poll, as a window gets them when a key's press
// and release arrive together (an automation tool, a remote desktop): nothing wakes a wait
// afterwards, so a loop that sleeps before it looks at a key it took sleeps on with it.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/headless.hpp"
#include "platform/input.hpp"

namespace tavro::platform::testing {

class KeysAtPollInput : public Input {
 public:
  explicit KeysAtPollInput(std::deque<std::string> keys) : keys_(std::move(keys)) {}

  std::string PollKey() override {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    ++keys_taken;
    return key;
  }
  void SetClickHandler(ClickHandler) override {}
  void EnableClick(bool enabled) override { enabled_ = enabled; }
  bool ClickEnabled() const override { return enabled_; }
  // A wait after a key was taken would sleep until something else came; here it returns at
  // once with a hundredth gone, counted, so that the loop under test goes on and ends.
  int IdleWhileWaiting(int /*hundredths*/) override {
    if (keys_taken > 0) ++waits_after_a_key;
    return 1;
  }
  void PumpEvents() override {}

  int keys_taken = 0;
  int waits_after_a_key = 0;

 private:
  std::deque<std::string> keys_;
  bool enabled_ = false;
};

// The headless platform with its input replaced.
inline Platform WithInput(HeadlessPlatform& headless, Input& input) {
  return {headless.screen(), input, headless.clock(), headless.media(), headless.files(), headless.random()};
}

}  // namespace tavro::platform::testing
