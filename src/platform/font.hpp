// The bitmap font: 8 x 16 half-width and 16 x 16 full-width glyphs, from a table of the
// characters the program can show that the build makes from the Unifont hex file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace tavro::platform {

class Font {
 public:
  struct Glyph {
    int width;                           // 8 or 16
    std::array<std::uint16_t, 16> rows;  // bit (width - 1 - x) is pixel x
  };

  // Writes a table of glyphs by code point for Load; throws std::runtime_error naming the
  // file when it cannot be written.
  static void Write(const std::string& path, const std::map<std::uint32_t, Glyph>& glyphs);

  // Maps a table that Write made; throws std::runtime_error naming the file when it cannot
  // be read, is not such a table or holds no glyph. A start costs only the pages of the
  // table that its first screens draw from.
  static Font Load(const std::string& path);

  // The glyph of a code point; a replacement box when the table lacks it.
  const Glyph& GlyphFor(std::uint32_t code_point) const;

 private:
  struct Unmap {
    std::size_t size;
    void operator()(const std::byte* at) const;
  };

  std::unique_ptr<const std::byte, Unmap> mapping_{nullptr, Unmap{0}};
  std::span<const std::uint32_t> code_points_;  // ascending
  const Glyph* glyphs_ = nullptr;               // one for each code point
};

}  // namespace tavro::platform
