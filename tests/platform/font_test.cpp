// The hex font: glyph lines found and decoded when first drawn, the box for what is missing.
#include "platform/font.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "temp_folder.hpp"

namespace tavro::platform {
namespace {

using testing::TempFolder;

// Rows of a narrow glyph from its 32 digits.
std::vector<std::uint16_t> NarrowRows(const std::string& digits) {
  std::vector<std::uint16_t> rows;
  for (std::size_t row = 0; row < 16; ++row) rows.push_back(static_cast<std::uint16_t>(std::stoi(digits.substr(row * 2, 2), nullptr, 16)));
  return rows;
}

const std::string kA = "0000000018242442427E424242420000";
const std::string kB = "00000000007C4242427C424242427C00";
const std::string kWide = "0100010001000100FFFE010001000100010001000100010001000100010001000";

TEST(FontTest, GlyphLinesInAnyOrderAndTheLastWholeLineOfACodePointWins) {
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
  const Font font = Font::Load((folder.path() / "f.hex").string());
  struct Case {
    std::uint32_t code_point;
    int width;
    std::vector<std::uint16_t> rows;
  };
  std::vector<std::uint16_t> box(16, 0);
  for (int row = 2; row <= 13; ++row) box[static_cast<std::size_t>(row)] = row == 2 || row == 13 ? 0x7E : 0x42;
  std::vector<std::uint16_t> wide;
  for (std::size_t row = 0; row < 16; ++row) wide.push_back(static_cast<std::uint16_t>(std::stoi(kWide.substr(row * 4, 4), nullptr, 16)));
  const Case cases[] = {
      {0x41, 8, NarrowRows(kA)}, {0x42, 8, NarrowRows(kB)}, {0x4E00, 16, wide},
      {0x43, 8, NarrowRows(kA)}, {0x44, 8, box},            {0x45, 8, NarrowRows(kA)},
      {0x46, 8, box},            {0x1234567, 8, box},
  };
  for (int pass = 0; pass < 2; ++pass) {  // decoded, then from what was kept
    for (const Case& c : cases) {
      SCOPED_TRACE(c.code_point);
      const Font::Glyph& glyph = font.GlyphFor(c.code_point);
      EXPECT_EQ(glyph.width, c.width);
      EXPECT_EQ(glyph.rows, c.rows);
    }
  }
}

TEST(FontTest, AMissingFileOrOneWithoutGlyphsCannotBeLoaded) {
  TempFolder folder;
  folder.Write("empty.hex", "just text\n0041:12\n");
  EXPECT_THROW(Font::Load((folder.path() / "none.hex").string()), std::runtime_error);
  EXPECT_THROW(Font::Load((folder.path() / "empty.hex").string()), std::runtime_error);
  EXPECT_THROW(Font::Load(folder.path().string()), std::runtime_error);
}

}  // namespace
}  // namespace tavro::platform
