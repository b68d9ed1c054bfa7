// The program's arithmetic: single-precision values, the roundings of integer conversion,
// INT and MOD, packed decimal digit fields, and the printed number forms.
#pragma once

#include <cstdint>
#include <string>

namespace tavro {

// Every game value is a single-precision number.
using Number = float;

// Conversion to an integer for an index, an argument or a MOD operand: half away from zero
// (2.5 -> 3, -2.5 -> -3). A value outside the 32-bit range raises error 6.
std::int32_t ToInteger(double value);

// Storing into an integer table: half to even (2.5 -> 2, 3.5 -> 4). Out of range raises 6.
std::int32_t StoreInteger(double value);

// INT: the floor, as a Number.
Number Int(double value);

// MOD: both operands rounded as ToInteger, remainder with the sign of the dividend.
// A divisor that rounds to 0 raises error 11.
std::int32_t Mod(double dividend, double divisor);

// Division in single precision; a zero divisor raises 11, an infinite result 6.
Number Divide(double dividend, double divisor);

// Checks a computed value: infinite or beyond single precision raises 6, NaN raises 5.
Number Checked(double value);

// A packed decimal field: the w digits from digit k (units digit is 0) of INT(x):
// INT(x / 10^k) MOD 10^w.
std::int32_t DigitField(double x, int k, int w);
// x with only those w digits replaced by value (0 <= value < 10^w); every other digit,
// the sign and any fraction of x are kept.
Number SetDigitField(double x, int k, int w, std::int32_t value);

// The number form of printing and of the data files: a sign position (blank or "-"), at most
// six significant digits (exponent form beyond), one trailing blank: 5 -> " 5 ", 0.5 -> " .5 ",
// 1234567 -> " 1.23457E+06 ".
std::string NumberText(double value);
// A 32-bit whole number with all its digits: a sign position, the digits, one blank.
std::string WholeNumberText(std::int32_t value);

}  // namespace tavro
