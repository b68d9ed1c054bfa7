// The BMP reader on any bytes: a picture or error 1003, nothing else, and a picture of exactly
// the size CheckedBmpSize passed. A picture of more pixels than kLargestDecoded is checked but
// not decoded: its decoding runs the code a smaller one runs, and its pixels, beyond the
// 128 KB the address sanitizer keeps for reuse, would take memory new to the process on every
// run, as long as thousands of small inputs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/error.hpp"
#include "platform/screen.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::int64_t kLargestDecoded = 30000;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const tavro::platform::PictureSize claimed = tavro::platform::CheckedBmpSize(bytes);
    const std::int64_t pixels = std::int64_t{claimed.width} * claimed.height;
    if (pixels > kLargestDecoded) return 0;
    const tavro::platform::Picture picture = tavro::platform::DecodeBmp(bytes);
    if (picture.width != claimed.width || picture.height != claimed.height ||
        static_cast<std::int64_t>(picture.pixels.size()) != pixels) {
      std::abort();
    }
  } catch (const tavro::GameError& error) {
    if (error.number() != tavro::err::kPictureUnreadable) throw;
  }
  return 0;
}
