// The one generator behind every random draw of the game rules.
#pragma once

#include <cstdint>
#include <deque>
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

 private:
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
  std::deque<float> scripted_;
};

}  // namespace tavro::platform
