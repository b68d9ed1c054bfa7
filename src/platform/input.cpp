// The key rule shared by the backends.
#include "platform/input.hpp"

#include "platform/cp932.hpp"

namespace tavro::platform {

std::string SingleKey(std::string key) {
  // Full-width forms stand 0xFEE0 above their ASCII letters and digits.
  constexpr std::uint32_t kFullWidthOffset = 0xFEE0;
  std::size_t i = 0;
  if (key.empty()) return key;
  const std::uint32_t cp = NextCodePoint(key, i);
  if (i != key.size()) return key;
  const bool digit = cp >= U'０' && cp <= U'９';
  const bool letter = (cp >= U'Ａ' && cp <= U'Ｚ') || (cp >= U'ａ' && cp <= U'ｚ');
  if (!digit && !letter) return key;
  return std::string(1, static_cast<char>(cp - kFullWidthOffset));
}

}  // namespace tavro::platform
