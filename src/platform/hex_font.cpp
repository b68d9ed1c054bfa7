// Reading a Unifont hex file: "XXXX:" and 32 or 64 hex digits a line.
#include "platform/hex_font.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace tavro::platform {
namespace {

// The colon is looked for only in the first seven characters, so a code point written with seven
// or more digits makes the line not count as a glyph line.
constexpr std::size_t kLongestCodePoint = 6;  // hex digits before the colon
// 16 rows of 2 digits make an 8-pixel-wide glyph; 16 rows of 4 digits (kWideDigits) make a
// 16-pixel-wide one.
constexpr std::size_t kNarrowDigits = 32;
constexpr std::size_t kWideDigits = 64;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The read stops at end of file or at an error and the text is cut to what was read, so a short
// read gives a shorter text, not an exception.
std::string ReadFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("cannot read the font file " + path);
  }
  std::string text(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  text.resize(done);
  return text;
}

// A generic lambda, so that both sorting and equal_range can use it on Entry values.
constexpr auto kByCodePoint = [](const auto& a, const auto& b) { return a.code_point < b.code_point; };

}  // namespace

HexFont HexFont::Load(const std::string& path) {
  HexFont font;
  font.text_ = ReadFile(path);
  const std::string_view text = font.text_;
  // Each line is checked for the shape of a glyph line; its digits are read when asked for.
  for (std::size_t start = 0; start < text.size();) {
    const char* newline = static_cast<const char*>(std::memchr(text.data() + start, '\n', text.size() - start));
    // A last line with no newline runs to the end of the text.
    const std::size_t end = newline == nullptr ? text.size() : static_cast<std::size_t>(newline - text.data());
    const std::string_view line = text.substr(start, end - start);
    const std::size_t colon = line.substr(0, kLongestCodePoint + 1).find(':');
    std::uint32_t code_point = 0;
    bool shaped = colon != std::string_view::npos && colon > 0;
    for (std::size_t i = 0; shaped && i < colon; ++i) {
      const int d = HexDigit(line[i]);
      shaped = d >= 0;
      // If d is -1, shaped turns false and the loop stops; the code point computed so far is then
      // not used.
      code_point = code_point * 16 + static_cast<std::uint32_t>(d);
    }
    if (shaped) {
      std::size_t digits = line.size() - colon - 1;
      while (digits > 0 && (line[colon + digits] == '\r' || line[colon + digits] == ' ')) --digits;
      if (digits == kNarrowDigits || digits == kWideDigits) {
        // The entry keeps the offset of its first digit in text_, which the font owns, so the
        // digits can be read later.
        font.index_.push_back(Entry{code_point, static_cast<std::uint32_t>(start + colon + 1), digits == kWideDigits});
      }
    }
    // After a last line with no newline, start becomes size + 1, which ends the loop.
    start = end + 1;
  }
  if (font.index_.empty()) throw std::runtime_error("no glyphs in the font file " + path);
  // The packaged file is in code point order; another one is put in order, keeping the
  // order of a code point's lines.
  if (!std::is_sorted(font.index_.begin(), font.index_.end(), kByCodePoint)) {
    // stable_sort keeps the file order among lines with the same code point, which GlyphOf relies
    // on to prefer the later line.
    std::stable_sort(font.index_.begin(), font.index_.end(), kByCodePoint);
  }
  return font;
}

std::optional<Font::Glyph> HexFont::Decode(const Entry& entry) const {
  Font::Glyph glyph{entry.wide ? 16 : 8, {}};
  const std::size_t per_row = (entry.wide ? kWideDigits : kNarrowDigits) / 16;
  for (std::size_t row = 0; row < 16; ++row) {
    std::uint16_t bits = 0;
    for (std::size_t k = 0; k < per_row; ++k) {
      const int d = HexDigit(text_[entry.digits_at + row * per_row + k]);
      if (d < 0) return std::nullopt;
      // Reading most significant digit first puts the leftmost pixel in the top bit: the wide row
      // "8001" becomes 0x8001, with pixels 0 and 15 lit, as Glyph's bit (width - 1 - x) rule
      // expects.
      bits = static_cast<std::uint16_t>(bits * 16 + d);
    }
    glyph.rows[row] = bits;
  }
  return glyph;
}

std::optional<Font::Glyph> HexFont::GlyphOf(std::uint32_t code_point) const {
  const auto [first, last] = std::equal_range(index_.begin(), index_.end(), Entry{code_point, 0, false}, kByCodePoint);
  // Entries are tried from the last one back, so the later line in the file wins, and a malformed
  // later line falls back to an earlier one.
  for (auto line = last; line != first;) {
    if (auto glyph = Decode(*--line)) return glyph;
  }
  return std::nullopt;
}

}  // namespace tavro::platform
