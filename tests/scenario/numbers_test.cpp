// Tests of the game's roundings, INT, MOD, division and packed digit fields.
#include "scenario/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "../platform/error_number.hpp"
#include "platform/error.hpp"

namespace tavro {
namespace {

TEST(Rounding, IntegerConversionsAtHalvesAndNegatives) {
  struct Case {
    double value;
    std::int32_t to_integer;  // half away from zero
    std::int32_t stored;      // half to even
    Number floor;
  };
  const std::vector<Case> cases = {
      {0.0, 0, 0, 0},       {0.5, 1, 0, 0},          {1.5, 2, 2, 1},
      {2.5, 3, 2, 2},       {3.5, 4, 4, 3},          {2.4999, 2, 2, 2},
      {2.5001, 3, 3, 2},    {-0.5, -1, 0, -1},       {-1.5, -2, -2, -2},
      {-2.5, -3, -2, -3},   {-3.5, -4, -4, -4},      {-2.4, -2, -2, -3},
      {-7.0, -7, -7, -7},   {1234567.5, 1234568, 1234568, 1234567},
      {2147483647.0, 2147483647, 2147483647, 2147483647.0f},
      {-2147483648.0, INT32_MIN, INT32_MIN, -2147483648.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ToInteger(c.value), c.to_integer);
    EXPECT_EQ(StoreInteger(c.value), c.stored);
    EXPECT_EQ(Int(c.value), c.floor);
  }
}

TEST(Rounding, IntTakesTheValueToSinglePrecisionFirst) {
  // Neither is a single-precision value; the game's expression would have held the
  // nearest one, 1 and 16777218.
  EXPECT_EQ(Int(0.99999999), 1.0f);
  EXPECT_EQ(Int(16777217.5), 16777218.0f);
  EXPECT_EQ(Int(-0.25), -1.0f);
}

// INT(u x n + 1) with the largest draw: computed plainly in single precision it reaches
// n + 1 for every power of two n; the pick stays at n.
TEST(PickOneOf, TheLargestDrawPicksNForEveryN) {
  const Number largest = 1.0f - 0x1p-24f;
  for (std::int32_t n = 1; n <= 16; ++n) {
    const bool power_of_two = (n & (n - 1)) == 0;
    const Number plain = Int(static_cast<double>(Checked(static_cast<double>(largest) * n)) + 1);
    EXPECT_EQ(plain, static_cast<Number>(power_of_two ? n + 1 : n)) << n;
    EXPECT_EQ(PickOneOf(largest, n), n) << n;
  }
  EXPECT_EQ(PickOneOf(largest, 1 << 20), 1 << 20);
}

TEST(PickOneOf, OtherDrawsAndNBelowOneKeepTheGamesValue) {
  struct Case {
    Number draw;
    std::int32_t n;
    std::int32_t first;
    std::int32_t pick;
  };
  const std::vector<Case> cases = {
      {0x1p-24f, 1, 1, 1},   {0x1p-24f, 16, 1, 1},  {0.5f, 6, 1, 4},      {0.25f, 4, 1, 2},
      {0.99f, 100, 1, 100},  {0.9f, 3, 1, 3},       {1.0f - 0x1p-24f, 3, 1, 3},
      {0.75f - 0x1p-24f, 4, 1, 3},  // 3 - 2^-22 + 1 is held exactly
      {0.5f, 0, 1, 1},       {1.0f - 0x1p-24f, 0, 1, 1},           // no faces: 1
      {0.5f, -3, 1, -1},     {1.0f - 0x1p-24f, -3, 1, -2},  {1.0f - 0x1p-24f, -1, 1, 0},
      // Two to five: the largest draw would give 6, while 3 - 2^-22 + 2 rounds up to 5 as
      // the game had it.
      {1.0f - 0x1p-24f, 4, 2, 5},  {0.75f - 0x1p-24f, 4, 2, 5},  {0x1p-24f, 4, 2, 2},  {0.5f, 4, 2, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PickOneOf(c.draw, c.n, c.first), c.pick) << c.draw << " x " << c.n << " + " << c.first;
  }
}

TEST(Rounding, OutOfRangeAndInvalidValuesRaiseErrors) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ErrorOf([] { ToInteger(2147483647.5); }), err::kOverflow);
  EXPECT_EQ(ErrorOf([] { ToInteger(-2147483648.5); }), err::kOverflow);
  EXPECT_EQ(ErrorOf([] { StoreInteger(2147483648.0); }), err::kOverflow);
  EXPECT_EQ(ErrorOf([] { StoreInteger(-2147483649.0); }), err::kOverflow);
  EXPECT_EQ(StoreInteger(-2147483648.5), INT32_MIN);  // half to even stays in range
  EXPECT_EQ(ErrorOf([&] { ToInteger(nan); }), err::kInvalidArgument);
  EXPECT_EQ(ErrorOf([&] { StoreInteger(nan); }), err::kInvalidArgument);
  EXPECT_EQ(ErrorOf([&] { Int(nan); }), err::kInvalidArgument);
  EXPECT_EQ(ErrorOf([] { Int(1e39); }), err::kOverflow);
}

TEST(Mod, RoundsBothOperandsAndKeepsTheDividendsSign) {
  struct Case {
    double dividend, divisor;
    std::int32_t result;
  };
  const std::vector<Case> cases = {
      {7, 3, 1},       {-7, 3, -1},    {7, -3, 1},      {-7, -3, -1},
      {6.5, 4, 3},     {-6.5, 4, -3},  {7.4, 2.5, 1},   {10, 2.5, 1},
      {10, 2.4, 0},    {0.5, 5, 1},    {-0.4, 5, 0},    {INT32_MIN, -1, 0},
      {INT32_MIN, 10, -8},             {2147483647, 2147483647, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dividend << " MOD " << c.divisor);
    EXPECT_EQ(Mod(c.dividend, c.divisor), c.result);
  }
}

TEST(Mod, DivisorRoundingToZeroOrOperandsTooLargeRaiseErrors) {
  EXPECT_EQ(ErrorOf([] { Mod(5, 0); }), err::kDivisionByZero);
  EXPECT_EQ(ErrorOf([] { Mod(5, 0.4); }), err::kDivisionByZero);
  EXPECT_EQ(ErrorOf([] { Mod(5, -0.49); }), err::kDivisionByZero);
  EXPECT_EQ(ErrorOf([] { Mod(3e9, 7); }), err::kOverflow);
  EXPECT_EQ(ErrorOf([] { Mod(7, 3e9); }), err::kOverflow);
}

TEST(Divide, ResultsInSinglePrecisionAndErrors) {
  EXPECT_EQ(Divide(1, 3), 1.0f / 3.0f);
  EXPECT_EQ(Divide(-7, 2), -3.5f);
  EXPECT_EQ(ErrorOf([] { Divide(1, 0); }), err::kDivisionByZero);
  EXPECT_EQ(ErrorOf([] { Divide(0, 0); }), err::kDivisionByZero);
  EXPECT_EQ(ErrorOf([] { Divide(3e38, 0.01); }), err::kOverflow);
  EXPECT_EQ(ErrorOf([] { Checked(std::numeric_limits<double>::quiet_NaN()); }),
            err::kInvalidArgument);
  EXPECT_EQ(ErrorOf([] { Checked(-1e39); }), err::kOverflow);
  EXPECT_EQ(Checked(0.1), 0.1f);
}

TEST(DigitField, ReadsTheGamesFormula) {
  struct Case {
    double x;
    int k, w;
    std::int32_t field;
  };
  const std::vector<Case> cases = {
      {1234567, 0, 2, 67},  {1234567, 2, 3, 345}, {1234567, 6, 1, 1}, {1234567, 7, 2, 0},
      {9999999, 0, 7, 9999999},                   {16777215, 3, 4, 6777},
      {1234.9, 0, 1, 4},    {305.5, 1, 1, 0},     {0.75, 0, 3, 0},
      // A negative value reads as the game read it: INT floors, MOD keeps the sign.
      {-1234, 1, 1, -4},    {-1234, 0, 2, -34},   {-0.5, 0, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << " k=" << c.k << " w=" << c.w);
    EXPECT_EQ(DigitField(c.x, c.k, c.w), c.field);
  }
}

TEST(DigitField, ExactForEverySevenDigitValueAroundPowersOfTen) {
  // A single-precision quotient rounds 9999999 / 10^k up to the next power of ten for some
  // k; the field must still read nines.
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(DigitField(9999999.0f, k, 1), 9);
    EXPECT_EQ(DigitField(static_cast<Number>(std::pow(10, k + 1)) - 1, k, 1), 9);
  }
}

TEST(DigitField, BadFieldsRaiseErrors) {
  EXPECT_EQ(ErrorOf([] { DigitField(5, -1, 1); }), err::kInvalidArgument);
  EXPECT_EQ(ErrorOf([] { DigitField(5, 0, 0); }), err::kInvalidArgument);
  EXPECT_EQ(ErrorOf([] { DigitField(5, 0, 10); }), err::kInvalidArgument);
  EXPECT_EQ(ErrorOf([] { DigitField(5, 39, 1); }), err::kInvalidArgument);
  EXPECT_EQ(ErrorOf([] { DigitField(3e10, 0, 2); }), err::kOverflow);
  EXPECT_EQ(ErrorOf([] { SetDigitField(5, 0, 2, 100); }), err::kInvalidArgument);
  EXPECT_EQ(ErrorOf([] { SetDigitField(5, 0, 2, -1); }), err::kInvalidArgument);
  EXPECT_EQ(ErrorOf([] { SetDigitField(3e38, 38, 2, 99); }), err::kOverflow);
}

// Every digit of INT(|x|) from the units up to digit 8, and the fraction.
struct Digits {
  std::vector<std::int32_t> digits;
  double fraction;
};

Digits Decompose(double x) {
  Digits d{{}, 0};
  const double magnitude = std::fabs(x);
  for (int k = 0; k < 9; ++k) d.digits.push_back(DigitField(magnitude, k, 1));
  d.fraction = magnitude - std::floor(magnitude);
  return d;
}

TEST(SetDigitField, ChangesOnlyItsOwnDigits) {
  struct Field {
    int k, w;
  };
  const std::vector<Field> fields = {{0, 1}, {0, 2}, {1, 1}, {2, 2},
                                     {3, 3}, {2, 4}, {5, 1}, {0, 6}};
  // Values whose results all fit single precision exactly: seven digits when whole, six
  // with a fraction of halves or quarters.
  const std::vector<double> values = {0,      7,         1234567,  9999999, 1000000,
                                      987654, 4050.5,    999999.5, 0.25,    123456.75,
                                      -4321,  -98765.25, -7,       -0.5};
  for (const double x : values) {
    const Digits before = Decompose(x);
    for (const Field& f : fields) {
      const bool with_fraction = before.fraction != 0;
      if (f.k + f.w > (with_fraction ? 6 : 7)) continue;
      const std::int32_t top = static_cast<std::int32_t>(std::pow(10, f.w)) - 1;
      for (const std::int32_t value : {0, 1, top / 2, top}) {
        SCOPED_TRACE(::testing::Message() << x << " k=" << f.k << " w=" << f.w << " := " << value);
        const Number y = SetDigitField(x, f.k, f.w, value);
        EXPECT_EQ(DigitField(std::fabs(y), f.k, f.w), value);
        EXPECT_EQ(x < 0 && y != 0, std::signbit(y)) << "the sign is kept";
        const Digits after = Decompose(y);
        EXPECT_EQ(after.fraction, before.fraction);
        for (int j = 0; j < 9; ++j) {
          if (j >= f.k && j < f.k + f.w) continue;
          EXPECT_EQ(after.digits[static_cast<std::size_t>(j)],
                    before.digits[static_cast<std::size_t>(j)])
              << "digit " << j;
        }
      }
    }
  }
}

TEST(SetDigitField, NegativeValuesWorkOnTheMagnitude) {
  EXPECT_EQ(SetDigitField(-1234.5, 1, 1, 5), -1254.5f);
  EXPECT_EQ(SetDigitField(-1234, 0, 2, 0), -1200.0f);
  EXPECT_EQ(SetDigitField(-0.5, 0, 1, 3), -3.5f);
  // Negative zero is no negative value, and a negative value cleared to 0 is plain 0.
  EXPECT_EQ(SetDigitField(-0.0, 2, 1, 4), 400.0f);
  EXPECT_FALSE(std::signbit(SetDigitField(-7, 0, 1, 0)));
}

}  // namespace
}  // namespace tavro
