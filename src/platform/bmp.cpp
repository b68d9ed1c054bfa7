// Reading BMP pictures: every header kind Windows and OS/2 wrote, 1 to 32 bits a pixel,
// uncompressed, run-length compressed (8 and 4 bits) or with colour masks (16 and 32 bits).
#include <array>
#include <bit>

#include "platform/error.hpp"
#include "platform/files.hpp"
#include "platform/screen.hpp"

namespace tavro::platform {
namespace {

// Larger pictures are taken for damaged headers rather than risk a huge allocation: a side
// past 16,384, or more pixels than 2048 x 1536, many times what the 640 x 432 plane shows.
// The pixels (4 bytes each) and the file held beside them then take at most 24 MiB.
constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 2048 * 1536;
// The largest file such a picture takes (32 bits a pixel) and room for its headers: a larger
// file is refused before it is read.
constexpr std::size_t kLargestPictureFile = kMaxPixels * 4 + 64 * 1024;
// The most pixels one two-byte run paints.
constexpr std::int64_t kPixelsPerRun = 255;

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // OS/2 1.x: 16-bit sizes, 3-byte palette entries
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kOs2HeaderSize = 64;   // OS/2 2.x, whose compression codes 3 and 4 differ
constexpr std::uint32_t kV5HeaderSize = 124;   // the largest: 40 bytes, masks, colour space, profile

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3 };

[[noreturn]] void Unreadable() { throw GameError(err::kPictureUnreadable); }

// The file's bytes; every read past the end is a damaged picture.
class Bytes {
 public:
  explicit Bytes(std::string_view b) : b_(b) {}
  std::size_t size() const { return b_.size(); }
  std::uint32_t U8(std::size_t at) const {
    if (at >= b_.size()) Unreadable();
    return static_cast<std::uint8_t>(b_[at]);
  }
  std::uint32_t U16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
  std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }

 private:
  std::string_view b_;
};

// One colour channel of a masked pixel, scaled to 0-255.
class Channel {
 public:
  explicit Channel(std::uint32_t mask)
      : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), top_(mask >> shift_) {}
  std::uint32_t Of(std::uint32_t pixel) const {
    if (top_ == 0) return 0;
    const std::uint64_t value = (pixel & mask_) >> shift_;
    return static_cast<std::uint32_t>((value * 255 + top_ / 2) / top_);
  }

 private:
  std::uint32_t mask_;
  int shift_;
  std::uint32_t top_;
};

struct Header {
  std::int64_t width = 0;
  std::int64_t height = 0;
  bool top_down = false;
  std::uint32_t bits = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t colours_used = 0;
  std::size_t palette_at = 0;
  std::size_t palette_entry = 4;
  std::array<std::uint32_t, 3> masks{};
  std::size_t data_at = 0;
};

// The bytes of one uncompressed row, padded to 4.
std::int64_t Stride(const Header& h) { return (h.width * h.bits + 31) / 32 * 4; }

Header ReadHeader(const Bytes& b) {
  if (b.size() < kFileHeaderSize + 4 || b.U8(0) != 'B' || b.U8(1) != 'M') Unreadable();
  Header h;
  h.data_at = b.U32(10);
  const std::uint32_t size = b.U32(14);
  constexpr std::size_t kInfo = kFileHeaderSize;
  if (size == kCoreHeaderSize) {
    h.width = b.U16(kInfo + 4);
    h.height = b.U16(kInfo + 6);
    h.bits = b.U16(kInfo + 10);
    h.palette_entry = 3;
  } else if (size >= 16 && size <= kV5HeaderSize) {
    // Fields past a short OS/2 2.x header are zero: no compression, the full palette.
    auto field = [&](std::size_t offset, std::size_t bytes) -> std::uint32_t {
      if (offset + bytes > size) return 0;
      return bytes == 2 ? b.U16(kInfo + offset) : b.U32(kInfo + offset);
    };
    h.width = static_cast<std::int32_t>(field(4, 4));
    h.height = static_cast<std::int32_t>(field(8, 4));
    h.bits = field(14, 2);
    h.compression = field(16, 4);
    h.colours_used = field(32, 4);
    const bool os2 = size < kInfoHeaderSize || size == kOs2HeaderSize;
    if (os2 && h.compression > kRle4) Unreadable();  // OS/2's Huffman and 24-bit runs
    if (h.compression == kBitfields) {
      // The masks close a 40-byte header; the later headers hold them in the same place.
      const std::size_t at = kInfo + kInfoHeaderSize;
      h.masks = {b.U32(at), b.U32(at + 4), b.U32(at + 8)};
      if (size == kInfoHeaderSize) h.palette_at += 12;
    }
  } else {
    Unreadable();
  }
  h.palette_at += kInfo + size;

  if (h.height < 0) {
    h.top_down = true;
    h.height = -h.height;
  }
  if (h.width <= 0 || h.height <= 0 || h.width > kMaxSide || h.height > kMaxSide) Unreadable();
  if (h.width * h.height > kMaxPixels) Unreadable();
  switch (h.compression) {
    case kRgb:
      if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32) Unreadable();
      break;
    case kRle8:
    case kRle4:
      // Runs are only defined bottom-up, each for its own depth.
      if (h.top_down || h.bits != (h.compression == kRle8 ? 8u : 4u)) Unreadable();
      break;
    case kBitfields:
      if (h.bits != 16 && h.bits != 32) Unreadable();
      break;
    default:
      Unreadable();
  }
  if (h.compression == kRgb && h.bits == 16) h.masks = {0x7C00, 0x03E0, 0x001F};
  if (h.compression == kRgb && h.bits == 32) h.masks = {0xFF0000, 0x00FF00, 0x0000FF};
  if (h.data_at >= b.size()) Unreadable();
  // The picture must fit what the file holds before a pixel is made: every row's bytes, or
  // for runs no more pixels than two-byte runs filling the rest of the file could paint.
  const auto data = static_cast<std::int64_t>(b.size() - h.data_at);
  if (h.compression == kRle8 || h.compression == kRle4) {
    if (h.width * h.height > data / 2 * kPixelsPerRun) Unreadable();
  } else if (Stride(h) * h.height > data) {
    Unreadable();
  }
  return h;
}

std::vector<std::uint32_t> ReadPalette(const Bytes& b, const Header& h) {
  std::vector<std::uint32_t> palette;
  if (h.bits > 8) return palette;
  const std::size_t count = h.colours_used != 0 ? h.colours_used : std::size_t{1} << h.bits;
  if (count > 256 || h.palette_at + count * h.palette_entry > b.size()) Unreadable();
  for (std::size_t i = 0, at = h.palette_at; i < count; ++i, at += h.palette_entry) {
    palette.push_back(b.U8(at + 2) << 16 | b.U8(at + 1) << 8 | b.U8(at));
  }
  return palette;
}

// An index past the palette shows black rather than failing the whole picture.
std::uint32_t Colour(const std::vector<std::uint32_t>& palette, std::uint32_t index) {
  return index < palette.size() ? palette[index] : 0;
}

void DecodeRows(const Bytes& b, const Header& h, const std::vector<std::uint32_t>& palette, Picture& picture) {
  const std::int64_t stride = Stride(h);
  const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]);
  for (std::int64_t row = 0; row < h.height; ++row) {
    const std::size_t line = h.data_at + static_cast<std::size_t>(row * stride);
    const std::int64_t y = h.top_down ? row : h.height - 1 - row;
    std::uint32_t* out = &picture.pixels[static_cast<std::size_t>(y * h.width)];
    for (std::int64_t x = 0; x < h.width; ++x) {
      const std::size_t at = line + static_cast<std::size_t>(x * h.bits / 8);
      switch (h.bits) {
        case 16:
        case 32: {
          const std::uint32_t pixel = h.bits == 16 ? b.U16(at) : b.U32(at);
          out[x] = red.Of(pixel) << 16 | green.Of(pixel) << 8 | blue.Of(pixel);
          break;
        }
        case 24:
          out[x] = b.U8(at + 2) << 16 | b.U8(at + 1) << 8 | b.U8(at);
          break;
        default: {
          const auto shift = static_cast<std::uint32_t>(8 - h.bits - x * h.bits % 8);
          out[x] = Colour(palette, (b.U8(at) >> shift) & ((1u << h.bits) - 1));
        }
      }
    }
  }
}

// Runs of 8- or 4-bit indices, bottom-up, with the escapes for the end of a row, the end of
// the picture, a jump ahead and a stretch of literal pixels. Squares no run reaches keep the
// palette's first colour. Anything that would write outside the picture, or read past the
// file, is damage.
void DecodeRuns(const Bytes& b, const Header& h, const std::vector<std::uint32_t>& palette, Picture& picture) {
  const bool four = h.compression == kRle4;
  std::fill(picture.pixels.begin(), picture.pixels.end(), Colour(palette, 0));
  std::size_t at = h.data_at;
  auto next = [&] { return b.U8(at++); };
  std::int64_t x = 0, y = 0;
  auto put = [&](std::uint32_t index) {
    if (x >= h.width || y >= h.height) Unreadable();
    picture.pixels[static_cast<std::size_t>((h.height - 1 - y) * h.width + x)] = Colour(palette, index);
    ++x;
  };
  // The i-th pixel of a byte: a whole index, or in 4 bits the high nibble first.
  auto index_of = [four](std::uint32_t byte, std::uint32_t i) { return four ? (i % 2 == 0 ? byte >> 4 : byte & 15) : byte; };
  for (;;) {
    const std::uint32_t count = next();
    const std::uint32_t value = next();
    if (count > 0) {
      for (std::uint32_t i = 0; i < count; ++i) put(index_of(value, i));
      continue;
    }
    switch (value) {
      case 0:  // end of the row
        x = 0;
        if (++y > h.height) Unreadable();
        break;
      case 1:  // end of the picture
        return;
      case 2:  // jump right and up
        x += next();
        y += next();
        if (x > h.width || y >= h.height) Unreadable();
        break;
      default: {  // literal pixels, padded to a whole number of 16-bit words
        const std::uint32_t bytes = four ? (value + 1) / 2 : value;
        for (std::uint32_t i = 0; i < value; ++i) put(index_of(b.U8(at + (four ? i / 2 : i)), i));
        at += bytes + bytes % 2;
        if (at > b.size()) Unreadable();
      }
    }
  }
}

}  // namespace

PictureSize CheckedBmpSize(std::string_view bytes) {
  const Header h = ReadHeader(Bytes(bytes));
  return {static_cast<int>(h.width), static_cast<int>(h.height)};
}

Picture DecodeBmp(std::string_view bytes) {
  const Bytes b(bytes);
  const Header h = ReadHeader(b);
  const std::vector<std::uint32_t> palette = ReadPalette(b, h);
  Picture picture;
  picture.width = static_cast<int>(h.width);
  picture.height = static_cast<int>(h.height);
  picture.pixels.resize(static_cast<std::size_t>(h.width * h.height));
  if (h.compression == kRle8 || h.compression == kRle4) {
    DecodeRuns(b, h, palette, picture);
  } else {
    DecodeRows(b, h, palette, picture);
  }
  return picture;
}

Picture LoadBmp(const Files& files, const std::string& name) {
  std::string bytes;
  try {
    bytes = files.ReadBytes(name, {.bytes = kLargestPictureFile, .too_large = err::kPictureUnreadable});
  } catch (const GameError& error) {
    if (error.number() != err::kFileNotFound) Unreadable();
    throw;
  }
  return DecodeBmp(bytes);
}

}  // namespace tavro::platform
