// Reading uncompressed BMP pictures (1, 4, 8, 24 and 32 bits a pixel, either row order).
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/error.hpp"
#include "platform/screen.hpp"

namespace tavro::platform {
namespace {

// Larger pictures are taken for damaged headers rather than risk a huge allocation.
constexpr std::int64_t kMaxSide = 16384;

std::uint32_t U16(const std::string& b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8;
}

std::uint32_t U32(const std::string& b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

[[noreturn]] void Unreadable() { throw GameError(err::kPictureUnreadable); }

}  // namespace

Picture LoadBmp(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw GameError(err::kFileNotFound);
  std::ifstream in(path, std::ios::binary);
  if (!in) Unreadable();
  std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') Unreadable();
  std::uint32_t data_offset = U32(b, 10);
  std::uint32_t header_size = U32(b, 14);
  std::int64_t width, height;
  std::uint32_t bits, compression = 0, colours_used = 0;
  std::size_t palette_entry = 4;
  if (header_size == 12) {  // the old OS/2 header: 16-bit sizes and 3-byte palette entries
    width = U16(b, 18);
    height = static_cast<std::int16_t>(U16(b, 20));
    bits = U16(b, 24);
    palette_entry = 3;
  } else if (header_size >= 40 && b.size() >= 14 + 40) {
    width = static_cast<std::int32_t>(U32(b, 18));
    height = static_cast<std::int32_t>(U32(b, 22));
    bits = U16(b, 28);
    compression = U32(b, 30);
    colours_used = U32(b, 46);
  } else {
    Unreadable();
  }
  bool top_down = height < 0;
  if (top_down) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) Unreadable();
  if (compression != 0) Unreadable();
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) Unreadable();

  std::vector<std::uint32_t> palette;
  if (bits <= 8) {
    std::size_t count = colours_used != 0 ? colours_used : (1u << bits);
    if (count > 256) Unreadable();
    std::size_t at = 14 + header_size;
    if (at + count * palette_entry > b.size()) Unreadable();
    for (std::size_t i = 0; i < count; ++i, at += palette_entry) {
      palette.push_back(static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 2])) << 16 |
                        static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8 |
                        static_cast<std::uint8_t>(b[at]));
    }
  }

  std::int64_t stride = (width * bits + 31) / 32 * 4;
  if (data_offset > b.size() || static_cast<std::int64_t>(b.size() - data_offset) < stride * height) Unreadable();

  Picture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.pixels.resize(static_cast<std::size_t>(width * height));
  for (std::int64_t row = 0; row < height; ++row) {
    const auto* line = reinterpret_cast<const std::uint8_t*>(b.data() + data_offset + row * stride);
    std::int64_t y = top_down ? row : height - 1 - row;
    std::uint32_t* out = &picture.pixels[static_cast<std::size_t>(y * width)];
    for (std::int64_t x = 0; x < width; ++x) {
      std::uint32_t pixel;
      if (bits >= 24) {
        const std::uint8_t* p = line + x * (bits / 8);
        pixel = std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
      } else {
        std::int64_t bit = x * bits;
        std::uint32_t index = (line[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        // An index past the palette shows black rather than failing the whole picture.
        pixel = index < palette.size() ? palette[index] : 0;
      }
      out[x] = pixel;
    }
  }
  return picture;
}

}  // namespace tavro::platform
