// Tables of names (UTF-8 texts whose lengths count cp932 bytes), with checked rows and the cuts
// that keep a name within its byte length.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "scenario/data_error.hpp"

namespace tavro {

template <class Tag, int Rows, int Cols = 1>
struct NameTable {
  static constexpr int kRows = Rows;
  static constexpr int kCols = Cols;
  std::array<std::array<std::string, Cols>, Rows> rows{};

  std::string& At(int row, int col = 0) { return rows[Index(row)][Column(col)]; }
  const std::string& At(int row, int col = 0) const { return rows[Index(row)][Column(col)]; }
  void Clear() {
    for (auto& row : rows) row.fill(std::string());
  }

 private:
  static std::size_t Index(int row) {
    return static_cast<std::size_t>(CheckedIndex(row, 0, Rows - 1, Tag::kRowName));
  }
  static std::size_t Column(int col) {
    return static_cast<std::size_t>(CheckedIndex(col, 0, Cols - 1, Tag::kRowName));
  }
};

// The first bytes of a text in cp932 bytes, dropping a lead byte that would be left alone.
std::string CutName(std::string_view text, int bytes);
// The text cut to bytes and filled with blanks to exactly that many cp932 bytes.
std::string PadName(std::string_view text, int bytes);
// A floor message's cp932 bytes as they are written on the screen: a byte 0, which holds
// nothing, and a first byte of a double-byte character without its second show as blanks.
std::string ShownFloorMessage(std::string bytes);

// Byte lengths of the names.
inline constexpr int kClassNameBytes = 12;
inline constexpr int kRaceNameBytes = 10;
inline constexpr int kMonsterNameBytes = 16;
inline constexpr int kItemNameBytes = 16;
inline constexpr int kSpellNameBytes = 18;
inline constexpr int kTrapNameBytes = 16;
inline constexpr int kCharacterNameBytes = 12;

}  // namespace tavro
