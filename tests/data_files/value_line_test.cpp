// Tests of the data-file items: what the writer writes, what the reader takes back.
#include "data_files/value_line.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "../platform/error_number.hpp"
#include "platform/error.hpp"

namespace tavro {
namespace {

using Lines = std::vector<std::string>;

// One item of a file: what is written and what must come back.
struct TextItem {
  // Written and read differ where the writer has to change a text, such as an opening double quote
  // or blanks around a plain text.
  std::string written, read;
};
struct NumberItem {
  Number written, read;
};
struct WholeItem {
  // A whole item reads back exactly as written, so it needs only one value.
  std::int32_t value;
};
using Item = std::variant<TextItem, NumberItem, WholeItem>;

// Labels each item for SCOPED_TRACE, so a failed read names the item it was expecting.
std::string Describe(const Item& item) {
  if (const auto* t = std::get_if<TextItem>(&item)) return "text [" + t->written + "]";
  if (const auto* n = std::get_if<NumberItem>(&item)) return "number " + NumberText(n->written);
  return "whole " + WholeNumberText(std::get<WholeItem>(item).value);
}

// All items go into one file, so an item that came back as two would shift the rest.
TEST(ValueLine, EveryItemWrittenReadsBackInItsPlace) {
  // Items of every kind alternate in one list, so a writer that split an item over two lines or a
  // reader that took two items as one would put every later item out of step.
  const std::vector<Item> items = {
      TextItem{"勇者の迷宮", "勇者の迷宮"},
      NumberItem{0, 0},
      NumberItem{-7, -7},
      TextItem{"", ""},
      NumberItem{999999, 999999},
      NumberItem{-999999, -999999},
      NumberItem{123456, 123456},
      NumberItem{0.5f, 0.5f},
      NumberItem{-12.5f, -12.5f},
      NumberItem{0.1f, 0.1f},
      NumberItem{0.012345f, 0.012345f},
      NumberItem{1.5e-10f, 1.5e-10f},
      NumberItem{1234570, 1234570},
      NumberItem{3.40282e38f, 3.40282e38f},
      NumberItem{FLT_TRUE_MIN, FLT_TRUE_MIN},
      // A value whose six digits would not read back is written with the digits it needs.
      NumberItem{1234567, 1234567},
      NumberItem{999999.5f, 999999.5f},
      NumberItem{-2500001, -2500001},
      NumberItem{16777216, 16777216},
      NumberItem{32782.25f, 32782.25f},
      NumberItem{0.1234567f, 0.1234567f},
      NumberItem{FLT_MAX, FLT_MAX},
      NumberItem{std::nextafter(FLT_TRUE_MIN, 1.0f), std::nextafter(FLT_TRUE_MIN, 1.0f)},
      WholeItem{0},
      WholeItem{1234567},
      WholeItem{INT32_MAX},
      WholeItem{INT32_MIN},
      WholeItem{-1},
      // Texts the reader would have cut or shifted come back whole.
      TextItem{"剣,盾", "剣,盾"},
      TextItem{"time: 12:30", "time: 12:30"},
      TextItem{"a,", "a,"},
      TextItem{",", ","},
      TextItem{"  padded, both  ", "  padded, both  "},
      // A double quote that opens an item cannot stay; it comes back full width.
      TextItem{"\"quoted\" name", "”quoted” name"},
      TextItem{"  \"late quote", "  ”late quote"},
      TextItem{"say \"hi\", then go", "say ”hi”, then go"},
      // A double quote inside a text that needs no quotes stays as it is.
      TextItem{"a \"b\" c", "a \"b\" c"},
      // Blanks around a plain text go, as before.
      TextItem{"  name ", "name"},
      TextItem{std::string(28, ' '), ""},
      TextItem{"全角、コロン：読点", "全角、コロン：読点"},
      NumberItem{5, 5},
  };
  ItemWriter writer;
  for (const Item& item : items) {
    if (const auto* t = std::get_if<TextItem>(&item)) writer.Text(t->written);
    if (const auto* n = std::get_if<NumberItem>(&item)) writer.Number(n->written);
    if (const auto* w = std::get_if<WholeItem>(&item)) writer.Whole(w->value);
  }
  // Every item, text or number, must take exactly one line.
  ASSERT_EQ(writer.Lines().size(), items.size()) << "one line per item";

  ItemReader reader(writer.Lines());
  // Each item is read back with the read that matches its kind, in the same order as it was
  // written.
  for (const Item& item : items) {
    SCOPED_TRACE(Describe(item));
    if (const auto* t = std::get_if<TextItem>(&item)) {
      EXPECT_EQ(reader.Text(), t->read);
    } else if (const auto* n = std::get_if<NumberItem>(&item)) {
      EXPECT_EQ(reader.Number(), n->read);
    } else {
      EXPECT_EQ(reader.Whole(), std::get<WholeItem>(item).value);
    }
  }
  // Every item was consumed; one read more finds no line left and raises err::kReadPastEnd.
  EXPECT_EQ(reader.ItemsRead(), static_cast<int>(items.size()));
  EXPECT_EQ(ErrorOf([&] { reader.Text(); }), err::kReadPastEnd);
}

TEST(ValueLine, WriterLinesAreTheItemForms) {
  // Numbers get a leading blank when not negative, a minus otherwise, and a trailing blank.
  // 1234570 is written as 1.23457E+06 because six digits give it back, while 1234567 needs all
  // seven and is written in full.
  ItemWriter writer;
  writer.Number(0);
  writer.Number(-7);
  writer.Number(1234567);
  writer.Number(1234570);
  writer.Number(-1042927);
  writer.Number(32782.25f);
  writer.Number(0.1234567f);
  writer.Number(1.2345678e-5f);
  writer.Whole(1234567);
  // A text with leading blanks and a comma is quoted; "plain name " has only a trailing blank and
  // is not. A lone double quote is written full width inside quotes.
  writer.Text("  two blanks before, one after ");
  writer.Text("plain name ");
  writer.Text("");
  writer.Text("\"");
  const Lines expected = {" 0 ",
                          "-7 ",
                          " 1234567 ",
                          " 1.23457E+06 ",
                          "-1042927 ",
                          " 32782.25 ",
                          " .1234567 ",
                          " 1.2345678E-05 ",
                          " 1234567 ",
                          "\"  two blanks before, one after \"",
                          "plain name ",
                          "",
                          "\"”\""};
  EXPECT_EQ(writer.Lines(), expected);
}

TEST(ValueLine, ReaderSplitsItemsAtCommasAndColons) {
  // Commas and colons end items, and blanks around an item go: "x : y" gives "x" and "y". "a,"
  // gives "a", then an empty item for the rest of the line, and an empty line is one empty item.
  ItemReader reader({"abc,def", "  1, 2:3", "a,", "", "x : y"});
  EXPECT_EQ(reader.Text(), "abc");
  EXPECT_EQ(reader.Text(), "def");
  EXPECT_EQ(reader.Number(), 1);
  EXPECT_EQ(reader.Number(), 2);
  EXPECT_EQ(reader.Whole(), 3);
  EXPECT_EQ(reader.Text(), "a");
  EXPECT_EQ(reader.Text(), "") << "the rest of the line after the comma";
  EXPECT_EQ(reader.Text(), "") << "the empty line";
  EXPECT_EQ(reader.Text(), "x");
  EXPECT_EQ(reader.Text(), "y");
  EXPECT_EQ(ErrorOf([&] { reader.Text(); }), err::kReadPastEnd);
}

TEST(ValueLine, ReaderTakesQuotedItems) {
  // After a closing quote the rest of an item up to the next comma is dropped, so "ignored" never
  // comes back. An unclosed quote runs to the end of the line and keeps its trailing blanks, and
  // "x" followed by a tail gives only x, with no further item.
  ItemReader reader({"  \"a, b: c\"  ignored,next", "\"unclosed, runs on  ", "\"\"", "\"x\"tail"});
  EXPECT_EQ(reader.Text(), "a, b: c");
  EXPECT_EQ(reader.Text(), "next");
  EXPECT_EQ(reader.Text(), "unclosed, runs on  ");
  EXPECT_EQ(reader.Text(), "");
  EXPECT_EQ(reader.Text(), "x");
  EXPECT_EQ(ErrorOf([&] { reader.Text(); }), err::kReadPastEnd);
}

TEST(ValueLine, ReaderDropsNulAndStopsAtTheEnd) {
  // The NUL byte is dropped and the trailing blank trimmed, so "na\0me " reads as "name".
  ItemReader reader({std::string("na\0me ", 6), " 5 ", "-7"});  // the last line has no line end
  EXPECT_EQ(reader.Text(), "name");
  EXPECT_EQ(reader.Number(), 5);
  EXPECT_EQ(reader.Number(), -7);
  // LineNumber counts the lines taken so far: 3 after three one-item lines. The failed reads after
  // that add nothing to ItemsRead.
  EXPECT_EQ(reader.LineNumber(), 3);
  EXPECT_EQ(ErrorOf([&] { reader.Number(); }), err::kReadPastEnd);
  EXPECT_EQ(ErrorOf([&] { reader.Whole(); }), err::kReadPastEnd);
  EXPECT_EQ(reader.ItemsRead(), 3);

  // With no lines at all, the first read fails and no line has been taken.
  ItemReader empty(Lines{});
  EXPECT_EQ(ErrorOf([&] { empty.Text(); }), err::kReadPastEnd);
  EXPECT_EQ(empty.LineNumber(), 0);
}

TEST(ValueLine, ReaderCountsItemsAndLines) {
  // ItemsRead counts items across lines, while LineNumber stays at 1 as long as the items come
  // from the same line.
  ItemReader reader({"a,b", " 1 ", "c"});
  reader.Text();
  reader.Text();
  EXPECT_EQ(reader.ItemsRead(), 2);
  EXPECT_EQ(reader.LineNumber(), 1);
  reader.Number();
  EXPECT_EQ(reader.LineNumber(), 2);
  reader.Text();
  EXPECT_EQ(reader.ItemsRead(), 4);
  EXPECT_EQ(reader.LineNumber(), 3);
}

TEST(ValueLine, NumberItemsInTheirForms) {
  struct Case {
    const char* line;
    Number value;
  };
  // Signs, a leading or trailing point, exponents and leading zeros are all accepted. 16777217
  // rounds to 16777216, the nearest single value, 1E-50 underflows to 0 without an error, and
  // "5,6" gives 5.
  const std::vector<Case> cases = {
      {" 5 ", 5},          {"-7 ", -7},          {"+5", 5},
      {" .5 ", 0.5f},      {"5.", 5},            {"-.25E+1", -2.5f},
      {" 1.23457E+06 ", 1234570},                {"1e3", 1000},
      {"0.1", 0.1f},       {"16777217", 16777216},  // to the nearest single value
      {"1E-50", 0},        {"3.40282E+38", 3.40282e38f},
      // Whole numbers alone on their line, as most items are, and their neighbours.
      {"  0042  ", 42},    {"1234567", 1234567}, {"-9999999 ", -9999999},
      {"12345678", 12345678},                    {"5,6", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ItemReader reader({c.line});
    EXPECT_EQ(reader.Number(), c.value);
  }
  // An underflow and a minus zero both keep the minus sign.
  ItemReader negative_tiny({"-1E-50"});
  EXPECT_TRUE(std::signbit(negative_tiny.Number()));
  ItemReader negative_zero({"-0 "});
  EXPECT_TRUE(std::signbit(negative_zero.Number()));
}

TEST(ValueLine, NumberItemEndsAtABlankAndTheRestIsTheNextItem) {
  // A blank ends a number, and what follows on the line is the next item: "12 abc" gives 12, then
  // the text "abc".
  ItemReader reader({"5 6", "12 abc"});
  EXPECT_EQ(reader.Number(), 5);
  EXPECT_EQ(reader.Number(), 6);
  EXPECT_EQ(reader.Number(), 12);
  EXPECT_EQ(reader.Text(), "abc");
}

TEST(ValueLine, NumberItemsThatAreNoNumbersRaiseErrors) {
  struct Case {
    const char* line;
    int error;
  };
  // Anything that is not a decimal number, including hex and a quoted number, raises
  // err::kTypeMismatch; a number beyond the single range raises err::kOverflow.
  const std::vector<Case> cases = {
      {"abc", err::kTypeMismatch}, {"", err::kTypeMismatch},     {"   ", err::kTypeMismatch},
      {"1.2.3", err::kTypeMismatch}, {"E5", err::kTypeMismatch}, {"1E", err::kTypeMismatch},
      {".", err::kTypeMismatch},   {"-", err::kTypeMismatch},    {"0x1A", err::kTypeMismatch},
      {"\"5\"", err::kTypeMismatch}, {"1E+39", err::kOverflow},  {"-3.5E+38", err::kOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ItemReader reader({c.line});
    EXPECT_EQ(ErrorOf([&] { reader.Number(); }), c.error);
  }
}

TEST(ValueLine, WholeNumberItems) {
  struct Case {
    const char* line;
    std::int32_t value;
    int error;
  };
  // Fractions round half to even, so 1.5 and 2.5 both give 2. A value outside int32 overflows,
  // even when it is written with an exponent as in 1E+10.
  const std::vector<Case> cases = {
      {" 2147483647 ", INT32_MAX, 0},
      {"-2147483648 ", INT32_MIN, 0},
      {"+12", 12, 0},
      {"1.5", 2, 0},   // stored as into an integer table: half to even
      {"2.5", 2, 0},
      {"1E+03", 1000, 0},
      {"2147483648", 0, err::kOverflow},
      {"-2147483649", 0, err::kOverflow},
      {"99999999999999999999", 0, err::kOverflow},
      {"1E+10", 0, err::kOverflow},
      {"x", 0, err::kTypeMismatch},
      {"", 0, err::kTypeMismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ItemReader reader({c.line});
    if (c.error == 0) {
      EXPECT_EQ(reader.Whole(), c.value);
    } else {
      EXPECT_EQ(ErrorOf([&] { reader.Whole(); }), c.error);
    }
  }
}

TEST(HexFileNumber, UpperCaseHexWithoutLeadingZeros) {
  struct Case {
    double number;
    const char* text;
  };
  // 2.5 gives "3", so halves round up here, unlike the whole-number reader above.
  const std::vector<Case> cases = {{0, "0"},    {9, "9"},    {10, "A"},   {15, "F"},
                                   {16, "10"},  {30, "1E"},  {99, "63"},  {200, "C8"},
                                   {300, "12C"}, {2.5, "3"}, {INT32_MAX, "7FFFFFFF"}};
  for (const Case& c : cases) {
    EXPECT_EQ(HexFileNumber(c.number), c.text) << c.number;
  }
  // A negative number raises err::kInvalidArgument instead of giving a text.
  EXPECT_EQ(ErrorOf([] { HexFileNumber(-1); }), err::kInvalidArgument);
}

}  // namespace
}  // namespace tavro
