// Reading the bitmap font from a Unifont hex file: "XXXX:" and 32 or 64 hex digits a line.
#include "platform/font.hpp"

#include <fstream>
#include <stdexcept>

namespace tavro::platform {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The glyph of one line, or false when the line is not a glyph line.
bool ParseGlyph(const std::string& line, std::uint32_t& code_point, Font::Glyph& glyph) {
  auto colon = line.find(':');
  if (colon == std::string::npos || colon == 0 || colon > 6) return false;
  code_point = 0;
  for (std::size_t i = 0; i < colon; ++i) {
    int d = HexDigit(line[i]);
    if (d < 0) return false;
    code_point = code_point * 16 + static_cast<std::uint32_t>(d);
  }
  std::size_t digits = line.size() - colon - 1;
  while (digits > 0 && (line[colon + digits] == '\r' || line[colon + digits] == ' ')) --digits;
  if (digits != 32 && digits != 64) return false;
  glyph.width = digits == 32 ? 8 : 16;
  std::size_t per_row = digits / 16;
  glyph.rows.assign(16, 0);
  for (std::size_t row = 0; row < 16; ++row) {
    std::uint16_t bits = 0;
    for (std::size_t k = 0; k < per_row; ++k) {
      int d = HexDigit(line[colon + 1 + row * per_row + k]);
      if (d < 0) return false;
      bits = static_cast<std::uint16_t>(bits * 16 + d);
    }
    glyph.rows[row] = bits;
  }
  return true;
}

}  // namespace

Font Font::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the font file " + path);
  Font font;
  std::string line;
  while (std::getline(in, line)) {
    std::uint32_t code_point;
    Glyph glyph;
    if (ParseGlyph(line, code_point, glyph)) font.glyphs_[code_point] = std::move(glyph);
  }
  if (font.glyphs_.empty()) throw std::runtime_error("no glyphs in the font file " + path);
  // A hollow box stands for a character the font lacks.
  font.missing_.width = 8;
  font.missing_.rows.assign(16, 0);
  for (int row = 2; row <= 13; ++row) font.missing_.rows[row] = row == 2 || row == 13 ? 0x7E : 0x42;
  return font;
}

const Font::Glyph& Font::GlyphFor(std::uint32_t code_point) const {
  auto found = glyphs_.find(code_point);
  return found == glyphs_.end() ? missing_ : found->second;
}

}  // namespace tavro::platform
