// Packed decimal fields of the scenario tables: where a field sits in its cell, how its stored
// digits map to the value the rules use, and tables whose every access is range-checked.
#pragma once

#include <array>
#include <cstdint>

#include "scenario/data_error.hpp"
#include "scenario/numbers.hpp"

namespace tavro {

// How a field's stored digits s stand for its value v. Offsets and rotations exist so that a
// stored 0 means the usual rule; callers only ever see v.
struct Encoding {
  enum class Kind : std::uint8_t {
    kPlain,       // v = s
    kOffset,      // v = s + a
    kRotated,     // v = lo + (s + usual - lo) MOD span, so s = 0 is the usual value
    kComplement,  // v = a - s (a percentage stored as 100 minus the chance)
    kZeroMeans,   // v = s, except that s = 0 stands for the usual value (written back as 0)
  };
  Kind kind = Kind::kPlain;
  int a = 0;      // the offset, the complement base or the lowest value of a rotation
  int span = 0;   // the number of values of a rotation
  int usual = 0;  // the value that a stored 0 stands for (rotations, kZeroMeans)

  int Decode(int stored) const;
  int Encode(int value) const;
};

inline constexpr Encoding kPlain{};
constexpr Encoding Offset(int offset) { return {Encoding::Kind::kOffset, offset, 0, 0}; }
constexpr Encoding Rotated(int lowest, int span, int usual) {
  return {Encoding::Kind::kRotated, lowest, span, usual};
}
constexpr Encoding Complement(int base) { return {Encoding::Kind::kComplement, base, 0, 0}; }
constexpr Encoding ZeroMeans(int usual) { return {Encoding::Kind::kZeroMeans, 0, 0, usual}; }

// Digit widths with a meaning of their own.
inline constexpr int kDigitsUp = 0;  // digits k and up, no upper cut
inline constexpr int kWhole = -1;    // the whole cell, sign included

// One field: the cell (column, field or element number), its lowest digit and width, and its
// encoding.
struct PackedField {
  int cell = 0;
  int digit = 0;
  int width = kWhole;
  Encoding encoding = kPlain;
};

// The decoded value of field f in cell x.
int ReadPacked(Number x, const PackedField& f);
// Cell x with only f's digits replaced by the encoding of value. A value whose encoding does
// not fit the field's digits is refused with a DataError.
Number WritePacked(Number x, const PackedField& f, int value);
// The same two for the digits as stored, without the encoding: for the pages that show or
// write a code as it stands in the file.
int ReadStoredDigits(Number x, const PackedField& f);
Number WriteStoredDigits(Number x, const PackedField& f, int stored);

// A switch kept in a digit field: a stored 0 becomes 1 and any other digit 0, so that a
// file's stray 2-9 is switched off rather than taken below 0, where it would borrow from the
// digits beside it.
constexpr int FlippedSwitch(int stored) { return stored == 0 ? 1 : 0; }

// A field of the table tagged Tag, so that a field of one table cannot be used on another.
template <class Tag>
struct Field : PackedField {};

template <class Tag>
constexpr Field<Tag> MakeField(int cell, int digit, int width, Encoding encoding = kPlain) {
  return Field<Tag>{{cell, digit, width, encoding}};
}

// A table of Rows records of Cols numbers. Rows and cells named by values from files are
// checked on every access.
template <class Tag, int Rows, int Cols>
struct PackedTable {
  static constexpr int kRows = Rows;
  static constexpr int kCols = Cols;
  std::array<std::array<Number, Cols>, Rows> rows{};

  int Get(int row, Field<Tag> f) const { return ReadPacked(Cell(row, f.cell), f); }
  void Set(int row, Field<Tag> f, int value) {
    Number& cell = Cell(row, f.cell);
    cell = WritePacked(cell, f, value);
  }
  // The raw cell, for the file readers and writers and the scramble.
  Number& Cell(int row, int col) { return rows[Index(row)][Column(col)]; }
  Number Cell(int row, int col) const { return rows[Index(row)][Column(col)]; }
  std::array<Number, Cols>& Row(int row) { return rows[Index(row)]; }
  const std::array<Number, Cols>& Row(int row) const { return rows[Index(row)]; }

 private:
  static std::size_t Index(int row) {
    return static_cast<std::size_t>(CheckedIndex(row, 0, Rows - 1, Tag::kRowName));
  }
  static std::size_t Column(int col) {
    return static_cast<std::size_t>(CheckedIndex(col, 0, Cols - 1, Tag::kCellName));
  }
};

// A single record of Size numbers (the settings, the party state).
template <class Tag, int Size>
struct PackedRecord {
  static constexpr int kSize = Size;
  std::array<Number, Size> cells{};

  int Get(Field<Tag> f) const { return ReadPacked(Cell(f.cell), f); }
  void Set(Field<Tag> f, int value) {
    Number& cell = Cell(f.cell);
    cell = WritePacked(cell, f, value);
  }
  Number& Cell(int i) { return cells[Index(i)]; }
  Number Cell(int i) const { return cells[Index(i)]; }

 private:
  static std::size_t Index(int i) {
    return static_cast<std::size_t>(CheckedIndex(i, 0, Size - 1, Tag::kCellName));
  }
};

}  // namespace tavro
