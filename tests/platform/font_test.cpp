// The font table: glyphs by code point, the box for what it lacks, tables it refuses, and
// the table the build made against the hex font it was made from.
#include "platform/font.hpp"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "platform/cp932.hpp"
#include "platform/hex_font.hpp"
#include "temp_folder.hpp"

namespace tavro::platform {
namespace {

using testing::TempFolder;

// The hollow box drawn for a character the font lacks.
const Font::Glyph kBox{8, {0, 0, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x7E, 0, 0}};

void ExpectGlyph(const Font::Glyph& actual, const Font::Glyph& expected) {
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.rows, expected.rows);
}

TEST(FontTest, AWrittenTableGivesItsGlyphsAndTheBoxForEveryOtherCodePoint) {
  TempFolder folder;
  const Font::Glyph narrow{8, {0, 0, 0, 0, 0x18, 0x24, 0x24, 0x42, 0x42, 0x7E, 0x42, 0x42, 0x42, 0x42, 0, 0}};
  const Font::Glyph wide{16, {0x0100, 0x0100, 0x0100, 0x0100, 0xFFFE, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100,
                              0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100}};
  const Font::Glyph blank{8, {}};
  const std::string path = (folder.path() / "f.table").string();
  Font::Write(path, {{0x20, blank}, {0x41, narrow}, {0x4E00, wide}, {0xFFFD, narrow}});
  const Font font = Font::Load(path);
  struct Case {
    std::uint32_t code_point;
    const Font::Glyph& glyph;
  };
  const Case cases[] = {
      {0x20, blank},  {0x41, narrow},    {0x4E00, wide},       {0xFFFD, narrow},  // the table's own
      {0, kBox},      {0x1F, kBox},      {0x42, kBox},         {0x4DFF, kBox},    // before and between
      {0xFFFE, kBox}, {0x10000, kBox},   {0xFFFFFFFF, kBox},                      // after the last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code_point);
    ExpectGlyph(font.GlyphFor(c.code_point), c.glyph);
  }
}

TEST(FontTest, AMissingDamagedOrEmptyTableCannotBeLoaded) {
  TempFolder folder;
  const std::string good = (folder.path() / "good.table").string();
  Font::Write(good, {{0x41, kBox}, {0x42, kBox}});
  const std::string bytes = folder.Read("good.table");
  Font::Write((folder.path() / "empty.table").string(), {});
  folder.Write("header.table", bytes.substr(0, 10));
  folder.Write("short.table", bytes.substr(0, bytes.size() - 1));
  folder.Write("long.table", bytes + "x");
  folder.Write("magic.table", "X" + bytes.substr(1));
  folder.Write("nothing.table", "");
  EXPECT_NO_THROW(Font::Load(good));
  for (const char* name : {"none.table", "empty.table", "header.table", "short.table", "long.table", "magic.table",
                           "nothing.table", "."}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(Font::Load((folder.path() / name).string()), std::runtime_error);
  }
}

// Every character the program can show draws as the font file has it, or as the box where
// the file lacks it; any other code point draws as the box.
TEST(FontTest, TheBuiltTableDrawsEveryCp932CharacterAsTheFontFileDoes) {
  const HexFont hex = HexFont::Load(TAVRO_FONT_PATH);
  const Font table = Font::Load(TAVRO_FONT_TABLE_PATH);
  std::set<std::uint32_t> shown = {kReplacementCharacter};
  for (std::uint32_t code_point = 0; code_point <= 0xFFFF; ++code_point) {
    if (InCp932(code_point)) shown.insert(code_point);
  }
  // What a file's text decodes to is all among them: every single byte and every pair.
  std::string text;
  for (int lead = 0; lead <= 0xFF; ++lead) {
    text = FromCp932(std::string(1, static_cast<char>(lead)));
    for (int trail = 0; IsLeadByte(static_cast<unsigned char>(lead)) && trail <= 0xFF; ++trail) {
      text += FromCp932(std::string{static_cast<char>(lead), static_cast<char>(trail)});
    }
    for (std::size_t i = 0; i < text.size();) {
      const std::uint32_t code_point = NextCodePoint(text, i);
      EXPECT_TRUE(shown.contains(code_point)) << std::hex << code_point;
    }
  }
  ASSERT_TRUE(hex.GlyphOf(U'A') && hex.GlyphOf(U'あ') && hex.GlyphOf(U'漢'));
  int drawn = 0;
  for (std::uint32_t code_point = 0; code_point <= 0x10FFFF; ++code_point) {
    const std::optional<Font::Glyph> from_file = shown.contains(code_point) ? hex.GlyphOf(code_point) : std::nullopt;
    const Font::Glyph& expected = from_file ? *from_file : kBox;
    const Font::Glyph& actual = table.GlyphFor(code_point);
    if (actual.width != expected.width || actual.rows != expected.rows) {
      ADD_FAILURE() << "code point " << std::hex << code_point << " differs from the font file";
    }
    drawn += from_file ? 1 : 0;
  }
  EXPECT_GT(drawn, 7000);  // cp932's characters, nearly all of which the font has
}

}  // namespace
}  // namespace tavro::platform
