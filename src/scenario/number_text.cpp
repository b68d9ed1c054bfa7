// The printed forms of numbers: the plain text with its sign position, and the field.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.hpp"
#include "scenario/numbers.hpp"

namespace tavro {
namespace {

// Enough digits to print any float's (112) or double's (767) decimal expansion exactly,
// so that the rounding below sees the true digits and not printf's own rounding.
constexpr int kExactSingleDigits = 120;
constexpr int kExactDoubleDigits = 800;
constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

struct RoundedDecimal {
  std::string digits;  // significant digits, no trailing zeros, at least one
  int exponent = 0;    // the value is digits[0].digits[1..] x 10^exponent
};

// Rounds a positive value half up to `places` significant digits of its exact expansion.
RoundedDecimal RoundDecimal(double magnitude, int places, int exact_digits) {
  std::vector<char> buffer(static_cast<std::size_t>(exact_digits) + 16);
  std::snprintf(buffer.data(), buffer.size(), "%.*e", exact_digits, magnitude);
  const std::string_view printed(buffer.data());  // "d.ddd...e+XX"
  const std::size_t exponent_at = printed.find('e');
  const auto count = static_cast<std::size_t>(places);
  RoundedDecimal result;
  result.exponent = std::stoi(std::string(printed.substr(exponent_at + 1)));
  std::string& kept = result.digits;
  kept.append(1, printed[0]).append(printed.substr(2, count - 1));
  if (printed[count + 1] >= '5') {  // the first digit dropped, just after the point's offset
    std::size_t at = count;
    while (at > 0 && kept[at - 1] == '9') kept[--at] = '0';
    if (at == 0) {
      kept[0] = '1';
      ++result.exponent;
    } else {
      ++kept[at - 1];
    }
  }
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  return result;
}

// The digits in fixed form while they fit `places` digits before or after the point,
// otherwise in exponent form. Built by appending: GCC 12 warns falsely on "." + string.
std::string DigitsText(const RoundedDecimal& d, int places) {
  const auto count = static_cast<int>(d.digits.size());
  const auto size = [](int n) { return static_cast<std::size_t>(n); };
  std::string text;
  if (d.exponent >= 0 && d.exponent < places) {
    const int whole_digits = d.exponent + 1;
    text.append(d.digits, 0, size(std::min(count, whole_digits)));
    text.append(size(std::max(0, whole_digits - count)), '0');
    if (count > whole_digits) text.append(1, '.').append(d.digits, size(whole_digits));
    return text;
  }
  if (d.exponent < 0 && (-d.exponent - 1) + count <= places) {
    text.append(1, '.').append(size(-d.exponent - 1), '0').append(d.digits);
    return text;
  }
  text.append(1, d.digits[0]);
  if (count > 1) text.append(1, '.').append(d.digits, 1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return text.append(exponent);
}

}  // namespace

std::string JoinedNumberText(double value, Precision precision) {
  if (std::isnan(value)) throw GameError(err::kInvalidArgument);
  const bool single = precision == Precision::kSingle;
  if (single) value = Checked(value);
  if (std::isinf(value)) throw GameError(err::kOverflow);
  if (value == 0.0) return " 0";
  const int places = single ? 6 : 15;
  std::string text(1, value < 0 ? '-' : ' ');
  // A whole number of at most `places` digits prints as its digits: most values of the data
  // files are such, and the exact expansion below costs far more.
  const double magnitude = std::fabs(value);
  if (magnitude < kPowersOfTen[places] && magnitude == std::floor(magnitude)) {
    return text.append(std::to_string(static_cast<long long>(magnitude)));
  }
  const RoundedDecimal rounded =
      RoundDecimal(magnitude, places, single ? kExactSingleDigits : kExactDoubleDigits);
  return text.append(DigitsText(rounded, places));
}

std::string PlainNumberText(double value, Precision precision) {
  return JoinedNumberText(value, precision).append(1, ' ');
}

std::string NumberText(Number value) { return PlainNumberText(value, Precision::kSingle); }

std::string WholeNumberText(std::int32_t value) {
  std::string text = value < 0 ? "" : " ";
  return text.append(std::to_string(value)).append(1, ' ');
}

std::string NumberField(double value, int width) {
  if (std::isnan(value)) throw GameError(err::kInvalidArgument);
  if (std::isinf(value)) throw GameError(err::kOverflow);
  double whole = std::round(value);
  if (whole == 0.0) whole = 0.0;  // -0.4 shows as 0, without a sign
  const std::string joined = JoinedNumberText(whole, Precision::kDisplay);
  const std::string_view shown = joined[0] == ' ' ? std::string_view(joined).substr(1) : joined;
  const auto needed = static_cast<int>(shown.size());
  std::string text =
      needed > width ? "%" : std::string(static_cast<std::size_t>(width - needed), ' ');
  return text.append(needed > width ? std::string_view(joined) : shown);
}

}  // namespace tavro
