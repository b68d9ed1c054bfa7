// Reading and writing packed decimal fields through their encodings.
#include "scenario/packed_field.hpp"

#include <cstdint>
#include <string>

namespace tavro {

namespace {

int FloorMod(std::int64_t value, int span) {
  const auto r = static_cast<int>(value % span);
  return r < 0 ? r + span : r;
}

// A whole field of a hand-edited file may take 32 bits, so its offset can carry it past them:
// such a value is the number error 6, never a wrapped one.
int Whole(std::int64_t value) { return ToInteger(static_cast<double>(value)); }

// "Digits k and up" reach digit 8: every whole value that single precision holds exactly, and
// never a power of ten beyond the 32-bit range.
constexpr int kTopDigit = 8;

int Width(const PackedField& f) {
  if (f.width != kDigitsUp) return f.width;
  return f.digit < kTopDigit ? kTopDigit + 1 - f.digit : 1;
}

}  // namespace

int Encoding::Decode(int stored) const {
  switch (kind) {
    case Kind::kPlain:
      return stored;
    case Kind::kOffset:
      return Whole(std::int64_t{stored} + a);
    case Kind::kRotated:
      return a + FloorMod(std::int64_t{stored} + usual - a, span);
    case Kind::kComplement:
      return Whole(std::int64_t{a} - stored);
    case Kind::kZeroMeans:
      return stored == 0 ? usual : stored;
  }
  return stored;
}

int Encoding::Encode(int value) const {
  switch (kind) {
    case Kind::kPlain:
      return value;
    case Kind::kOffset:
      return Whole(std::int64_t{value} - a);
    case Kind::kRotated:
      return FloorMod(std::int64_t{value} - usual, span);
    case Kind::kComplement:
      return Whole(std::int64_t{a} - value);
    case Kind::kZeroMeans:
      return value == usual ? 0 : value;
  }
  return value;
}

int ReadPacked(Number x, const PackedField& f) {
  if (f.width == kWhole) return f.encoding.Decode(ToInteger(x));
  return f.encoding.Decode(DigitField(x, f.digit, Width(f)));
}

Number WritePacked(Number x, const PackedField& f, int value) {
  const int stored = f.encoding.Encode(value);
  if (f.width == kWhole) return static_cast<Number>(stored);
  const int width = Width(f);
  std::int64_t limit = 1;
  for (int i = 0; i < width; ++i) limit *= 10;
  if (stored < 0 || stored >= limit) {
    throw DataError("value " + std::to_string(value) + " does not fit digits " +
                    std::to_string(f.digit) + " of cell " + std::to_string(f.cell));
  }
  return SetDigitField(x, f.digit, width, stored);
}

int ReadStoredDigits(Number x, const PackedField& f) {
  return ReadPacked(x, PackedField{f.cell, f.digit, f.width, kPlain});
}

Number WriteStoredDigits(Number x, const PackedField& f, int stored) {
  return WritePacked(x, PackedField{f.cell, f.digit, f.width, kPlain}, stored);
}

}  // namespace tavro
