// Writing and reading the items of the data files, and numbers in file names.
#include "data_files/value_line.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/error.hpp"
#include "platform/files.hpp"

namespace tavro {
namespace {

// Both separators end an unquoted item, so a text holding either must be quoted when written or it
// reads back cut short.
constexpr std::string_view kItemEnds = ",:";
// What stands for a double quote inside a quoted text, which cannot hold one.
constexpr std::string_view kQuoteStandIn = "”";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool NeedsQuotes(std::string_view text) {
  // An all-blank or empty text has no first non-blank character (npos), so only a separator can
  // make it need quotes.
  const std::size_t first = text.find_first_not_of(' ');
  return text.find_first_of(kItemEnds) != std::string_view::npos ||
         (first != std::string_view::npos && text[first] == '"');
}

// The decimal order of the first significant digit of a well-formed number text, used
// only to tell an overflow from an underflow; 0 for a zero mantissa.
long DecimalOrder(std::string_view text) {
  // Digits before the point raise the order once the first significant digit is found; leading
  // zeros after the point lower it. "0.00012e3" gives -4 from the mantissa and -1 in all (0.12),
  // while "123" gives 2.
  std::size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  long order = 0;
  bool found = false;
  bool after_point = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      after_point = true;
    } else if (!found) {
      if (after_point) --order;
      if (text[i] != '0') found = true;
    } else if (!after_point) {
      ++order;
    }
  }
  if (!found) return 0;
  long exponent = 0;
  if (i < text.size()) {
    ++i;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    // The exponent is capped at 100000 so that a very long exponent cannot overflow a long; only
    // its sign relative to the mantissa order matters to the caller.
    for (; i < text.size(); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
    if (negative) exponent = -exponent;
  }
  return order + exponent;
}

// An optional sign, digits with an optional point and fraction (a digit on at least one
// side), an optional exponent.
bool IsNumberText(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  int digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // The digit count covers both sides of the point, so "5." and ".5" pass while ".", "+" and ""
  // fail.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int exponent_digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponent_digits;
    // An exponent mark needs at least one digit after it, so "1E" and "1E+" are not numbers.
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

bool IsWholeText(std::string_view text) {
  // A lone sign is not a whole number, because at least one character must follow it.
  const std::size_t start = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  return start < text.size() &&
         std::all_of(text.begin() + static_cast<long>(start), text.end(), IsDigit);
}

// Most number items are whole numbers of a few digits: up to seven, which single precision
// holds exactly, they are read here without the general parse ("-0" keeps its sign, as the
// general parse gives it).
std::optional<float> ShortWholeNumber(std::string_view text) {
  constexpr std::size_t kMostDigits = 7;
  const bool negative = !text.empty() && text[0] == '-';
  const std::size_t start = (negative || (!text.empty() && text[0] == '+')) ? 1 : 0;
  // An empty token or one of more than seven digits goes to the general parse. Seven digits reach
  // at most 9,999,999, which is below 2^24 and so exact in single precision.
  if (text.size() == start || text.size() - start > kMostDigits) return std::nullopt;
  std::int32_t value = 0;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  // Negating the float rather than the integer keeps the sign of "-0".
  return negative ? -static_cast<float>(value) : static_cast<float>(value);
}

// The lines, each ended by a line feed, as one text.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  std::string text;
  // Reserving the exact size (each line plus its LF) means the appends never reallocate.
  text.reserve(size);
  for (const std::string& line : lines) text.append(line).append(1, '\n');
  return text;
}

// from_chars takes no leading "+".
std::string_view WithoutPlus(std::string_view text) {
  return (!text.empty() && text[0] == '+') ? text.substr(1) : text;
}

// A well-formed number text as T: the nearest value, 0 (with its sign) below T's range,
// error 6 above it.
template <typename T>
T ParseReal(std::string_view text) {
  const std::string_view digits = WithoutPlus(text);
  T value{};
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // A non-negative order means a magnitude of at least 1, so an out-of-range result is an
    // overflow. "1e39" raises 6, while "1e-50" has order -50 and reads as a zero with the text's
    // sign.
    if (DecimalOrder(text) >= 0) throw GameError(err::kOverflow);
    return text[0] == '-' ? -T{} : T{};
  }
  return value;
}

}  // namespace

// Doubling keeps repeated growth cheap, and `used_ + n` covers one write larger than the doubled
// size.
void ItemWriter::Grow(std::size_t n) { text_.resize(std::max(2 * text_.size(), used_ + n)); }

void ItemWriter::Put(std::string_view bytes) {
  // `Room` may reallocate, so the destination is taken through it before copying and `used_` is
  // advanced only after.
  std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
  used_ += bytes.size();
}

void ItemWriter::Text(std::string_view text) {
  if (!NeedsQuotes(text)) {
    Put(text);
    EndLine();
    return;
  }
  Put("\"");
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t quote = std::min(text.find('"', at), text.size());
    Put(text.substr(at, quote - at));
    if (quote < text.size()) Put(kQuoteStandIn);
    at = quote + 1;
  }
  Put("\"");
  EndLine();
}

void ItemWriter::Number(tavro::Number value) {
  char* const at = Room(kShortNumberTextRoom + kLineEnd.size());
  // A null result means the value has no short form. The room already made stays unused, because
  // `used_` is unchanged, and the general text is written instead.
  if (char* const end = PutShortNumberText(at, value)) {
    std::memcpy(end, kLineEnd.data(), kLineEnd.size());
    used_ += static_cast<std::size_t>(end - at) + kLineEnd.size();
    return;
  }
  Put(ItemNumberText(value));
  EndLine();
}

void ItemWriter::Whole(std::int32_t value) {
  Put(WholeNumberText(value));
  EndLine();
}

std::vector<std::string> ItemWriter::Lines() const {
  std::vector<std::string> lines;
  const std::string_view text = FileText();
  // Each LineAt call moves `start` past the line it returns, so the loop ends once the whole
  // written text has been split.
  for (std::size_t start = 0; start < text.size();) lines.emplace_back(platform::LineAt(text, start, start));
  return lines;
}

// NUL bytes are never part of an item; dropping them here keeps every rule below simple.
ItemReader::ItemReader(std::string text, WholeText) : text_(std::move(text)) {
  // The NUL bytes are removed before EnterLine so that every line offset refers to the cleaned
  // text.
  if (text_.find('\0') != std::string::npos) std::erase(text_, '\0');
  EnterLine(0);
}

ItemReader::ItemReader(const std::vector<std::string>& lines) : ItemReader(JoinLines(lines), WholeText{}) {}

ItemReader ItemReader::FromText(std::string text) { return ItemReader(std::move(text), WholeText{}); }

void ItemReader::EnterLine(std::size_t start) {
  at_end_ = start >= text_.size();
  line_start_ = start;
  line_size_ = at_end_ ? 0 : platform::LineAt(text_, start, next_line_).size();
  column_ = 0;
}

void ItemReader::BeginItem() {
  if (at_end_) throw GameError(err::kReadPastEnd);
  const std::string_view line = Line();
  while (column_ < line.size() && line[column_] == ' ') ++column_;
  // `lines_passed_` counts from 0, while the reported line counts from 1.
  last_line_ = lines_passed_ + 1;
  ++items_read_;
}

void ItemReader::EndItemAt(std::size_t end) {
  if (end >= line_size_) {
    ++lines_passed_;
    EnterLine(next_line_);
  } else if (kItemEnds.find(Line()[end]) != std::string_view::npos) {
    column_ = end + 1;
  } else {
    // This happens only after a number token followed by blanks and then another character. For "5
    // 6", the 6 becomes the next item on the same line.
    column_ = end;
  }
}

std::string ItemReader::Text() {
  BeginItem();
  const std::string_view line = Line();
  if (column_ < line.size() && line[column_] == '"') {
    const std::size_t close = line.find('"', column_ + 1);
    // A quote that is never closed takes the rest of the line as the item.
    if (close == std::string_view::npos) {
      std::string item(line.substr(column_ + 1));
      EndItemAt(line.size());
      return item;
    }
    std::string item(line.substr(column_ + 1, close - column_ - 1));
    // Whatever follows the closing quote is skipped up to a separator. For `"a,b" x:y`, the item
    // is "a,b" and the next item is "y".
    EndItemAt(std::min(line.find_first_of(kItemEnds, close + 1), line.size()));
    return item;
  }
  const std::size_t end = std::min(line.find_first_of(kItemEnds, column_), line.size());
  std::string item(line.substr(column_, end - column_));
  // On an all-blank item, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole item
  // is erased and the result is empty.
  item.erase(item.find_last_not_of(' ') + 1);
  EndItemAt(end);
  return item;
}

bool ItemReader::WholeNumberAloneOnLine(float& number) {
  constexpr std::ptrdiff_t kMostDigits = 7;
  if (at_end_) return false;
  const char* at = text_.data() + line_start_ + column_;
  const char* const end = text_.data() + line_start_ + line_size_;
  while (at < end && *at == ' ') ++at;
  const bool negative = at < end && *at == '-';
  if (at < end && (*at == '-' || *at == '+')) ++at;
  const char* const digits = at;
  std::int32_t value = 0;
  while (at < end && IsDigit(*at) && at - digits < kMostDigits) value = value * 10 + (*at++ - '0');
  if (at == digits) return false;
  while (at < end && *at == ' ') ++at;
  // Nothing has been consumed on any false return, because `column_` is untouched until the
  // bookkeeping below.
  if (at != end) return false;
  last_line_ = lines_passed_ + 1;
  ++items_read_;
  ++lines_passed_;
  EnterLine(next_line_);
  number = negative ? -static_cast<float>(value) : static_cast<float>(value);
  return true;
}

std::string_view ItemReader::NumberToken() {
  BeginItem();
  const std::string_view line = Line();
  std::size_t end = column_;
  while (end < line.size() && line[end] != ' ' && line[end] != ',' && line[end] != ':') ++end;
  const std::string_view token = line.substr(column_, end - column_);
  std::size_t next = end;
  while (next < line.size() && line[next] == ' ') ++next;
  EndItemAt(next);
  return token;
}

tavro::Number ItemReader::Number() {
  if (float alone = 0; WholeNumberAloneOnLine(alone)) return alone;
  const std::string_view token = NumberToken();
  if (const std::optional<float> whole = ShortWholeNumber(token)) return *whole;
  // An empty token reaches this check and raises 13.
  if (!IsNumberText(token)) throw GameError(err::kTypeMismatch);
  return ParseReal<float>(token);
}

std::int32_t ItemReader::Whole() {
  const std::string_view token = NumberToken();
  if (IsWholeText(token)) {
    const std::string_view digits = WithoutPlus(token);
    std::int64_t value = 0;
    // Parsing into 64 bits lets a value just past the 32-bit range be caught by the range check.
    // Any longer digit string makes from_chars fail, which raises 6 as well.
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || value < INT32_MIN || value > INT32_MAX) {
      throw GameError(err::kOverflow);
    }
    return static_cast<std::int32_t>(value);
  }
  if (!IsNumberText(token)) throw GameError(err::kTypeMismatch);
  return StoreInteger(ParseReal<double>(token));
}

std::string HexFileNumber(double number) {
  const std::int32_t whole = ToInteger(number);
  if (whole < 0) throw GameError(err::kInvalidArgument);
  // Sixteen bytes hold the at most eight hexadecimal digits of a 32-bit value plus the terminating
  // NUL; 255 gives "FF".
  char text[16];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(whole));
  return text;
}

}  // namespace tavro
