// The BMP reader on any bytes: a picture or error 1003, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/error.hpp"
#include "platform/screen.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    tavro::platform::DecodeBmp(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const tavro::GameError& error) {
    if (error.number() != tavro::err::kPictureUnreadable) throw;
  }
  return 0;
}
