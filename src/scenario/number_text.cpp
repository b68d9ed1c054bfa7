// The printed forms of numbers: the plain text with its sign position, and the field.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/error.hpp"
#include "scenario/numbers.hpp"

namespace tavro {
namespace {

// Enough digits to print any float's (112) or double's (767) decimal expansion exactly.
constexpr int kExactSingleDigits = 120;
constexpr int kExactDoubleDigits = 800;
// Digits printed beyond the kept ones when a short, correctly rounded print decides the
// rounding (see RoundDecimal).
constexpr int kGuardDigits = 3;
constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Up to fifteen significant digits and where the point goes.
struct RoundedDecimal {
  char digits[24];  // significant digits, no trailing zeros, at least one
  int count = 0;
  int exponent = 0;  // the value is digits[0].digits[1..] x 10^exponent
};

// Keeps the first `places` of `count` digits, rounded up when `round_up`, and drops the
// trailing zeros; a carry out of the first digit raises the exponent.
void KeepDigits(RoundedDecimal& d, int places, bool round_up) {
  if (d.count > places) d.count = places;
  if (round_up) {
    auto at = static_cast<std::size_t>(d.count);
    while (at > 0 && d.digits[at - 1] == '9') d.digits[--at] = '0';
    if (at == 0) {
      d.digits[0] = '1';
      ++d.exponent;
    } else {
      ++d.digits[at - 1];
    }
  }
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
}

// A scientific print "d.ddde+XX" of `significant` digits into d (digits and exponent).
void ReadScientific(std::string_view printed, RoundedDecimal& d, char* all_digits) {
  const std::size_t exponent_at = printed.find('e');
  int count = 0;
  for (std::size_t i = 0; i < exponent_at; ++i) {
    if (printed[i] != '.') all_digits[count++] = printed[i];
  }
  d.count = count;
  std::from_chars(printed.data() + exponent_at + (printed[exponent_at + 1] == '+' ? 2 : 1),
                  printed.data() + printed.size(), d.exponent);
}

// Rounds a positive value half up to `places` significant digits of its exact decimal
// expansion: up exactly when the first digit dropped is 5 or more.
//
// A whole number below 2^64 has its exact digits at hand. Any other value is printed
// correctly rounded to three digits more than are kept: if those three read 501-999 the
// exact expansion's first dropped digit is 5 or more, if 000-499 it is below 5 (a carry in
// the print only ever comes from 99... below it). Only "500" leaves the digit open (it may
// come from 4999...), and then the value is printed with all its exact digits.
RoundedDecimal RoundDecimal(double magnitude, int places, int exact_digits) {
  RoundedDecimal d;
  if (magnitude < 18446744073709551616.0 && magnitude == std::floor(magnitude)) {
    char whole[24] = {};
    const auto end = std::to_chars(whole, whole + sizeof whole, static_cast<std::uint64_t>(magnitude)).ptr;
    const int count = static_cast<int>(end - whole);
    std::memcpy(d.digits, whole, static_cast<std::size_t>(count));
    d.count = count;
    d.exponent = count - 1;
    KeepDigits(d, places, count > places && whole[places] >= '5');
    return d;
  }
  char printed[32];
  const auto end = std::to_chars(printed, printed + sizeof printed, magnitude, std::chars_format::scientific,
                                 places - 1 + kGuardDigits).ptr;
  char digits[32];
  ReadScientific(std::string_view(printed, static_cast<std::size_t>(end - printed)), d, digits);
  const std::string_view guard(digits + places, kGuardDigits);
  if (guard != "500") {
    std::memcpy(d.digits, digits, static_cast<std::size_t>(places));
    KeepDigits(d, places, guard > "500");
    return d;
  }
  std::string exact(static_cast<std::size_t>(exact_digits) + 16, '\0');
  const auto exact_end = std::to_chars(exact.data(), exact.data() + exact.size(), magnitude,
                                       std::chars_format::scientific, exact_digits).ptr;
  exact.resize(static_cast<std::size_t>(exact_end - exact.data()));
  std::string all(exact.size(), '\0');
  ReadScientific(exact, d, all.data());
  std::memcpy(d.digits, all.data(), static_cast<std::size_t>(places));
  KeepDigits(d, places, all[static_cast<std::size_t>(places)] >= '5');
  return d;
}

// Appends the digits in fixed form while they fit `places` digits before or after the point,
// otherwise in exponent form ("1.23457E+06").
void AppendDigits(std::string& text, const RoundedDecimal& d, int places) {
  const std::string_view digits(d.digits, static_cast<std::size_t>(d.count));
  const auto size = [](int n) { return static_cast<std::size_t>(n); };
  if (d.exponent >= 0 && d.exponent < places) {
    const int whole_digits = d.exponent + 1;
    if (d.count <= whole_digits) {
      text.append(digits).append(size(whole_digits - d.count), '0');
    } else {
      text.append(digits.substr(0, size(whole_digits))).append(1, '.').append(digits.substr(size(whole_digits)));
    }
    return;
  }
  if (d.exponent < 0 && (-d.exponent - 1) + d.count <= places) {
    text.append(1, '.').append(size(-d.exponent - 1), '0').append(digits);
    return;
  }
  text.append(1, digits[0]);
  if (d.count > 1) text.append(1, '.').append(digits.substr(1));
  const int power = d.exponent < 0 ? -d.exponent : d.exponent;
  text.append(1, 'E').append(1, d.exponent < 0 ? '-' : '+');
  if (power < 10) text.append(1, '0');
  char exponent[8];
  text.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, power).ptr);
}

}  // namespace

namespace {

void AppendJoined(std::string& text, double value, Precision precision) {
  if (std::isnan(value)) throw GameError(err::kInvalidArgument);
  const bool single = precision == Precision::kSingle;
  if (single) value = Checked(value);
  if (std::isinf(value)) throw GameError(err::kOverflow);
  if (value == 0.0) {
    text.append(" 0");
    return;
  }
  const int places = single ? 6 : 15;
  const double magnitude = std::fabs(value);
  text.append(1, value < 0 ? '-' : ' ');
  // A whole number of at most `places` digits shows all of them, as they stand.
  if (magnitude < kPowersOfTen[static_cast<std::size_t>(places)]) {
    const auto whole = static_cast<std::uint64_t>(magnitude);
    if (static_cast<double>(whole) == magnitude) {
      char digits[24];
      text.append(digits, std::to_chars(digits, digits + sizeof digits, whole).ptr);
      return;
    }
  }
  const RoundedDecimal rounded =
      RoundDecimal(magnitude, places, single ? kExactSingleDigits : kExactDoubleDigits);
  AppendDigits(text, rounded, places);
}

}  // namespace

std::string JoinedNumberText(double value, Precision precision) {
  std::string text;
  AppendJoined(text, value, precision);
  return text;
}

std::string PlainNumberText(double value, Precision precision) {
  std::string text;
  AppendJoined(text, value, precision);
  return text.append(1, ' ');
}

std::string NumberText(Number value) { return PlainNumberText(value, Precision::kSingle); }

char* PutShortNumberText(char* out, Number value) {
  const float magnitude = std::fabs(value);
  if (!(magnitude < 1e6f)) return nullptr;
  const auto whole = static_cast<std::uint32_t>(magnitude);
  if (static_cast<float>(whole) != magnitude) return nullptr;
  out[0] = value < 0 ? '-' : ' ';
  char* end = std::to_chars(out + 1, out + kShortNumberTextRoom - 1, whole).ptr;
  *end = ' ';
  return end + 1;
}

std::string WholeNumberText(std::int32_t value) {
  char digits[16];
  std::string text(value < 0 ? 0 : 1, ' ');
  text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  return text.append(1, ' ');
}

std::string NumberField(double value, int width) {
  if (std::isnan(value)) throw GameError(err::kInvalidArgument);
  if (std::isinf(value)) throw GameError(err::kOverflow);
  double whole = std::round(value);
  if (whole == 0.0) whole = 0.0;  // -0.4 shows as 0, without a sign
  const std::string joined = JoinedNumberText(whole, Precision::kDisplay);
  const std::string_view shown = joined[0] == ' ' ? std::string_view(joined).substr(1) : joined;
  const auto needed = static_cast<int>(shown.size());
  if (needed > width) return "%" + joined;
  std::string text;
  text.reserve(static_cast<std::size_t>(width));
  return text.append(static_cast<std::size_t>(width - needed), ' ').append(shown);
}

}  // namespace tavro
