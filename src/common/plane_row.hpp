// A pixel row worked out from a file's value, such as the party limit that sizes a frame.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/screen.hpp"

namespace tavro {

// The row, taken in 64 bits so that its product cannot overflow, and held one row outside the
// plane when it lies beyond it: a box or line drawn to it shows the same pixels.
inline int PlaneRow(std::int64_t y) {
  return static_cast<int>(std::clamp<std::int64_t>(y, -1, platform::Screen::kHeight));
}

}  // namespace tavro
