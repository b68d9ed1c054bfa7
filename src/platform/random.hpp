// The one generator behind every random draw of the game rules.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace tavro::platform {

// Thrown by a draw when the headless runner's constant draw (`forever` below) has served
// kConstantDrawsWithoutInput draws with no wait or poll for input between them: a loop that
// draws until two draws differ never ends on a constant, and nothing else could stop it.
struct EndlessConstantDraws {
  float value;
};

class Random {
 public:
  // Seeds the sequence; the start-up seeds it with the seconds of the time of day.
  void Seed(std::uint32_t seed);
  // A value uniform in (0, 1), both ends excluded, in single precision.
  float Next();
  // Tests: the next draws return these values, in order, before the sequence goes on.
  void Script(const std::vector<float>& values);
  // Tests: how many scripted values are still waiting to be drawn.
  std::size_t ScriptedLeft() const { return scripted_.size(); }
  // The headless runner's draws: the values still waiting are dropped, the next draws return
  // these in order, and then `forever` serves every draw when given; otherwise the seeded
  // sequence goes on.
  void ReplaceScript(const std::vector<float>& values, std::optional<float> forever);
  // Far more than any road of the program draws between two looks at the input.
  static constexpr int kConstantDrawsWithoutInput = 1'000'000;
  // The program looked at its input (a wait or a poll): the count of constant draws starts
  // again.
  void NoteInputLooked() { constant_draws_ = 0; }

 private:
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
  std::deque<float> scripted_;
  std::optional<float> forever_;
  int constant_draws_ = 0;
};

}  // namespace tavro::platform
