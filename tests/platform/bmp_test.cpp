// Loading BMP pictures of every kind Windows and OS/2 programs wrote, and refusing damaged ones.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "error_number.hpp"
#include "platform/error.hpp"
#include "platform/files.hpp"
#include "platform/screen.hpp"
#include "solid_bmp.hpp"
#include "temp_folder.hpp"

namespace tavro::platform {
namespace {

using testing::TempFolder;

void Put16(std::string& b, std::uint32_t v) {
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

std::string Bytes(std::initializer_list<int> values) {
  std::string b;
  for (int v : values) b += static_cast<char>(v);
  return b;
}

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3 };

// A BMP file around the given pixel data. header_size picks the header: 12 (OS/2 1.x, 16-bit
// sizes, 3-byte palette entries), 16 or 64 (OS/2 2.x), 40, 108 (V4) or 124 (V5). The masks
// follow a 40-byte header and stand inside the larger ones.
struct BmpFile {
  std::uint32_t header_size = 40;
  int width = 1;
  int height = 1;  // negative: rows from the top
  int bits = 24;
  std::uint32_t compression = kRgb;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB
  std::vector<std::uint32_t> masks;    // red, green, blue
  std::string data;

  std::string Build() const {
    std::string info;
    Put32(info, header_size);
    if (header_size == 12) {
      Put16(info, static_cast<std::uint32_t>(width));
      Put16(info, static_cast<std::uint32_t>(height));
      Put16(info, 1);
      Put16(info, static_cast<std::uint32_t>(bits));
    } else {
      Put32(info, static_cast<std::uint32_t>(width));
      Put32(info, static_cast<std::uint32_t>(height));
      Put16(info, 1);
      Put16(info, static_cast<std::uint32_t>(bits));
      Put32(info, compression);
      Put32(info, static_cast<std::uint32_t>(data.size()));
      Put32(info, 2835);
      Put32(info, 2835);
      Put32(info, static_cast<std::uint32_t>(palette.size()));
      Put32(info, 0);
      for (std::uint32_t m : masks) Put32(info, m);
      info.resize(std::max<std::size_t>(info.size(), header_size), '\0');
      if (header_size < 40) info.resize(header_size);
    }
    for (std::uint32_t c : palette) {
      info += static_cast<char>(c & 0xFF);
      info += static_cast<char>((c >> 8) & 0xFF);
      info += static_cast<char>((c >> 16) & 0xFF);
      if (header_size != 12) info += '\0';
    }
    std::string b = "BM";
    const auto offset = static_cast<std::uint32_t>(14 + info.size());
    Put32(b, offset + static_cast<std::uint32_t>(data.size()));
    Put32(b, 0);
    Put32(b, offset);
    return b + info + data;
  }
};

// Decodes from a buffer of exactly the file's size, so a read past the end is caught by the
// address sanitizer rather than landing on a string's terminator.
Picture DecodeExactly(const std::string& bytes) {
  auto buffer = std::make_unique<char[]>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), buffer.get());
  return DecodeBmp(std::string_view(buffer.get(), bytes.size()));
}

int ErrorNumberOfDecoding(const std::string& bytes) {
  return ErrorOf([&] { DecodeExactly(bytes); });
}

// A BMP of the given depth whose pixel (x, y), counted from the top, is colours[y * width + x]
// (an index when the depth has a palette).
std::string MakeBmp(int width, int height, int bits, bool top_down, const std::vector<std::uint32_t>& palette,
                    const std::vector<std::uint32_t>& pixels) {
  int stride = (width * bits + 31) / 32 * 4;
  std::string data;
  for (int row = 0; row < height; ++row) {
    int y = top_down ? row : height - 1 - row;
    std::string line(static_cast<std::size_t>(stride), '\0');
    for (int x = 0; x < width; ++x) {
      std::uint32_t v = pixels[static_cast<std::size_t>(y * width + x)];
      if (bits >= 24) {
        for (int k = 0; k < 3; ++k) line[static_cast<std::size_t>(x * bits / 8 + k)] = static_cast<char>(v >> (8 * k));
      } else {
        int bit = x * bits;
        line[static_cast<std::size_t>(bit / 8)] =
            static_cast<char>(line[static_cast<std::size_t>(bit / 8)] | (v << (8 - bits - bit % 8)));
      }
    }
    data += line;
  }
  return BmpFile{40, width, top_down ? -height : height, bits, kRgb, palette, {}, data}.Build();
}

TEST(BmpTest, EveryUncompressedDepthAndRowOrderLoads) {
  const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x123456};
  struct Case {
    int bits;
    bool top_down;
  };
  const Case cases[] = {{1, false}, {4, false}, {8, true}, {24, false}, {24, true}, {32, false}, {32, true}};
  TempFolder folder;
  const int width = 5, height = 3;  // odd width: rows need padding
  for (const Case& c : cases) {
    std::vector<std::uint32_t> values, expected;
    for (int i = 0; i < width * height; ++i) {
      std::uint32_t index = c.bits == 1 ? (i % 3 == 0) : static_cast<std::uint32_t>(i % 6);
      if (c.bits <= 8) {
        values.push_back(index);
        expected.push_back(palette[index]);
      } else {
        std::uint32_t rgb = 0x010203u * static_cast<std::uint32_t>(i + 1) + 0x400000u;
        values.push_back(rgb);
        expected.push_back(rgb);
      }
    }
    std::vector<std::uint32_t> used_palette =
        c.bits > 8 ? std::vector<std::uint32_t>{}
                   : (c.bits == 1 ? std::vector<std::uint32_t>(palette.begin(), palette.begin() + 2) : palette);
    std::string name = "P" + std::to_string(c.bits) + (c.top_down ? "T" : "B") + ".BMP";
    folder.Write(name, MakeBmp(width, height, c.bits, c.top_down, used_palette, values));
    Picture picture = LoadBmp(Files(folder.path()), name);
    EXPECT_EQ(picture.width, width) << name;
    EXPECT_EQ(picture.height, height) << name;
    EXPECT_EQ(picture.pixels, expected) << name;
  }
}

// Sixteen distinct colours for the indexed cases: index i is 0x10 * i in each channel.
std::vector<std::uint32_t> GreyRamp() {
  std::vector<std::uint32_t> ramp;
  for (std::uint32_t i = 0; i < 16; ++i) ramp.push_back(0x101010u * i);
  return ramp;
}

// The expected pixels of an indexed picture, rows from the top.
std::vector<std::uint32_t> Greys(std::initializer_list<std::uint32_t> indices) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t i : indices) out.push_back(0x101010u * i);
  return out;
}

struct KindCase {
  const char* name;
  BmpFile file;
  int width, height;
  std::vector<std::uint32_t> expected;  // rows from the top
};

std::vector<KindCase> KindCases() {
  const std::vector<std::uint32_t> ramp = GreyRamp();
  std::vector<std::uint32_t> rgb256(256, 0x777777);
  rgb256[0] = 0x0000FF;
  rgb256[1] = 0x00FF00;
  rgb256[2] = 0xFF0000;
  return {
      // 16 bits without masks are 5-5-5; 3 pixels take 6 bytes and a 2-byte pad. A 5-bit 16
      // is 16 x 255 / 31 = 131.6, so 0x84.
      {"16-bit 5-5-5",
       {40, 3, 2, 16, kRgb, {}, {}, Bytes({0xFF, 0x7F, 0x00, 0x7C, 0xE0, 0x03, 0, 0,  // bottom row
                                         0x1F, 0x00, 0x10, 0x42, 0x00, 0x00, 0, 0})},
       3, 2, {0x0000FF, 0x848484, 0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00}},
      // 5-6-5 masks after a 40-byte header: a 6-bit 32 is 32 x 255 / 63 = 129.5, so 0x82.
      {"16-bit 5-6-5 masks",
       {40, 2, 2, 16, kBitfields, {}, {0xF800, 0x07E0, 0x001F}, Bytes({0x00, 0xF8, 0xE0, 0x07,  // bottom
                                                                       0x1F, 0x00, 0x10, 0x84})},
       2, 2, {0x0000FF, 0x848284, 0xFF0000, 0x00FF00}},
      // Masks in a V4 header, red in the low byte, rows from the top.
      {"32-bit masks, V4, top-down",
       {108, 2, -2, 32, kBitfields, {}, {0x000000FF, 0x0000FF00, 0x00FF0000},
        Bytes({0x11, 0x22, 0x33, 0xEE, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0x77})},
       2, 2, {0x112233, 0xFF0000, 0x00FF00, 0x0000FF}},
      // Four-bit masks: a channel's top value is white whatever its width.
      {"16-bit 4-4-4 masks, V5",
       {124, 2, 1, 16, kBitfields, {}, {0x0F00, 0x00F0, 0x000F}, Bytes({0x0F, 0x0F, 0x80, 0x00})},
       2, 1, {0xFF00FF, 0x008800}},
      {"32-bit plain, V5", {124, 1, 1, 32, kRgb, {}, {0xFF, 0xFF00, 0xFF0000}, Bytes({0x01, 0x02, 0x03, 0x99})}, 1, 1,
       {0x030201}},
      // OS/2 1.x: 16-bit sizes and a full palette of 3-byte entries.
      {"OS/2 1.x, 8 bits",
       {12, 3, 2, 8, kRgb, rgb256, {}, Bytes({2, 1, 0, 0, 0, 0, 2, 0})},
       3, 2, {0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000, 0x00FF00, 0x0000FF}},
      {"OS/2 2.x, 4 bits", {64, 3, 1, 4, kRgb, ramp, {}, Bytes({0x9A, 0xB0, 0, 0})}, 3, 1, Greys({9, 10, 11})},
      {"OS/2 2.x short header", {16, 2, 1, 1, kRgb, {0x000000, 0xFFFFFF}, {}, Bytes({0x40, 0, 0, 0})}, 2, 1,
       {0x000000, 0xFFFFFF}},
      // Runs of 8 bits: a run, an end of row, literal pixels with their pad byte, a jump,
      // and the end of the picture with a row left unfinished (it keeps colour 0).
      {"RLE8",
       {40, 5, 3, 8, kRle8, ramp, {},
        Bytes({3, 1, 2, 2, 0, 0,                 // bottom row: 1 1 1 2 2, end of row
               0, 3, 3, 4, 5, 0, 0, 2, 1, 0, 1, 1,  // 3 4 5 (padded), jump one right, 1
               0, 0, 1, 2, 0, 1})},             // end of row; top row: 2, end of picture
       5, 3, Greys({2, 0, 0, 0, 0, 3, 4, 5, 0, 1, 1, 1, 1, 2, 2})},
      // A jump up a row and right, then an even literal run that takes no pad.
      {"RLE8 jump across rows",
       {40, 4, 3, 8, kRle8, ramp, {}, Bytes({1, 7, 0, 2, 2, 1, 1, 5, 0, 0, 0, 4, 8, 9, 10, 11, 0, 1})},
       4, 3, Greys({8, 9, 10, 11, 0, 0, 0, 5, 7, 0, 0, 0})},
      // Runs of 4 bits alternate the two nibbles, an odd run ends on a high nibble; literal
      // runs pad their bytes to a 16-bit word: 5 pixels take 3 bytes and a pad, 3 take 2.
      {"RLE4",
       {40, 5, 3, 4, kRle4, ramp, {},
        Bytes({5, 0x12, 0, 0,                       // bottom row: 1 2 1 2 1
               0, 5, 0x34, 0x56, 0x70, 0, 0, 0,     // 3 4 5 6 7
               0, 3, 0x89, 0xA0, 2, 0xFE, 0, 1})},  // 8 9 10, then 15 14
       5, 3, Greys({8, 9, 10, 15, 14, 3, 4, 5, 6, 7, 1, 2, 1, 2, 1})},
  };
}

TEST(BmpTest, EveryHeaderCompressionAndMaskLoadsPixelByPixel) {
  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE(c.name);
    Picture picture;
    ASSERT_NO_THROW(picture = DecodeExactly(c.file.Build()));
    ASSERT_EQ(picture.width, c.width);
    ASSERT_EQ(picture.height, c.height);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const auto i = static_cast<std::size_t>(y * c.width + x);
        EXPECT_EQ(picture.pixels[i], c.expected[i]) << "at (" << x << ", " << y << ")";
      }
    }
  }
}

// Whatever byte a file is cut at, what is left is refused; the address sanitizer sees that no
// cut is read past.
TEST(BmpTest, EveryCutOfEveryKindIsRefused) {
  for (const KindCase& c : KindCases()) {
    const std::string whole = c.file.Build();
    for (std::size_t size = 0; size < whole.size(); ++size) {
      EXPECT_EQ(ErrorNumberOfDecoding(whole.substr(0, size)), err::kPictureUnreadable) << c.name << " cut at " << size;
    }
  }
}

TEST(BmpTest, DamagedFilesAreRefused) {
  const std::vector<std::uint32_t> ramp = GreyRamp();
  auto rle8 = [&](std::initializer_list<int> data, int height = 2) {
    return BmpFile{40, 4, height, 8, kRle8, ramp, {}, Bytes(data)}.Build();
  };
  std::string offset_past_end = MakeBmp(2, 2, 24, false, {}, std::vector<std::uint32_t>(4, 0));
  offset_past_end[10] = static_cast<char>(0xF0);
  std::string palette_past_end = BmpFile{40, 1, 1, 8, kRgb, ramp, {}, Bytes({0, 0, 0, 0})}.Build();
  palette_past_end[46] = static_cast<char>(200);  // claims 200 palette entries
  const std::pair<const char*, std::string> cases[] = {
      {"not a picture", "this is not a picture"},
      {"empty", ""},
      {"run past the row", rle8({5, 1, 0, 1})},
      {"literal run past the row", rle8({0, 5, 1, 2, 3, 4, 5, 0, 0, 1})},
      {"jump past the row", rle8({0, 2, 5, 0, 0, 1})},
      {"jump past the picture", rle8({0, 2, 0, 2, 0, 1})},
      {"rows past the picture", rle8({0, 0, 0, 0, 0, 0, 1, 1, 0, 1})},
      {"no end of the picture", rle8({4, 1, 0, 0, 4, 2, 0, 0})},
      {"truncated literal run", rle8({0, 4, 1, 2})},
      {"runs from the top", BmpFile{40, 4, -2, 8, kRle8, ramp, {}, Bytes({0, 1})}.Build()},
      {"8-bit runs on 4 bits", BmpFile{40, 4, 2, 4, kRle8, ramp, {}, Bytes({0, 1})}.Build()},
      {"4-bit runs on 24 bits", BmpFile{40, 4, 2, 24, kRle4, {}, {}, Bytes({0, 1})}.Build()},
      {"masks on 24 bits", BmpFile{40, 1, 1, 24, kBitfields, {}, {0xFF, 0xFF00, 0xFF0000}, Bytes({1, 2, 3, 0})}.Build()},
      {"OS/2 Huffman", BmpFile{64, 1, 1, 1, 3, {0, 0xFFFFFF}, {}, Bytes({0, 0, 0, 0})}.Build()},
      {"JPEG inside", BmpFile{40, 1, 1, 24, 4, {}, {}, Bytes({1, 2, 3, 0})}.Build()},
      {"2 bits a pixel", BmpFile{40, 1, 1, 2, kRgb, {0, 1, 2, 3}, {}, Bytes({0, 0, 0, 0})}.Build()},
      {"header too small", BmpFile{8, 1, 1, 24, kRgb, {}, {}, Bytes({1, 2, 3, 0})}.Build()},
      {"header too large", BmpFile{200, 1, 1, 24, kRgb, {}, {}, Bytes({1, 2, 3, 0})}.Build()},
      {"width 0", BmpFile{40, 0, 1, 24, kRgb, {}, {}, Bytes({1, 2, 3, 0})}.Build()},
      {"negative width", BmpFile{40, -1, 1, 24, kRgb, {}, {}, Bytes({1, 2, 3, 0})}.Build()},
      {"height 0", BmpFile{40, 1, 0, 24, kRgb, {}, {}, Bytes({1, 2, 3, 0})}.Build()},
      // One side past 16,384 is refused before the picture is made, even with runs that
      // would need no more bytes.
      {"too wide", BmpFile{40, 16385, 1, 8, kRle8, ramp, {}, Bytes({0, 1})}.Build()},
      {"too high from the top", BmpFile{40, 1, -16385, 24, kRgb, {}, {}, Bytes({1, 2, 3, 0})}.Build()},
      {"absurd size", BmpFile{40, 0x7FFFFFFF, 0x7FFFFFFF, 1, kRgb, {0, 1}, {}, Bytes({0, 0, 0, 0})}.Build()},
      {"pixels past the end", offset_past_end},
      {"palette past the end", palette_past_end},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_EQ(ErrorNumberOfDecoding(bytes), err::kPictureUnreadable) << name;
  }
}

TEST(BmpTest, AMissingFileIsMissingAndABrokenOneUnreadable) {
  TempFolder folder;
  folder.Write("TEXT.BMP", "this is not a picture");
  const Files files(folder.path());
  EXPECT_EQ(ErrorOf([&] { LoadBmp(files, "NONE.BMP"); }), err::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { LoadBmp(files, "TEXT.BMP"); }), err::kPictureUnreadable);
}

// The size is judged from the file before its bytes are read, so sparse files stand in for
// large ones: at the limit (a 2048 x 1536 picture of 32 bits and room for its headers) a
// picture still loads, one byte past it the file is refused.
TEST(BmpTest, APictureFileLargerThanTheLargestPictureIsRefused) {
  constexpr std::size_t kLargest = 2048 * 1536 * 4 + 64 * 1024;
  TempFolder folder;
  for (const auto& [name, size] : {std::pair{"LIMIT.BMP", kLargest}, std::pair{"OVER.BMP", kLargest + 1}}) {
    folder.Write(name, testing::SolidBmpBytes(2, 2, 0x123456));
    std::filesystem::resize_file(folder.path() / name, size);
  }
  const Files files(folder.path());
  const Picture picture = LoadBmp(files, "LIMIT.BMP");
  EXPECT_EQ(picture.width, 2);
  EXPECT_EQ(picture.pixels, std::vector<std::uint32_t>(4, 0x123456));
  EXPECT_EQ(ErrorOf([&] { LoadBmp(files, "OVER.BMP"); }), err::kPictureUnreadable);
}

// A header may claim any size. What it claims is checked against the caps and against what
// the file holds before a pixel is made (CheckedBmpSize), and the picture then holds exactly
// that many pixels: a damaged picture costs at most 2048 x 1536 pixels, and no more than its
// file's bytes can justify, whatever it claims.
TEST(BmpTest, AClaimedSizeIsCheckedAgainstTheCapsAndTheFileBeforeAnyPixelIsMade) {
  const std::vector<std::uint32_t> two = {0x000000, 0xFFFFFF};
  const std::vector<std::uint32_t> ramp = GreyRamp();
  // An uncompressed picture of `bits` bits whose file holds `rows` of its rows.
  auto rows = [&](int width, int height, int bits, int rows) {
    const auto stride = static_cast<std::size_t>((static_cast<std::int64_t>(width) * bits + 31) / 32 * 4);
    return BmpFile{40, width, height, bits, kRgb, bits == 1 ? two : std::vector<std::uint32_t>{}, {},
                   std::string(stride * static_cast<std::size_t>(rows), '\x01')}
        .Build();
  };
  auto runs = [&](int width, int height, const std::string& data) {
    return BmpFile{40, width, height, 8, kRle8, ramp, {}, data}.Build();
  };
  // Two bytes of data paint at most 255 pixels: 8 bytes reach 1,020.
  const std::string four_runs = Bytes({255, 1, 0, 0, 255, 2, 0, 1});
  // As many bytes as runs painting 2048 x 1536 pixels take: row ends up to the top row, the
  // end of the picture, then bytes no run reads.
  std::string runs_at_the_total(2 * 2048 * 1536 / 255 + 2, '\0');
  runs_at_the_total[2 * 1535 + 1] = 1;
  enum Outcome { kRefusedBeforePixels, kRefusedWhileDrawing, kDrawn };
  const struct {
    const char* name;
    std::string bytes;
    Outcome outcome;
    int width, height;  // the claimed size once checked
  } cases[] = {
      {"a side at its cap", rows(16384, 1, 1, 1), kDrawn, 16384, 1},
      {"a side past its cap", rows(16385, 1, 1, 1), kRefusedBeforePixels, 0, 0},
      {"a height at its cap, from the top", rows(1, -16384, 1, 16384), kDrawn, 1, 16384},
      {"a height past its cap", rows(1, 16385, 1, 16385), kRefusedBeforePixels, 0, 0},
      {"the total at its cap", rows(2048, 1536, 1, 1536), kDrawn, 2048, 1536},
      {"the total past its cap", rows(2048, 1537, 1, 1537), kRefusedBeforePixels, 0, 0},
      {"the total past its cap, other way round", rows(1537, 2048, 1, 2048), kRefusedBeforePixels, 0, 0},
      {"16384 x 16384 in 64 bytes", rows(16384, 16384, 1, 0) + "xx", kRefusedBeforePixels, 0, 0},
      {"16000 x 16000 of 24 bits with a few rows", rows(16000, 16000, 24, 1), kRefusedBeforePixels, 0, 0},
      {"every row but the last", rows(640, 400, 24, 399), kRefusedBeforePixels, 0, 0},
      {"rows cut a byte short", rows(640, 400, 24, 400).substr(0, 54 + 1920 * 400 - 1), kRefusedBeforePixels, 0, 0},
      {"every row", rows(640, 400, 24, 400), kDrawn, 640, 400},
      {"runs reaching their most pixels", runs(255, 4, four_runs), kDrawn, 255, 4},
      {"runs short of one more pixel", runs(1021, 1, four_runs), kRefusedBeforePixels, 0, 0},
      {"runs of a few bytes claiming the total", runs(2048, 1536, std::string(8192, '\0')), kRefusedBeforePixels, 0, 0},
      {"runs of the bytes the total needs", runs(2048, 1536, runs_at_the_total), kDrawn, 2048, 1536},
      {"runs claiming 16384 x 16384", runs(16384, 16384, std::string(8192, '\0')), kRefusedBeforePixels, 0, 0},
      {"a run past the end of its row", runs(255, 4, Bytes({255, 1, 1, 1, 0, 1, 0, 1})), kRefusedWhileDrawing, 255, 4},
      {"runs past the end of the file", runs(255, 4, Bytes({255, 1, 0, 0, 255, 2, 0, 0})), kRefusedWhileDrawing, 255, 4},
      {"literal pixels past the end of the file", runs(255, 4, Bytes({0, 0, 0, 9, 1, 2, 3, 4})), kRefusedWhileDrawing, 255, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.outcome == kRefusedBeforePixels) {
      EXPECT_EQ(ErrorOf([&] { CheckedBmpSize(c.bytes); }), err::kPictureUnreadable);
      continue;
    }
    PictureSize size;
    ASSERT_NO_THROW(size = CheckedBmpSize(c.bytes));
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
    if (c.outcome == kRefusedWhileDrawing) {
      EXPECT_EQ(ErrorNumberOfDecoding(c.bytes), err::kPictureUnreadable);
      continue;
    }
    Picture picture;
    ASSERT_NO_THROW(picture = DecodeExactly(c.bytes));
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height));
  }
}

}  // namespace
}  // namespace tavro::platform
