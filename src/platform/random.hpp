// The one generator behind every random draw of the game rules.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace tavro::platform {

class Random {
 public:
  // Seeds the sequence; the start-up seeds it with the seconds of the time of day.
  void Seed(std::uint32_t seed);
  // A value uniform in (0, 1), both ends excluded, in single precision.
  float Next();
  // Tests: the next draws return these values, in order, before the sequence goes on.
  void Script(const std::vector<float>& values);
  // The headless runner's draws: the values still waiting are dropped, the next draws return
  // these in order, and then `forever` serves every draw when given; otherwise the seeded
  // sequence goes on.
  void ReplaceScript(const std::vector<float>& values, std::optional<float> forever);

 private:
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
  std::deque<float> scripted_;
  std::optional<float> forever_;
};

}  // namespace tavro::platform
