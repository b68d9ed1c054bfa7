// cp932 widths, cuts and conversions of UTF-8 texts.
#include "platform/cp932.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace tavro::platform {
namespace {

TEST(Cp932Test, LengthCountsBytesOfEachCharacter) {
  struct Case {
    const char* text;
    int length;
  };
  const Case cases[] = {
      {"", 0},         {"abc", 3},   {"あ", 2},      {"aあb", 4},  {"ｱｲｳ", 3},    // half-width katakana: 1 each
      {"ＡＢ", 4},     {"α", 2},     {"Ж", 2},       {"～", 2},    {"😀", 1},      // cp932 lacks it: "?" is one byte
      {"Ｇ Ｎ Ｅ", 8}, {"北東", 4}, {"\x7f", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp932Length(c.text), c.length) << c.text;
    EXPECT_EQ(static_cast<int>(ToCp932(c.text).size()), c.length) << c.text;
  }
}

TEST(Cp932Test, CutNeverSplitsACharacter) {
  struct Case {
    const char* text;
    int bytes;
    const char* cut;
  };
  const Case cases[] = {
      {"あいう", 3, "あ"}, {"あいう", 4, "あい"}, {"aあ", 2, "a"},   {"aあ", 3, "aあ"}, {"abc", 10, "abc"},
      {"abc", 0, ""},       {"abc", -1, ""},        {"ｱあ", 1, "ｱ"}, {"", 5, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp932Cut(c.text, c.bytes), c.cut) << c.text << " " << c.bytes;
}

TEST(Cp932Test, JapaneseRoundTripsThroughCp932) {
  const std::string text = "どれにしますか ? ＤＡＴＡが違います ｶﾀｶﾅ ～－ 1-S2.DAT";
  std::string bytes = ToCp932(text);
  EXPECT_EQ(FromCp932(bytes), text);
  EXPECT_EQ(ToCp932("あ"), "\x82\xa0");
  EXPECT_EQ(FromCp932("\x93\xfa\x96\x7b"), "日本");
}

TEST(Cp932Test, UnconvertibleInputBecomesQuestionMarks) {
  EXPECT_EQ(ToCp932("a😀b"), "a?b");
  EXPECT_EQ(ToCp932("a\xff" "b"), "a?b");          // not UTF-8
  EXPECT_EQ(FromCp932("a\x82"), "a?");               // lead byte at the end
  EXPECT_EQ(FromCp932("\x81\x20x"), "? x");          // lead byte without a trail byte keeps the blank
  EXPECT_EQ(FromCp932("\xa0z"), "?z");               // a byte cp932 leaves undefined
}

TEST(Cp932Test, NextCodePointDecodesAndRejects) {
  struct Case {
    std::string text;
    std::uint32_t code_point;
    std::size_t advance;
  };
  const Case cases[] = {
      {"A", 'A', 1},         {"\xc3\xa9", 0xE9, 2},      {"あ", 0x3042, 3},  {"😀", 0x1F600, 4},
      {"\x80", 0xFFFD, 1},   {"\xe3\x81", 0xFFFD, 1},    // cut short
      {"\xc0\xaf", 0xFFFD, 1},                           // overlong
      {"\xed\xa0\x80", 0xFFFD, 1},                       // surrogate
  };
  for (const Case& c : cases) {
    std::size_t i = 0;
    EXPECT_EQ(NextCodePoint(c.text, i), c.code_point) << c.text;
    EXPECT_EQ(i, c.advance) << c.text;
  }
}

// Long texts of many lines where a few Japanese characters, and one cp932 lacks, fall at
// every distance from each other and from the line ends, so ASCII runs of every length
// between them are copied and each converted stretch starts and ends where it should.
TEST(Cp932Test, ScatteredCharactersConvertInLongTexts) {
  const std::string_view pieces[] = {"あ", "ｶ", "日本", "😀"};
  const std::string_view piece_bytes[] = {"\x82\xa0", "\xb6", "\x93\xfa\x96\x7b", "?"};
  std::mt19937 draw(11);
  for (int round = 0; round < 200; ++round) {
    std::string text;
    std::string expected;
    const int lines = 1 + static_cast<int>(draw() % 40);
    for (int line = 0; line < lines; ++line) {
      // Mostly short runs, sometimes ones longer than any block the copy takes at once.
      const int parts = static_cast<int>(draw() % 4);
      for (int part = 0; part <= parts; ++part) {
        const std::size_t run = draw() % 3 == 0 ? draw() % 700 : draw() % 40;
        for (std::size_t i = 0; i < run; ++i) {
          const char c = static_cast<char>(' ' + draw() % 95);
          text += c;
          expected += c;
        }
        if (part < parts && draw() % 3 == 0) {
          const std::size_t which = draw() % std::size(pieces);
          text += pieces[which];
          expected += piece_bytes[which];
        }
      }
      if (line + 1 < lines || draw() % 2 == 0) {
        text += "\r\n";
        expected += "\r\n";
      }
    }
    ASSERT_EQ(ToCp932(text), expected) << "round " << round;
    std::string back = text;
    for (std::size_t at = back.find("😀"); at != std::string::npos; at = back.find("😀")) back.replace(at, 4, "?");
    ASSERT_EQ(FromCp932(expected), back) << "round " << round;
  }
}

}  // namespace
}  // namespace tavro::platform
