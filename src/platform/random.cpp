// The game's random generator: PCG32 (XSH RR), turned into floats strictly inside (0, 1).
#include "platform/random.hpp"

namespace tavro::platform {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

}  // namespace

void Random::Seed(std::uint32_t seed) {
  state_ = 0;
  state_ = state_ * kMultiplier + kIncrement;
  state_ += seed;
  state_ = state_ * kMultiplier + kIncrement;
  scripted_.clear();
  forever_.reset();
}

float Random::Next() {
  if (!scripted_.empty()) {
    float value = scripted_.front();
    scripted_.pop_front();
    return value;
  }
  if (forever_) {
    if (++constant_draws_ > kConstantDrawsWithoutInput) throw EndlessConstantDraws{*forever_};
    return *forever_;
  }
  std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  auto rotation = static_cast<std::uint32_t>(old >> 59);
  std::uint32_t bits = (xorshifted >> rotation) | (xorshifted << ((32 - rotation) & 31));
  // 23 bits as the odd numerator of k / 2^24: every value is exact in single precision,
  // the smallest is 2^-24 and the largest 1 - 2^-24, so neither end can be reached.
  std::uint32_t k = (bits >> 9) * 2 + 1;
  return static_cast<float>(k) / 16777216.0f;
}

void Random::Script(const std::vector<float>& values) { scripted_.insert(scripted_.end(), values.begin(), values.end()); }

void Random::ReplaceScript(const std::vector<float>& values, std::optional<float> forever) {
  scripted_.assign(values.begin(), values.end());
  forever_ = forever;
  constant_draws_ = 0;
}

}  // namespace tavro::platform
