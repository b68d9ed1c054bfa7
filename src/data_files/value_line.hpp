// The items of the data files (one per line) and the numbers in file names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.hpp"
#include "platform/files.hpp"
#include "scenario/numbers.hpp"

namespace tavro {

// Builds the text of a data file, one item per line, each line ended by CR LF, for
// platform::Files::WriteText.
class ItemWriter {
 public:
  // `expected_lines`: room is made for about that many lines at once.
  explicit ItemWriter(std::size_t expected_lines = 0) : text_(expected_lines * kBytesPerLine, '\0') {}

  // A text item: its bytes as they stand. A text that the reader would cut or shift (one
  // holding "," or ":", or whose first non-blank character is a double quote) is written
  // inside double quotes so that it reads back whole, blanks included; such a text cannot
  // hold a double quote of its own, so each of its double quotes is written as "”".
  void Text(std::string_view text);
  // A number item: ItemNumberText (" 5 ", " 1E+06 ", " 1234567 ").
  void Number(tavro::Number value);
  // A 32-bit whole-number item with all its digits: WholeNumberText.
  void Whole(std::int32_t value);

  std::string_view FileText() const { return std::string_view(text_).substr(0, used_); }
  // The lines written so far, without their line ends.
  std::vector<std::string> Lines() const;

 private:
  // Most items are numbers of up to six digits: a sign position, the digits, a blank, CR LF.
  static constexpr std::size_t kBytesPerLine = 10;
  static constexpr std::string_view kLineEnd = "\r\n";

  // Where n more bytes can be written, after what is written so far. Items are written
  // straight into the text's spare room: a save has thousands of items of a few bytes.
  char* Room(std::size_t n) {
    if (used_ + n > text_.size()) [[unlikely]] Grow(n);
    return text_.data() + used_;
  }
  void Grow(std::size_t n);
  void Put(std::string_view bytes);
  void EndLine() { Put(kLineEnd); }

  std::string text_;      // what is written, then spare room
  std::size_t used_ = 0;  // how much of text_ is written
};

// Reads the items of a data file back from its text (platform::Files::ReadText).
// Blanks before an item are skipped; a "," or ":" ends an item early and the rest of the
// line is the next item. Reading when no data is left raises 54.
class ItemReader {
 public:
  // Lines without their ends (platform::Files::ReadLines, a typed reply).
  explicit ItemReader(const std::vector<std::string>& lines);
  // A whole file's text: lines end in LF or CR LF, and a last line without its end counts.
  static ItemReader FromText(std::string text);

  // A text item: to the end of the line or to the first "," or ":", trailing blanks
  // dropped. A double quote as first character opens a quoted item that runs to the next
  // double quote (or to the line end when none follows), blanks, "," and ":" included;
  // what stands after the closing quote up to the next "," or ":" or the line end is
  // skipped, and after a "," or ":" the rest of the line is the next item.
  std::string Text();
  // A number item, converted to the nearest single-precision value: an optional sign,
  // digits, an optional point and fraction, an optional exponent ("E" or "e"), ending at a
  // blank, "," or ":" or the line end. A magnitude beyond single precision raises 6, one
  // too small for it reads as 0, and an item that is not a number (an empty one included)
  // raises 13.
  tavro::Number Number();
  // A 32-bit whole-number item. Digits beyond 32 bits raise 6; a number with a fraction
  // or an exponent is stored as into an integer table (half to even); not a number: 13.
  std::int32_t Whole();

  // For error messages: how many items have been read, and the line (counted from 1) on
  // which the last one started (0 before the first).
  int ItemsRead() const { return items_read_; }
  int LineNumber() const { return last_line_; }

 private:
  struct WholeText {};
  ItemReader(std::string text, WholeText);
  // Makes the line that starts at `start` the current one.
  void EnterLine(std::size_t start);
  // Skips the blanks before an item and marks where it starts; 54 when no data is left.
  void BeginItem();
  // The item ends at offset `end` of the current line: a "," or ":" there is consumed and
  // the rest of the line stays for the next item; at the line end, the next line follows.
  void EndItemAt(std::size_t end);
  // The text of a number item, up to a blank, "," or ":" or the line end.
  std::string_view NumberToken();
  // Most number items are a whole number of up to seven digits alone on its line: such an
  // item is read here in one pass over it (as Number reads it) and true returned; any other
  // is left unread.
  bool WholeNumberAloneOnLine(float& number);

  // The current line, without its line end.
  std::string_view Line() const { return std::string_view(text_).substr(line_start_, line_size_); }

  std::string text_;
  std::size_t line_start_ = 0;
  std::size_t line_size_ = 0;
  std::size_t next_line_ = 0;  // where the line after it starts
  bool at_end_ = false;        // no line is left
  std::size_t column_ = 0;
  int lines_passed_ = 0;
  int items_read_ = 0;
  int last_line_ = 0;
};

// How much of a data file of `lines` lines is read: one line more, which shows content past
// the layout's end (ignored), and no further however large the file is. A file of more than
// 256 bytes a line is refused before it is read, as a file that cannot be read is (72): the
// lines of a full file average 9 bytes, and the longest item, a typed line of 80 columns,
// takes at most 165 bytes even quoted.
inline platform::ReadLimit DataFileLimit(int lines) {
  constexpr std::size_t kBytesPerLine = 256;
  const std::size_t read = static_cast<std::size_t>(lines) + 1;
  return {.lines = read, .bytes = read * kBytesPerLine, .too_large = err::kDriveNotReady};
}

// A number as part of a file name: upper-case hexadecimal without leading zeros ("0" for
// zero, 30 -> "1E"). The number is rounded as an argument; a negative one raises 5.
std::string HexFileNumber(double number);

}  // namespace tavro
