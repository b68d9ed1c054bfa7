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

  // Loads a hex font file; throws std::runtime_error naming the file when it cannot be read.
  static Font Load(const std::string& path);

  // The glyph of a code point; a replacement box when the font lacks it.
  const Glyph& GlyphFor(std::uint32_t code_point) const;

 private:
  std::unordered_map<std::uint32_t, Glyph> glyphs_;
  Glyph missing_;
};

}  // namespace tavro::platform
