// The program's arithmetic: single-precision values, the roundings of integer conversion,
// INT and MOD, packed decimal digit fields, and the printed number forms.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavro {

// Every game value is a single-precision number.
using Number = float;

// Checks a computed value and stores it in single precision: NaN raises 5, a value that
// does not fit single precision raises 6. The game computes in single precision; computing
// a sum, difference, product or quotient of two Numbers in double and passing it here gives
// exactly the single-precision result, because double holds more than twice the digits.
//
// That holds for one operation only. The game rounds after every operation of a formula, so
// a formula of several operations takes one rounding per operation, in the game's order:
// Checked per sum, difference or product, Divide per quotient, and Int, which rounds its
// argument, for the last. INT(a x r + 0.999) is Int(Checked(a * r) + 0.999f), never
// Int(a * r + 0.999). Its constants are float literals: 0.999 and 1.3 are not
// single-precision values, 0.999f and 1.3f are. A chain may stay unrounded only where every
// step is exact for every value it can take (whole numbers below 2^24, a product or quotient
// by a power of two). A comparison compares rounded values, so each of its sides follows the
// same rule.
inline Number Checked(double value);

// Conversion to an integer for an index, an argument or a MOD operand: half away from zero
// (2.5 -> 3, -2.5 -> -3). A value outside the 32-bit range raises error 6, NaN 5.
inline std::int32_t ToInteger(double value);

// Storing into an integer table: half to even (2.5 -> 2, 3.5 -> 4). Out of range raises 6.
std::int32_t StoreInteger(double value);

// INT: the floor, as a Number. The value is first taken to single precision, as the game's
// expression would have been.
Number Int(double value);

// INT(draw x n + first) for a draw in (0, 1): one of the n whole numbers from first (1 to n
// by default), as a die of n faces, a party position or a slot of n. In single precision the
// largest draw, 1 - 2^-24, times a power of two n lies half a step below n, and adding first
// can round that tie up to n + first; that one value is taken as the last of the n, so that
// no roll passes its die. Every other draw keeps the game's value, and so does every n below
// 1 (n = 0 gives first).
std::int32_t PickOneOf(Number draw, std::int32_t n, std::int32_t first = 1);

// MOD: both operands rounded as ToInteger, remainder with the sign of the dividend.
// A divisor that rounds to 0 raises error 11.
inline std::int32_t Mod(double dividend, double divisor);

// Division in single precision; a zero divisor raises 11, a result too large 6.
Number Divide(double dividend, double divisor);

// A packed decimal field: the w digits from digit k (units digit is 0) of INT(x), read
// exactly as the game reads it: INT(x / 10^k) MOD 10^w. For x >= 0 that is the field's
// digits; for a negative x the game's formula gives a value <= 0 (INT(-1234 / 10) MOD 10
// is -4), and it is kept so, because rules compare against what the game read.
// k runs 0-38 and w 1-9; anything else raises 5. A quotient beyond 32 bits raises 6.
std::int32_t DigitField(double x, int k, int w);

// x with only those w digits replaced by value (0 <= value < 10^w, else 5); every other
// digit and any fraction are kept. A negative x has its magnitude's digits replaced and
// keeps its sign (-1234.5 with digit 1 set to 5 gives -1254.5; a result of 0 is plain 0),
// so that no field of it borrows from another. The result is exact while it fits single
// precision (every value of up to seven digits, or six with a fraction of halves or
// quarters).
Number SetDigitField(double x, int k, int w, std::int32_t value);

// How many significant digits a number shows: a value held in single precision shows six;
// values of the 32-bit tables and values computed for the display show fifteen.
enum class Precision { kSingle, kDisplay };

// A number shown without a field: a sign position (blank for zero and above, "-" below),
// the value rounded half up on its exact decimal expansion to the precision's digits
// with trailing zeros dropped, in fixed form (no 0 before the point) while it has at most
// that many digits before the point and, below 1, after it; otherwise in exponent form
// ("1.23457E+06"); then one blank. With Precision::kSingle the value is first taken to
// single precision. NaN raises 5, an infinite value 6.
std::string PlainNumberText(double value, Precision precision = Precision::kSingle);
// The same text without the trailing blank: a number joined into a message or drawn at a
// pixel position (" 5", "-3").
std::string JoinedNumberText(double value, Precision precision = Precision::kSingle);

// A number on the text grid: the plain text of a single-precision value: 5 -> " 5 ",
// 0.5 -> " .5 ", 1234567 -> " 1.23457E+06 ".
std::string NumberText(Number value);
// A number item of the data files: NumberText wherever that reads back as the value (to the
// nearest single-precision value, as the files' reader takes it). A value whose six digits
// would not read back is written with as many as it needs: a whole value with all its digits
// (1234567 -> " 1234567 "), any other with the fewest of seven to nine significant digits
// that read back, laid out as NumberText lays out its six (32782.25 -> " 32782.25 ").
std::string ItemNumberText(Number value);
// The item of a whole number below 1,000,000 in magnitude (" 5 ", "-120 "), as most items
// of a data file are, written at `out`, which has room for kShortNumberTextRoom bytes: the
// end of what was written, or nullptr (nothing written) for any other value.
inline constexpr std::size_t kShortNumberTextRoom = 9;
char* PutShortNumberText(char* out, Number value);
// A 32-bit whole number with all its digits: a sign position, the digits, one blank.
std::string WholeNumberText(std::int32_t value);

// A number in a field of width positions: rounded half away from zero, right-aligned,
// padded on the left with blanks, a minus sign right before the first digit. A number that
// needs more positions is written as "%" and its joined text (" 123456" with its sign
// position), growing beyond the width. The rounded whole number is what overflows, shown
// with every digit up to fifteen. NaN raises 5, an infinite value 6.
std::string NumberField(double value, int width);

// Every rule goes through the three above, so their usual case is inline; their errors
// are raised out of line.
namespace number_errors {
[[noreturn]] void RaiseOutOfRange(double value);  // 5 for NaN, else 6
[[noreturn]] void RaiseDivisionByZero();         // 11
}  // namespace number_errors

inline Number Checked(double value) {
  const auto single = static_cast<float>(value);
  if (!std::isfinite(single)) [[unlikely]] number_errors::RaiseOutOfRange(value);
  return single;
}

// Half away from zero without a call to round: the part below the point of a double is
// always exact.
inline std::int32_t ToInteger(double value) {
  if (!(value > -2147483648.5 && value < 2147483647.5)) [[unlikely]] number_errors::RaiseOutOfRange(value);
  auto whole = static_cast<std::int64_t>(value);
  const double part = value - static_cast<double>(whole);
  if (part >= 0.5) {
    ++whole;
  } else if (part <= -0.5) {
    --whole;
  }
  return static_cast<std::int32_t>(whole);
}

inline std::int32_t Mod(double dividend, double divisor) {
  const std::int32_t a = ToInteger(dividend);
  const std::int32_t b = ToInteger(divisor);
  if (b == 0) [[unlikely]] number_errors::RaiseDivisionByZero();
  if (b == -1) return 0;  // the one quotient that overflows 32 bits has no remainder
  return a % b;           // C++ keeps the dividend's sign, as the game does
}

}  // namespace tavro
