// Tests of the printed number forms: the plain text, the whole number and the field.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../platform/error_number.hpp"
#include "platform/error.hpp"
#include "scenario/numbers.hpp"

namespace tavro {
namespace {

struct TextCase {
  double value;
  const char* text;
};

TEST(NumberText, SingleValuesShowSixDigitsThenTheExponentForm) {
  const std::vector<TextCase> cases = {
      // The file format's own examples.
      {0, " 0 "},
      {5, " 5 "},
      {-5, "-5 "},
      {0.5, " .5 "},
      {12.5, " 12.5 "},
      {999999, " 999999 "},
      {123456.5, " 123457 "},
      {999999.5, " 1E+06 "},
      {1000000, " 1E+06 "},
      {1234567, " 1.23457E+06 "},
      {-2500000, "-2.5E+06 "},
      {0.0123456, " 1.23456E-02 "},
      // Six-digit edges: a seventh digit of exactly 5 rounds up, not to even.
      {1234565, " 1.23457E+06 "},
      {999999.4, " 999999 "},  // held as 999999.375
      {123456.4, " 123456 "},  // held as 123456.3984375
      {-999999, "-999999 "},
      {-999999.5, "-1E+06 "},
      {16777216, " 1.67772E+07 "},
      {16777217, " 1.67772E+07 "},
      {100000, " 100000 "},
      {1e10, " 1E+10 "},
      // Fractions: the exact expansion of the held value decides.
      {-0.5, "-.5 "},
      {0.1, " .1 "},
      {1.0 / 3.0, " .333333 "},
      {2.0 / 3.0, " .666667 "},
      {1234.5678, " 1234.57 "},
      {0.9999995, " 1 "},     // held as 0.9999995231...: the carry runs through every nine
      {0.012345, " .012345 "},  // six places after the point still fit
      {0.0012345, " 1.2345E-03 "},  // held as 0.0012344999...: seven places do not
      {0.000001, " .000001 "},  // held as 9.99999997e-07: rounds up to six places
      {0.0000001, " 1E-07 "},
      {1.5e-10, " 1.5E-10 "},
      // The extremes of single precision.
      {FLT_MAX, " 3.40282E+38 "},
      {-FLT_MAX, "-3.40282E+38 "},
      {std::numeric_limits<float>::denorm_min(), " 1.4013E-45 "},
      {-0.0, " 0 "},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(NumberText(static_cast<Number>(c.value)), c.text);
    EXPECT_EQ(PlainNumberText(c.value), c.text);
  }
}

TEST(NumberText, DisplayValuesShowFifteenDigits) {
  const std::vector<TextCase> cases = {
      {1234567, " 1234567 "},
      {-2147483648.0, "-2147483648 "},
      {0.1, " .1 "},
      {999999999999999, " 999999999999999 "},
      {9999999999999998, " 1E+16 "},
      {1234567890123456, " 1.23456789012346E+15 "},
      {0.000000000000001, " .000000000000001 "},
      {0.0000000000000012, " 1.2E-15 "},
      {1e-300, " 1E-300 "},
      {-12.25, "-12.25 "},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(PlainNumberText(c.value, Precision::kDisplay), c.text);
  }
  // The same value held in single precision shows six digits.
  EXPECT_EQ(PlainNumberText(1234567), " 1.23457E+06 ");
}

TEST(NumberText, JoinedTextDropsOnlyTheTrailingBlank) {
  EXPECT_EQ(JoinedNumberText(5), " 5");
  EXPECT_EQ(JoinedNumberText(-3), "-3");
  EXPECT_EQ(JoinedNumberText(0.5), " .5");
  EXPECT_EQ(JoinedNumberText(1234567, Precision::kDisplay), " 1234567");
}

TEST(NumberText, WholeNumbersKeepEveryDigit) {
  struct Case {
    std::int32_t value;
    const char* text;
  };
  const std::vector<Case> cases = {{0, " 0 "},
                                   {7, " 7 "},
                                   {-7, "-7 "},
                                   {1234567, " 1234567 "},
                                   {INT32_MAX, " 2147483647 "},
                                   {INT32_MIN, "-2147483648 "}};
  for (const Case& c : cases) {
    EXPECT_EQ(WholeNumberText(c.value), c.text);
    EXPECT_EQ(PlainNumberText(c.value, Precision::kDisplay), c.text);
  }
}

TEST(NumberField, RightAlignsTheRoundedNumberOrOverflowsWithPercent) {
  struct Case {
    double value;
    int width;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, 4, "   0"},      {5, 4, "   5"},         {-5, 4, "  -5"},
      {2.5, 3, "  3"},     {-2.5, 3, " -3"},        {-0.4, 2, " 0"},
      {0.5, 1, "1"},       {9999, 4, "9999"},       {-999, 4, "-999"},
      {7, 1, "7"},         {10, 1, "% 10"},         {99.5, 2, "% 100"},
      {-9.5, 2, "%-10"},   {-1000, 4, "%-1000"},    {10000, 4, "% 10000"},
      {123456, 5, "% 123456"},                      {1234567, 10, "   1234567"},
      // The rounded whole number overflows with all its digits, not six.
      {1234567, 5, "% 1234567"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " in " << c.width);
    EXPECT_EQ(NumberField(c.value, c.width), c.text);
  }
}

TEST(NumberText, InvalidValuesRaiseErrors) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ErrorOf([&] { PlainNumberText(nan); }), err::kInvalidArgument);
  EXPECT_EQ(ErrorOf([&] { PlainNumberText(inf, Precision::kDisplay); }), err::kOverflow);
  EXPECT_EQ(ErrorOf([] { PlainNumberText(1e39); }), err::kOverflow);
  EXPECT_EQ(ErrorOf([&] { NumberField(nan, 3); }), err::kInvalidArgument);
  EXPECT_EQ(ErrorOf([&] { NumberField(-inf, 3); }), err::kOverflow);
}

}  // namespace
}  // namespace tavro
