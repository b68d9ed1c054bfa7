// The "##" field of formatted printing: a whole number right-aligned in two cells.
#pragma once

#include <string>

namespace tavro::view {

inline std::string TwoDigitField(int value) {
  std::string digits = std::to_string(value);
  return digits.size() < 2 ? " " + digits : digits;
}

}  // namespace tavro::view
