// Loading BMP pictures of every supported depth and row order, and refusing broken ones.
#include <gtest/gtest.h>

#include "platform/error.hpp"
#include "platform/screen.hpp"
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
  std::string b = "BM";
  std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(palette.size() * 4);
  Put32(b, offset + static_cast<std::uint32_t>(data.size()));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(width));
  Put32(b, static_cast<std::uint32_t>(top_down ? -height : height));
  Put16(b, 1);
  Put16(b, static_cast<std::uint32_t>(bits));
  Put32(b, 0);
  Put32(b, static_cast<std::uint32_t>(data.size()));
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, static_cast<std::uint32_t>(palette.size()));
  Put32(b, 0);
  for (std::uint32_t c : palette) Put32(b, c);
  return b + data;
}

int ErrorNumberOfLoading(const std::string& path) {
  try {
    LoadBmp(path);
  } catch (const GameError& e) {
    return e.number();
  }
  return 0;
}

TEST(BmpTest, EveryDepthAndRowOrderLoads) {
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
    Picture picture = LoadBmp((folder.path() / name).string());
    EXPECT_EQ(picture.width, width) << name;
    EXPECT_EQ(picture.height, height) << name;
    EXPECT_EQ(picture.pixels, expected) << name;
  }
}

TEST(BmpTest, MissingAndBrokenFilesRaiseTheirErrors) {
  TempFolder folder;
  std::string good = MakeBmp(4, 4, 24, false, {}, std::vector<std::uint32_t>(16, 0xABCDEF));
  std::string compressed = good;
  compressed[30] = 1;  // run-length compression is not read
  std::string sixteen_bits = good;
  sixteen_bits[28] = 16;
  folder.Write("TEXT.BMP", "this is not a picture");
  folder.Write("SHORT.BMP", good.substr(0, good.size() - 10));
  folder.Write("RLE.BMP", compressed);
  folder.Write("BITS16.BMP", sixteen_bits);
  folder.Write("EMPTY.BMP", "");
  EXPECT_EQ(ErrorNumberOfLoading((folder.path() / "NONE.BMP").string()), err::kFileNotFound);
  for (const char* name : {"TEXT.BMP", "SHORT.BMP", "RLE.BMP", "BITS16.BMP", "EMPTY.BMP"}) {
    EXPECT_EQ(ErrorNumberOfLoading((folder.path() / name).string()), err::kPictureUnreadable) << name;
  }
}

}  // namespace
}  // namespace tavro::platform
