// make-font-table: run by the build, writes the glyphs of every character the program can
// show from the Unifont hex file into the font table the program reads at its start.
#include <iostream>
#include <map>
#include <stdexcept>

#include "platform/cp932.hpp"
#include "platform/font.hpp"
#include "platform/hex_font.hpp"

int main(int argc, char** argv) {
  using namespace tavro::platform;
  if (argc != 3) {
    std::cerr << "usage: make-font-table HEX_FONT TABLE\n";
    return 2;
  }
  try {
    const HexFont hex = HexFont::Load(argv[1]);
    // Files are read as cp932, a typed character is kept only when cp932 holds it and the
    // program's own texts are cp932's; the one character outside cp932 that a text can still
    // decode to is the replacement character. (What an input method composes but cp932
    // lacks cannot be typed, and shows as the box while it is composed.) cp932 lies wholly
    // in the first plane.
    std::map<std::uint32_t, Font::Glyph> glyphs;
    for (std::uint32_t code_point = 0; code_point <= 0xFFFF; ++code_point) {
      if (!InCp932(code_point) && code_point != kReplacementCharacter) continue;
      if (const auto glyph = hex.GlyphOf(code_point)) glyphs.emplace(code_point, *glyph);
    }
    Font::Write(argv[2], glyphs);
  } catch (const std::runtime_error& e) {
    std::cerr << "make-font-table: " << e.what() << "\ninstall the Debian package unifont\n";
    return 1;
  }
  return 0;
}
