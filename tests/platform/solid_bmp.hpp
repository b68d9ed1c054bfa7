// The bytes of a 24-bit BMP picture of one colour, for tests that draw pictures from files.
#pragma once

#include <cstdint>
#include <string>

namespace tavro::platform::testing {

inline std::string SolidBmpBytes(int width, int height, std::uint32_t rgb) {
  const int row_bytes = (width * 3 + 3) / 4 * 4;
  const int size = 54 + row_bytes * height;
  std::string b(static_cast<std::size_t>(size), '\0');
  auto put = [&b](int at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) b[static_cast<std::size_t>(at + i)] = static_cast<char>(value >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, static_cast<std::uint32_t>(size), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) put(54 + y * row_bytes + x * 3, rgb, 3);
  }
  return b;
}

}  // namespace tavro::platform::testing
