// The printed number forms against a plain reference over millions of values: the
// reference prints every value's exact decimal expansion with snprintf and rounds it by
// hand, the slow road the forms must agree with byte for byte.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data_files/value_line.hpp"
#include "scenario/numbers.hpp"

namespace tavro {
namespace {

// ---- The reference: the exact expansion, rounded half up on its first dropped digit. ----

struct Decimal {
  std::string digits;  // significant digits, no trailing zeros
  int exponent = 0;
};

// Digits after the point that print a double's exact decimal expansion whole. The value is
// M x 2^p with M below 2^53: a whole number of at most 309 digits when p >= 0, else
// M x 5^-p / 10^-p, whose digits are at most M's 16 and 5^-p's (log10 5 < 0.7).
int ExactPrecision(double magnitude) {
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  const int p = exponent - 53;
  return p >= 0 ? 320 : 17 + (-p * 7 + 9) / 10;
}

Decimal ReferenceRound(double magnitude, int places) {
  std::vector<char> buffer(840);
  std::snprintf(buffer.data(), buffer.size(), "%.*e", ExactPrecision(magnitude), magnitude);
  const std::string_view printed(buffer.data());
  Decimal result;
  result.exponent = std::stoi(std::string(printed.substr(printed.find('e') + 1)));
  std::string& kept = result.digits;
  kept.append(1, printed[0]).append(printed.substr(2, static_cast<std::size_t>(places - 1)));
  if (printed[static_cast<std::size_t>(places) + 1] >= '5') {
    std::size_t at = kept.size();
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

std::string ReferenceDigits(const Decimal& d, int places) {
  const auto count = static_cast<int>(d.digits.size());
  if (d.exponent >= 0 && d.exponent < places) {
    const int whole = d.exponent + 1;
    std::string text = d.digits.substr(0, static_cast<std::size_t>(std::min(count, whole)));
    text += std::string(static_cast<std::size_t>(std::max(0, whole - count)), '0');
    if (count > whole) text += "." + d.digits.substr(static_cast<std::size_t>(whole));
    return text;
  }
  if (d.exponent < 0 && (-d.exponent - 1) + count <= places) {
    return "." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  }
  std::string text = d.digits.substr(0, 1);
  if (count > 1) text += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + exponent;
}

// `value` is already in the precision's range (a float's value for six places).
std::string ReferenceJoined(double value, int places) {
  if (value == 0.0) return " 0";
  return (value < 0 ? "-" : " ") + ReferenceDigits(ReferenceRound(std::fabs(value), places), places);
}

// The data item of a single-precision value: the six-digit form where it reads back as the
// value, else a whole value with all its digits and any other with the fewest of seven to
// nine significant digits that read back.
std::string ReferenceItem(float value) {
  const std::string six = ReferenceJoined(value, 6);
  const double magnitude = std::fabs(value);
  const auto reads_back = [magnitude](const std::string& digits) {
    return static_cast<double>(std::strtof(digits.c_str(), nullptr)) == magnitude;
  };
  if (reads_back(six.substr(1))) return six;
  const std::string sign = six.substr(0, 1);
  if (magnitude == std::floor(magnitude)) {
    char whole[64];
    std::snprintf(whole, sizeof whole, "%.0f", magnitude);
    return sign + whole;
  }
  for (int places = 7; places < 9; ++places) {
    const std::string longer = ReferenceDigits(ReferenceRound(magnitude, places), places);
    if (reads_back(longer)) return sign + longer;
  }
  return sign + ReferenceDigits(ReferenceRound(magnitude, 9), 9);
}

// The field of a value whose rounded whole number has the joined text `joined`.
std::string ReferenceField(const std::string& joined, int width) {
  const std::string shown = joined[0] == ' ' ? joined.substr(1) : joined;
  const auto needed = static_cast<int>(shown.size());
  if (needed > width) return "%" + joined;
  return std::string(static_cast<std::size_t>(width - needed), ' ') + shown;
}

// ---- The comparisons. ----

// Every form a single-precision value takes: the plain text, the joined text and the data
// item, which the files' reader takes back as the value itself.
void ExpectSingleForms(float value) {
  const std::string joined = ReferenceJoined(value, 6);
  ASSERT_EQ(NumberText(value), joined + " ") << "value " << std::hexfloat << value;
  ASSERT_EQ(JoinedNumberText(value), joined) << "value " << std::hexfloat << value;
  ItemWriter item;
  item.Number(value);
  ASSERT_EQ(item.FileText(), ReferenceItem(value) + " \r\n") << "value " << std::hexfloat << value;
  ASSERT_EQ(ItemReader::FromText(std::string(item.FileText())).Number(), value)
      << "value " << std::hexfloat << value;
}

void ExpectDisplayForms(double value) {
  ASSERT_EQ(PlainNumberText(value, Precision::kDisplay), ReferenceJoined(value, 15) + " ")
      << "value " << std::hexfloat << value;
}

// Width 1 and 4 show the overflow form ("%" and the joined text) for most values.
void ExpectFields(double value) {
  double whole = std::round(value);
  if (whole == 0.0) whole = 0.0;
  const std::string joined = ReferenceJoined(whole, 15);
  for (const int width : {1, 4, 7, 12}) {
    ASSERT_EQ(NumberField(value, width), ReferenceField(joined, width))
        << "value " << std::hexfloat << value << " width " << width;
  }
}

void ExpectAllForms(double value) {
  ExpectDisplayForms(value);
  ExpectFields(value);
  if (std::fabs(value) <= FLT_MAX) ExpectSingleForms(static_cast<float>(value));
  if (value >= INT32_MIN && value <= INT32_MAX && value == std::floor(value)) {
    const auto whole = static_cast<std::int32_t>(value);
    ASSERT_EQ(WholeNumberText(whole), (whole < 0 ? "" : " ") + std::to_string(whole) + " ");
  }
}

// Whole numbers around the edges where the digits count or the precision changes: 10^5-10^8
// (six and seven digits, the first that single precision rounds), 2^24 (the last whole
// number single precision holds exactly) and 10^15-10^16 (the display's fifteen digits),
// each with its negative.
TEST(NumberTextProperty, WholeNumbersAtTheEdgesOfSixAndSevenDigits) {
  const double edges[] = {1e5, 1e6, 1e7, 1e8, 16777216.0, 1e15, 1e16, 2147483648.0};
  for (const double edge : edges) {
    for (double offset = -20000; offset <= 20000; ++offset) {
      ExpectAllForms(edge + offset);
      ExpectAllForms(-(edge + offset));
      if (HasFailure()) return;
    }
  }
}

// Halves and near-halves: the first dropped digit is exactly 5, or a 4 or 5 followed by
// a long run of nines or zeros, which a short print cannot tell apart.
TEST(NumberTextProperty, HalvesAndTheirNeighbours) {
  std::vector<double> wholes;
  for (const double edge : {1e5, 1e6, 8388608.0}) {
    for (double offset = -10000; offset <= 10000; ++offset) wholes.push_back(edge + offset);
  }
  for (double whole = 100000; whole < 1e6; whole += 7) wholes.push_back(whole);
  for (const double whole : wholes) {
    if (HasFailure()) return;
    const double half = whole + 0.5;
    for (const double value : {half, std::nextafter(half, 0.0), std::nextafter(half, 2e6)}) {
      ExpectSingleForms(static_cast<float>(value));
      ExpectSingleForms(std::nextafter(static_cast<float>(value), 0.0f));
      ExpectSingleForms(std::nextafter(static_cast<float>(value), 2e6f));
    }
  }
  // Fifteen digits and a half, in double precision, and scaled halves (12345.65 and so on).
  std::mt19937_64 draw(29);
  for (int i = 0; i < 100000; ++i) {
    if (HasFailure()) return;
    const double whole = static_cast<double>(draw() % 900000000000000 + 100000000000000);
    const double half = i % 2 ? whole + 0.5 : -(whole + 0.5);
    ExpectDisplayForms(half);
    ExpectDisplayForms(std::nextafter(half, 0.0));
    ExpectDisplayForms(std::nextafter(half, 1e300));
    const double scaled = (static_cast<double>(draw() % 9000000 + 1000000) + 0.5) / std::pow(10.0, draw() % 12);
    ExpectSingleForms(static_cast<float>(scaled));
    ExpectDisplayForms(scaled);
  }
}

TEST(NumberTextProperty, PowersOfTenAndTheirNeighbours) {
  for (int power = -45; power <= 38; ++power) {
    const float value = std::pow(10.0f, static_cast<float>(power));
    for (float v = value, k = 0; k < 50; ++k, v = std::nextafter(v, 0.0f)) ExpectSingleForms(v);
    for (float v = value, k = 0; k < 50; ++k, v = std::nextafter(v, FLT_MAX)) ExpectSingleForms(v);
  }
  for (int power = -320; power <= 308; ++power) {
    const double value = std::pow(10.0, power);
    for (double v = value, k = 0; k < 20; ++k, v = std::nextafter(v, 0.0)) ExpectAllForms(v);
    for (double v = value, k = 0; k < 20; ++k, v = std::nextafter(v, DBL_MAX)) ExpectAllForms(v);
  }
}

// Random bit patterns cover every exponent evenly, subnormals included.
TEST(NumberTextProperty, RandomFloats) {
  std::mt19937 draw(27);
  for (int i = 0; i < 1500000; ++i) {
    const std::uint32_t bits = draw();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    ExpectSingleForms(value);
    if (HasFailure()) return;
  }
}

TEST(NumberTextProperty, RandomDoubles) {
  std::mt19937_64 draw(28);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = draw();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    ExpectAllForms(value);
    // Values of the sizes the game holds, with fractions.
    ExpectAllForms(static_cast<double>(static_cast<std::int64_t>(draw() % 20000000000) - 10000000000) / 1024);
    if (HasFailure()) return;
  }
}

// Negative zero prints as zero, without a sign, in every form.
TEST(NumberTextProperty, Zeros) {
  ExpectAllForms(0.0);
  ExpectAllForms(-0.0);
  ExpectAllForms(-0.4);
}

}  // namespace
}  // namespace tavro
