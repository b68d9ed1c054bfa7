// The font table: a header, the code points in ascending order, then their glyphs. It is
// made by the build on the machine that reads it, so its numbers are in the machine's order.
#include "platform/font.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace tavro::platform {
namespace {

// Field order and padding must agree between Write, which copies this struct whole into the file,
// and Load, which copies it back with memcpy; a table with another layout fails the magic, size or
// count checks.
struct Header {
  char magic[8];
  std::uint32_t glyph_size;  // tells a table of another layout of Glyph
  // How many code points follow the header, and so also how many glyphs follow them.
  std::uint32_t count;
};

// Eight bytes with no terminating NUL, so it is compared with memcmp over sizeof kMagic and never
// as a C string.
constexpr char kMagic[8] = {'t', 'a', 'v', 'r', 'o', 'f', 'n', 't'};

// Glyphs are written as raw bytes and read straight out of the mapping, which is only sound for a
// trivially copyable, standard-layout type.
static_assert(std::is_trivially_copyable_v<Font::Glyph> && std::is_standard_layout_v<Font::Glyph>);
// The code points start right after the header and the glyphs right after them, at offsets that
// are multiples of four, so both arrays stay aligned in the page-aligned mapping.
static_assert(sizeof(Header) % alignof(std::uint32_t) == 0 && alignof(Font::Glyph) <= alignof(std::uint32_t));

// A hollow box stands for a character the table lacks.
constexpr Font::Glyph kMissing{8, {0, 0, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x7E, 0, 0}};

// The exact size a sound table has: with a 4-byte int, Glyph is 36 bytes, so a count of 2 gives 16
// + 2 * 40 = 96.
std::size_t TableSize(std::size_t count) {
  return sizeof(Header) + count * (sizeof(std::uint32_t) + sizeof(Font::Glyph));
}

}  // namespace

// munmap needs the length, so Load stores the mapped size in the deleter; the const_cast is only
// there because munmap takes a non-const pointer.
void Font::Unmap::operator()(const std::byte* at) const { ::munmap(const_cast<std::byte*>(at), size); }

// A std::map iterates in ascending key order, so the code points come out sorted, as the binary
// search in GlyphFor requires.
void Font::Write(const std::string& path, const std::map<std::uint32_t, Glyph>& glyphs) {
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.glyph_size = sizeof(Glyph);
  header.count = static_cast<std::uint32_t>(glyphs.size());
  std::vector<std::uint32_t> code_points;
  std::vector<Glyph> shapes;
  for (const auto& [code_point, glyph] : glyphs) {
    code_points.push_back(code_point);
    shapes.push_back(glyph);
  }
  // Written whole under another name first, so that a failed run leaves no table behind that
  // looks finished.
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(code_points.data()),
              static_cast<std::streamsize>(code_points.size() * sizeof(std::uint32_t)));
    out.write(reinterpret_cast<const char*>(shapes.data()), static_cast<std::streamsize>(shapes.size() * sizeof(Glyph)));
    // Stream errors are sticky, so a failed earlier write also makes this flush fail.
    if (!out.flush()) throw std::runtime_error("cannot write the font table " + path);
  }
  std::error_code error;
  std::filesystem::rename(part, path, error);
  if (error) throw std::runtime_error("cannot write the font table " + path);
}

Font Font::Load(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("cannot read the font table " + path);
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  // A file too small for a header is refused without mapping it. The descriptor can be closed at
  // once, because the mapping keeps the file's pages reachable.
  void* at = size < sizeof(Header) ? MAP_FAILED : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (at == MAP_FAILED) throw std::runtime_error("cannot read the font table " + path);
  Font font;
  // From here on the mapping belongs to font, so each later throw unmaps it through font's
  // destructor.
  font.mapping_ = {static_cast<const std::byte*>(at), Unmap{size}};
  Header header;
  std::memcpy(&header, at, sizeof header);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.glyph_size != sizeof(Glyph) ||
      size != TableSize(header.count)) {
    throw std::runtime_error("the font table " + path + " is damaged");
  }
  if (header.count == 0) throw std::runtime_error("no glyphs in the font table " + path);
  const std::byte* code_points = font.mapping_.get() + sizeof(Header);
  font.code_points_ = {reinterpret_cast<const std::uint32_t*>(code_points), header.count};
  font.glyphs_ = reinterpret_cast<const Glyph*>(code_points + header.count * sizeof(std::uint32_t));
  return font;
}

const Font::Glyph& Font::GlyphFor(std::uint32_t code_point) const {
  // lower_bound returns the first code point not less than the one asked for, so only an equal
  // value is a hit.
  const auto found = std::lower_bound(code_points_.begin(), code_points_.end(), code_point);
  if (found == code_points_.end() || *found != code_point) return kMissing;
  return glyphs_[found - code_points_.begin()];
}

}  // namespace tavro::platform
