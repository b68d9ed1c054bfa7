// Conversion between UTF-8 and cp932 with glibc's iconv, and the cp932 measures of a text.
#include "platform/cp932.hpp"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace tavro::platform {
namespace {

// One converter per direction for the whole run; iconv_open is far too slow to call per text.
class Converter {
 public:
  // `growth`: the most output bytes one input byte can give.
  Converter(const char* to, const char* from, std::size_t growth) : handle_(iconv_open(to, from)), growth_(growth) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as possible in one call, appending to `out`; returns false at the first
  // byte that cannot be converted, leaving `in` there.
  bool Convert(std::string_view& in, std::string& out) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    bool ok = true;
    while (src_left > 0) {
      const std::size_t kept = out.size();
      out.resize(kept + src_left * growth_ + 4);
      char* dst = out.data() + kept;
      std::size_t dst_left = out.size() - kept;
      const std::size_t result = iconv(handle_, &src, &src_left, &dst, &dst_left);
      const int error = errno;
      out.resize(static_cast<std::size_t>(dst - out.data()));
      if (result == static_cast<std::size_t>(-1) && error != E2BIG) {
        ok = false;
        break;
      }
    }
    in = std::string_view(src, src_left);
    return ok;
  }

 private:
  iconv_t handle_;
  std::size_t growth_;
};

// cp932 gives at most three UTF-8 bytes for one byte (a half-width katakana); UTF-8 never
// gives more cp932 bytes than it has.
Converter& FromCp932Converter() {
  static Converter converter("UTF-8", "CP932", 3);
  return converter;
}

Converter& ToCp932Converter() {
  static Converter converter("CP932", "UTF-8", 1);
  return converter;
}

// Where the first byte of 0x80 or above stands, from `from` on; the text's size when none.
std::size_t NonAsciiFrom(std::string_view text, std::size_t from) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  constexpr std::size_t kBlock = 4 * kWord;  // one test for four words keeps the loop short
  std::size_t i = from;
  for (; i + kBlock <= text.size(); i += kBlock) {
    std::uint64_t words[4];
    std::memcpy(words, text.data() + i, kBlock);
    if ((words[0] | words[1] | words[2] | words[3]) & kHighBits) break;
  }
  for (; i + kWord <= text.size(); i += kWord) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, kWord);
    if (word & kHighBits) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

// ASCII stands for itself in both encodings, and a byte below 0x80 never belongs to a UTF-8
// sequence nor follows a cp932 lead byte unless it is that lead's trail; a line end is never
// a trail. So ASCII is copied as it stands, and only stretches from a non-ASCII character to
// a line end go through iconv, one call each; lines that come close together share a call.
constexpr std::size_t kShortAsciiGap = 256;

template <class SkipBad>
std::string Convert(std::string_view text, Converter& converter, SkipBad skip_bad) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  std::size_t at = 0;
  std::size_t stretch = NonAsciiFrom(text, 0);
  for (;;) {
    out.append(text.substr(at, stretch - at));
    if (stretch == text.size()) break;
    std::size_t end = stretch;
    std::size_t next = 0;
    for (;;) {
      const std::size_t line_end = text.find('\n', end);
      end = line_end == std::string_view::npos ? text.size() : line_end + 1;
      next = NonAsciiFrom(text, end);
      if (next == text.size() || next - end >= kShortAsciiGap) break;
      end = next;
    }
    std::string_view part = text.substr(stretch, end - stretch);
    while (!converter.Convert(part, out)) skip_bad(part, out);
    at = end;
    stretch = next;
  }
  return out;
}

}  // namespace

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

bool IsAscii(std::string_view text) { return NonAsciiFrom(text, 0) == text.size(); }

std::string FromCp932(std::string_view bytes) {
  return Convert(bytes, FromCp932Converter(), [](std::string_view& rest, std::string& out) {
    // A bad pair is dropped whole so its trail byte does not turn up as a stray letter.
    const auto lead = static_cast<unsigned char>(rest[0]);
    const bool pair = IsLeadByte(lead) && rest.size() >= 2 && IsTrailByte(static_cast<unsigned char>(rest[1]));
    rest.remove_prefix(pair ? 2 : 1);
    out += '?';
  });
}

std::string ToCp932(std::string_view text) {
  return Convert(text, ToCp932Converter(), [](std::string_view& rest, std::string& out) {
    std::size_t i = 0;
    NextCodePoint(rest, i);
    rest.remove_prefix(i);
    out += '?';
  });
}

namespace {

// The cp932 bytes of one code point: 1 or 2, or 0 when cp932 lacks it.
int Cp932Bytes(std::uint32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xFF61 && code_point <= 0xFF9F)) return 1;
  static std::unordered_map<std::uint32_t, int> known;
  auto found = known.find(code_point);
  if (found != known.end()) return found->second;
  std::string utf8;
  AppendCodePoint(utf8, code_point);
  std::string_view in(utf8);
  std::string bytes;
  int count = ToCp932Converter().Convert(in, bytes) ? static_cast<int>(bytes.size()) : 0;
  known.emplace(code_point, count);
  return count;
}

}  // namespace

// A character cp932 lacks is written as "?", one byte.
int Cp932Width(std::uint32_t code_point) { return Cp932Bytes(code_point) == 2 ? 2 : 1; }

bool InCp932(std::uint32_t code_point) { return Cp932Bytes(code_point) != 0; }

int Cp932Length(std::string_view text) {
  int length = 0;
  for (std::size_t i = 0; i < text.size();) length += Cp932Width(NextCodePoint(text, i));
  return length;
}

std::string Cp932Cut(std::string_view text, int bytes) {
  int length = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t next = i;
    length += Cp932Width(NextCodePoint(text, next));
    if (length > bytes) break;
    i = next;
  }
  return std::string(text.substr(0, i));
}

std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
  auto b0 = static_cast<unsigned char>(text[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra;
  std::uint32_t cp;
  std::uint32_t minimum;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return kReplacementCharacter;
  }
  if (i + extra >= text.size()) {
    ++i;
    return kReplacementCharacter;
  }
  for (int k = 1; k <= extra; ++k) {
    auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kReplacementCharacter;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacementCharacter;
  }
  i += extra + 1;
  return cp;
}

void AppendCodePoint(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace tavro::platform
