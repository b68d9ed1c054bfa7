// The game's roundings, INT, MOD, division and packed decimal digit fields.
#include "scenario/numbers.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "platform/error.hpp"

namespace tavro {
namespace {

constexpr double kInt32Low = -2147483648.0;
constexpr double kInt32High = 2147483647.0;

// Powers of ten as decimal literals, so each is the nearest double (exact up to 10^22).
constexpr std::array<double, 39> kPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12,
    1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25,
    1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38};

constexpr int kWidestField = 9;  // 10^9 is the last power of ten a 32-bit MOD can take

// The same as whole numbers, up to that one.
constexpr std::array<std::uint32_t, kWidestField + 1> kWholePowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

std::int32_t ToInt32(double whole) {
  if (std::isnan(whole)) throw GameError(err::kInvalidArgument);
  if (whole < kInt32Low || whole > kInt32High) throw GameError(err::kOverflow);
  return static_cast<std::int32_t>(whole);
}

void CheckField(double x, int k, int w) {
  if (std::isnan(x) || k < 0 || k >= static_cast<int>(kPowersOfTen.size()) || w < 1 ||
      w > kWidestField) {
    throw GameError(err::kInvalidArgument);
  }
}

}  // namespace

namespace number_errors {

void RaiseOutOfRange(double value) {
  throw GameError(std::isnan(value) ? err::kInvalidArgument : err::kOverflow);
}

void RaiseDivisionByZero() { throw GameError(err::kDivisionByZero); }

}  // namespace number_errors

std::int32_t StoreInteger(double value) {
  if (std::isnan(value)) throw GameError(err::kInvalidArgument);
  const double below = std::floor(value);
  const double part = value - below;  // exact: below and value share their high digits
  double whole = below;
  if (part > 0.5 || (part == 0.5 && std::fmod(below, 2.0) != 0.0)) whole = below + 1.0;
  return ToInt32(whole);
}

Number Int(double value) { return Checked(std::floor(Checked(value))); }

std::int32_t PickOneOf(Number draw, std::int32_t n, std::int32_t first) {
  const Number pick = Int(static_cast<double>(Checked(static_cast<double>(draw) * n)) + first);
  const double last = static_cast<double>(first) + n - 1;
  return n >= 1 && static_cast<double>(pick) > last ? static_cast<std::int32_t>(last) : ToInteger(pick);
}

Number Divide(double dividend, double divisor) {
  if (std::isnan(dividend) || std::isnan(divisor)) throw GameError(err::kInvalidArgument);
  if (divisor == 0.0) throw GameError(err::kDivisionByZero);
  return Checked(dividend / divisor);
}

// Worked in double: a single-precision quotient could round up to the next whole number
// and read a digit one too high.
std::int32_t DigitField(double x, int k, int w) {
  CheckField(x, k, w);
  // The usual field, of a whole table value: the floor of the double quotient is then the
  // integer quotient, as a division of whole numbers below 2^53 never rounds up to the next
  // whole number.
  if (x >= 0 && x < kInt32High) {
    const auto whole = static_cast<std::uint32_t>(x);
    if (static_cast<double>(whole) == x) {
      // A value below 2^31 has no digit from 10^10 on.
      const std::uint32_t quotient = k <= kWidestField ? whole / kWholePowersOfTen[static_cast<std::size_t>(k)] : 0;
      return static_cast<std::int32_t>(quotient % kWholePowersOfTen[static_cast<std::size_t>(w)]);
    }
  }
  const double quotient = std::floor(x / kPowersOfTen[static_cast<std::size_t>(k)]);
  return Mod(quotient, kPowersOfTen[static_cast<std::size_t>(w)]);
}

Number SetDigitField(double x, int k, int w, std::int32_t value) {
  CheckField(x, k, w);
  const double span = kPowersOfTen[static_cast<std::size_t>(w)];
  if (value < 0 || value >= span) throw GameError(err::kInvalidArgument);
  const double unit = kPowersOfTen[static_cast<std::size_t>(k)];
  const double magnitude = std::fabs(x);
  const double old = std::fmod(std::floor(magnitude / unit), span);
  const double changed = magnitude + (value - old) * unit;
  return Checked(x < 0 && changed != 0 ? -changed : changed);  // no negative zero
}

}  // namespace tavro
