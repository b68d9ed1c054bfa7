// The bitmap font: 8 x 16 half-width and 16 x 16 full-width glyphs from a Unifont hex file.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavro::platform {

class Font {
 public:
  struct Glyph {
    int width = 8;                 // 8 or 16
    std::vector<std::uint16_t> rows;  // 16 rows, bit (width - 1 - x) is pixel x
  };

  // Loads a hex font file; throws std::runtime_error naming the file when it cannot be read
  // or holds no glyph line. Only the file's index is built here: a screen draws a few
  // hundred of its tens of thousands of glyphs, each decoded when it is first drawn.
  static Font Load(const std::string& path);

  // The glyph of a code point; a replacement box when the font lacks it. A code point with
  // several lines takes the last one that is a whole glyph.
  const Glyph& GlyphFor(std::uint32_t code_point) const;

 private:
  // A line "XXXX:" followed by 32 or 64 digits: its code point and where its digits start.
  struct Entry {
    std::uint32_t code_point;
    std::uint32_t digits_at;
    bool wide;
  };

  // The glyph of a line, or false when one of its digits is not hexadecimal.
  bool Decode(const Entry& entry, Glyph& glyph) const;

  std::string text_;
  std::vector<Entry> index_;  // by code point, lines of one code point in file order
  mutable std::unordered_map<std::uint32_t, Glyph> decoded_;
  Glyph missing_;
};

}  // namespace tavro::platform
