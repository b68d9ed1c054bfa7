// An input that never waits: the benchmarks draw and play without a player.
#pragma once

#include <string>
#include <utility>

#include "platform/input.hpp"

namespace tavro::bench {

// Every poll answers `key`; waits return at once.
class NoInput : public platform::Input {
 public:
  explicit NoInput(std::string key = "") : key_(std::move(key)) {}
  std::string PollKey() override { return key_; }
  void SetClickHandler(ClickHandler) override {}
  void EnableClick(bool) override {}
  bool ClickEnabled() const override { return false; }
  int IdleWhileWaiting(int /*hundredths*/) override { return 1; }
  void PumpEvents() override {}

 private:
  std::string key_;
};

}  // namespace tavro::bench
