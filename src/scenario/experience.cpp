// The experience a class needs for a level.
#include "scenario/experience.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "scenario/tables.hpp"

namespace tavro {

namespace {

constexpr std::int64_t kMostAmount = std::numeric_limits<std::int32_t>::max();

std::int64_t Capped(std::int64_t amount) {
  if (amount > kMostAmount) return kMostAmount;
  if (amount < -kMostAmount - 1) return -kMostAmount - 1;
  return amount;
}

// R(amount x factor): the exact product rounded half to even. The single-precision factor is
// a 24-bit whole number times a power of two, so the product is formed in whole numbers.
std::int64_t GrowOneLevel(std::int64_t amount, Number factor) {
  int exponent = 0;
  const double fraction = std::frexp(static_cast<double>(factor), &exponent);
  constexpr int kMantissaBits = std::numeric_limits<Number>::digits;
  const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, kMantissaBits));
  exponent -= kMantissaBits;
  // |amount| < 2^31 and |mantissa| < 2^24: the product fits 64 bits.
  const std::int64_t product = amount * mantissa;
  if (exponent >= 0) {
    if (product == 0) return 0;
    if (exponent > 31 || std::llabs(product) > (kMostAmount >> exponent)) {
      return product > 0 ? kMostAmount : -kMostAmount - 1;
    }
    return product * (std::int64_t{1} << exponent);
  }
  if (exponent < -62) return 0;
  const std::int64_t divisor = std::int64_t{1} << -exponent;
  std::int64_t quotient = product / divisor;
  std::int64_t remainder = product % divisor;
  if (remainder < 0) {
    remainder += divisor;
    quotient -= 1;
  }
  if (remainder * 2 > divisor || (remainder * 2 == divisor && quotient % 2 != 0)) quotient += 1;
  return Capped(quotient);
}

std::int64_t Grow(std::int64_t amount, Number factor, int times) {
  for (int i = 0; i < times; ++i) amount = GrowOneLevel(amount, factor);
  return amount;
}

}  // namespace

int ExperienceTurning(int stored_turning) { return std::max(stored_turning, 1); }

std::int32_t ExperienceForLevel(std::int32_t base, Number factor, int turning, int level) {
  // A file's turning level may be any 32-bit number: the counts are worked out in 64 bits
  // from a turning of at least 1, and a count below 0 repeats nothing.
  const std::int64_t t = ExperienceTurning(turning);
  const std::int64_t l = level;
  const auto times = [](std::int64_t count) {
    return static_cast<int>(std::max<std::int64_t>(count, 0));
  };
  std::int64_t amount = base;
  if (l != 2) {
    if (l < t + 2) {
      amount = Grow(base, factor, times(l - 2));
    } else {
      // Here T - 1 lies below the level, a 32-bit number.
      const std::int64_t top = Grow(base, factor, times(t - 1));
      const std::int64_t step = top - Grow(base, factor, times(t - 2));
      amount = Capped(top + step * (l - t - 1));
    }
  }
  return static_cast<std::int32_t>(amount);
}

std::int32_t ClassExperienceNeeded(const ScenarioTables& tables, int slot, int level) {
  // The class comes from a record: it names a slot before anything is read with it.
  const auto row = static_cast<std::size_t>(CheckedIndex(slot, 0, kClassCount - 1, "class slot"));
  return ExperienceForLevel(tables.classes.Get(slot, class_field::kLevelTwoExperience),
                            tables.class_exp_factor[row],
                            tables.settings.Get(setting::kExpGrowthLevels), level);
}

int HighestLevelWithinCap(Number level_twenty, double step) {
  int level = 20;
  if (!(step > 0)) return level;
  Number total = level_twenty;
  for (;;) {
    const Number next = Checked(static_cast<double>(total) + step);
    if (static_cast<double>(next) > kMostExperienceNeeded || next == total) return level;
    total = next;
    ++level;
  }
}

}  // namespace tavro
