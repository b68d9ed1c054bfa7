// The hex font: glyph lines found and decoded when asked for, nothing for what is missing.
#include "platform/hex_font.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "temp_folder.hpp"

namespace tavro::platform {
namespace {

using testing::TempFolder;

// The glyph of a line's digits: 2 of them a row for a narrow glyph, 4 for a wide one.
Font::Glyph FromDigits(const std::string& digits) {
  const std::size_t per_row = digits.size() / 16;
  Font::Glyph glyph{static_cast<int>(per_row * 4), {}};
  for (std::size_t row = 0; row < 16; ++row) {
    glyph.rows[row] = static_cast<std::uint16_t>(std::stoi(digits.substr(row * per_row, per_row), nullptr, 16));
  }
  return glyph;
}

const std::string kA = "0000000018242442427E424242420000";
const std::string kB = "00000000007C4242427C424242427C00";
const std::string kWide = "0100010001000100FFFE010001000100010001000100010001000100010001000";

TEST(HexFontTest, GlyphLinesInAnyOrderAndTheLastWholeLineOfACodePointWins) {
  TempFolder folder;
  folder.Write("f.hex",
               "0042:" + kB + "\r\n"            // CR LF line end
               "# not a glyph line\n"
               "0041:" + kB + "\n"              // replaced by the next line of 0041
               "0041:" + kA + "  \n"            // trailing blanks are no digits
               "4E00:" + kWide.substr(0, 64) + "\n"
               "0043:" + kA + "\n"
               "0043:" + kB.substr(0, 31) + "X\n"  // a line with a bad digit is passed over
               "0044:" + kA.substr(0, 30) + "\n"   // too short: not a glyph line
               "1234567:" + kA + "\n"             // code point too long
               "0045:" + kA);                     // the last line needs no line end
  const HexFont font = HexFont::Load((folder.path() / "f.hex").string());
  struct Case {
    std::uint32_t code_point;
    std::optional<Font::Glyph> glyph;
  };
  const Case cases[] = {
      {0x41, FromDigits(kA)}, {0x42, FromDigits(kB)}, {0x4E00, FromDigits(kWide.substr(0, 64))},
      {0x43, FromDigits(kA)}, {0x44, std::nullopt},   {0x45, FromDigits(kA)},
      {0x46, std::nullopt},   {0x1234567, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code_point);
    const std::optional<Font::Glyph> glyph = font.GlyphOf(c.code_point);
    ASSERT_EQ(glyph.has_value(), c.glyph.has_value());
    if (!glyph) continue;
    EXPECT_EQ(glyph->width, c.glyph->width);
    EXPECT_EQ(glyph->rows, c.glyph->rows);
  }
}

TEST(HexFontTest, AMissingFileOrOneWithoutGlyphsCannotBeLoaded) {
  TempFolder folder;
  folder.Write("empty.hex", "just text\n0041:12\n");
  EXPECT_THROW(HexFont::Load((folder.path() / "none.hex").string()), std::runtime_error);
  EXPECT_THROW(HexFont::Load((folder.path() / "empty.hex").string()), std::runtime_error);
  EXPECT_THROW(HexFont::Load(folder.path().string()), std::runtime_error);
}

}  // namespace
}  // namespace tavro::platform
