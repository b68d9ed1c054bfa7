// Reading and writing packed decimal fields through their encodings.
#include "scenario/packed_field.hpp"

#include <string>

namespace tavro {

namespace {

int FloorMod(int value, int span) {
  int r = value % span;
  return r < 0 ? r + span : r;
}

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
      return stored + a;
    case Kind::kRotated:
      return a + FloorMod(stored + usual - a, span);
    case Kind::kComplement:
      return a - stored;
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
      return value - a;
    case Kind::kRotated:
      return FloorMod(value - usual, span);
    case Kind::kComplement:
      return a - value;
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
