// Mutations that keep a data file's items in place. libFuzzer's own mutations break a data
// file's layout nearly every time: a byte inserted or erased anywhere shifts every item after
// it, and the load stops at the first item that is no longer a number, so the values read
// after the load are hardly ever reached. Changing one line alone, its line end kept, leaves
// every other item where the reader looks for it. A number's line takes another number written
// as the writers write one (the scramble adds an offset to each, so the value read changes by
// as much); any other line, a name or a text, takes one of libFuzzer's mutations.
//
// Values at the ends of what a table holds are what hand-edited files reach and random digits
// hardly ever do: one mutation in six writes such an end as the value read, the line's
// offset added when it is known.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace tavro::fuzz {

// Room a line changed by libFuzzer may grow by.
inline constexpr std::size_t kLineGrowth = 16;

// The largest number a line is taken as a number with: far beyond any the files hold, and
// far from the ends of the type, so that every change stays inside it.
inline constexpr std::int64_t kLargestNumber = 999'999'999'999;

// A whole number alone on its line, blanks around it allowed.
inline bool WholeNumberLine(std::string_view line, std::int64_t& value) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const std::size_t last = line.find_last_not_of(' ');
  const char* begin = line.data() + first;
  const char* end = line.data() + last + 1;
  const auto [stop, error] = std::from_chars(begin, end, value);
  return error == std::errc() && stop == end && value <= kLargestNumber && value >= -kLargestNumber;
}

// The ends of the 32-bit range and the numbers next to them, the largest whole numbers below
// 2^31 that single precision holds, and the edge of its exact whole numbers.
inline constexpr std::int64_t kRangeEnds[] = {
    -2147483648, -2147483647, -2147483520, 2147483647, 2147483646, 2147483648, 2147483520, 2147483392,
    16777215,    16777216,    16777217,    -16777216,  -16777217,
};
inline constexpr std::uint32_t kOneInRangeEnds = 6;

// Each line's scramble offset, from a file and the same file written from blank tables under
// the same key, line by line: where the blank file holds one of the scramble's offsets (a
// multiple of ten from 32,770 to 75,000) it is the line's; any other line has 0.
inline std::vector<std::int64_t> ScrambleOffsets(std::string_view file, std::string_view blank) {
  constexpr std::int64_t kLowest = 32770;
  constexpr std::int64_t kHighest = 75000;
  constexpr std::int64_t kStep = 10;
  const auto lines = [](std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.push_back(line);
      start = end + 1;
    }
    return lines;
  };
  const std::vector<std::string_view> file_lines = lines(file);
  const std::vector<std::string_view> blank_lines = lines(blank);
  std::vector<std::int64_t> offsets(file_lines.size(), 0);
  for (std::size_t n = 0; n < file_lines.size() && n < blank_lines.size(); ++n) {
    std::int64_t value = 0;
    std::int64_t offset = 0;
    if (WholeNumberLine(file_lines[n], value) && WholeNumberLine(blank_lines[n], offset) && offset >= kLowest &&
        offset <= kHighest && offset % kStep == 0) {
      offsets[n] = offset;
    }
  }
  return offsets;
}

// Another number near the value or far from it: a small or a larger step, the sign turned, a
// digit changed, or a number of 1 to 10 digits of either sign.
inline std::int64_t OtherNumber(std::int64_t value, std::minstd_rand& draw) {
  const auto below = [&draw](std::uint32_t n) { return static_cast<std::int64_t>(draw() % n); };
  const std::int64_t sign = below(2) == 0 ? 1 : -1;
  switch (below(5)) {
    case 0: return value + sign * (1 + below(10));
    case 1: return value + sign * (1 + below(100000));
    case 2: return -value;
    case 3: {
      std::string digits = std::to_string(value < 0 ? -value : value);
      digits[static_cast<std::size_t>(below(static_cast<std::uint32_t>(digits.size())))] =
          static_cast<char>('0' + below(10));
      return (value < 0 ? -1 : 1) * std::stoll(digits);
    }
    default: {
      std::int64_t number = 0;
      for (std::int64_t n = 1 + below(10); n > 0; --n) number = number * 10 + below(10);
      return sign * number;
    }
  }
}

// The line that a number's line becomes: the number as the writers write it, its sign or a
// blank, its digits, a blank; or, where that would not fit in `longest` bytes, the line with
// one of its digits changed.
inline std::string NumberLine(std::string line, std::int64_t value, std::int64_t offset, std::size_t longest,
                              std::minstd_rand& draw) {
  const std::int64_t other = draw() % kOneInRangeEnds == 0
                                 ? kRangeEnds[draw() % std::size(kRangeEnds)] + offset
                                 : OtherNumber(value, draw);
  std::string written = (other < 0 ? "-" : " ") + std::to_string(other < 0 ? -other : other) + " ";
  if (written.size() <= longest) return written;
  const std::size_t digit = line.find_first_of("0123456789") + draw() % std::to_string(value < 0 ? -value : value).size();
  line[digit] = static_cast<char>('0' + draw() % 10);
  return line;
}

// Changes the line holding a byte drawn with `seed` (an empty line too: a name left blank may
// take one, unless the input has no room left) and returns the new size, never above
// `max_size`; 0 for an empty input. Line ends, item separators and quotes in what libFuzzer
// makes become blanks, so that every other item stays where it was, and the offsets of
// ScrambleOffsets, by line, stay the lines' own.
inline std::size_t MutateOneLine(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned int seed,
                                 const std::vector<std::int64_t>& offsets) {
  if (size == 0 || size > max_size) return 0;
  std::minstd_rand draw(seed);
  std::size_t start = draw() % size;
  while (start > 0 && data[start - 1] != '\n') --start;
  std::size_t end = start;
  while (end < size && data[end] != '\r' && data[end] != '\n') ++end;
  const std::size_t length = end - start;
  const std::size_t longest = length + std::min(kLineGrowth, max_size - size);
  std::string line(reinterpret_cast<const char*>(data + start), length);
  std::int64_t value = 0;
  if (WholeNumberLine(line, value)) {
    const auto number = static_cast<std::size_t>(std::count(data, data + start, '\n'));
    line = NumberLine(std::move(line), value, number < offsets.size() ? offsets[number] : 0, longest, draw);
  } else if (longest > 0) {
    line.resize(longest);
    line.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(line.data()), length, longest));
    for (char& c : line) {
      if (c == '\r' || c == '\n' || c == ',' || c == '"') c = ' ';
    }
  }
  const std::size_t changed = line.size();
  std::memmove(data + start + changed, data + end, size - end);
  std::memcpy(data + start, line.data(), changed);
  return size - length + changed;
}

}  // namespace tavro::fuzz
