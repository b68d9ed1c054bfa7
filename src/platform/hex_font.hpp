// A Unifont hex file, read only where the font table is made and checked: the program draws
// from the table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/font.hpp"

namespace tavro::platform {

class HexFont {
 public:
  // Loads a hex file; throws std::runtime_error naming the file when it cannot be read or
  // holds no glyph line. Only the file's index is built here; a glyph is decoded when asked.
  static HexFont Load(const std::string& path);

  // The glyph of a code point, or nothing when the file has no whole glyph for it. A code
  // point with several lines takes the last one that is a whole glyph.
  std::optional<Font::Glyph> GlyphOf(std::uint32_t code_point) const;

 private:
  // A line "XXXX:" followed by 32 or 64 digits: its code point and where its digits start.
  struct Entry {
    std::uint32_t code_point;
    std::uint32_t digits_at;
    bool wide;
  };

  // The glyph of a line, or nothing when one of its digits is not hexadecimal.
  std::optional<Font::Glyph> Decode(const Entry& entry) const;

  std::string text_;
  std::vector<Entry> index_;  // by code point, lines of one code point in file order
};

}  // namespace tavro::platform
