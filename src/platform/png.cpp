// Writing the screen as it is seen to a PNG file with libpng.
#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "platform/screen.hpp"

namespace tavro::platform {

// Composites the grid over the plane, splits each 0xRRGGBB pixel into its red, green and blue
// bytes, and writes them as an 8-bit RGB PNG with one PNG row per plane row.
void Screen::WritePng(const std::string& path) const {
  std::vector<std::uint32_t> pixels = Composite();
  std::vector<png_byte> rgb(static_cast<std::size_t>(kWidth * kHeight * 3));
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    rgb[i * 3] = static_cast<png_byte>(pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<png_byte>(pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<png_byte>(pixels[i]);
  }

  // The unique_ptr closes the file on every way out, the throws below included.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // If either libpng struct could not be made, both are released before the throw.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("libpng cannot start for " + path);
  }
  // libpng reports a failure by jumping back here, so the structs are freed and the failure leaves
  // as an exception.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng failed writing " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Row y starts at byte y * 640 * 3, so row 2 starts at byte 3840.
  for (int y = 0; y < kHeight; ++y) png_write_row(png, &rgb[static_cast<std::size_t>(y * kWidth * 3)]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace tavro::platform
