// The SDL2 backend: the window that shows the screen, its keys and clicks, the clock and music.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/platform.hpp"

namespace tavro::platform {

// Opens the window (640 x 432, resizable, scaled) and the sound device. Throws
// std::runtime_error when there is no display; a missing sound device only silences the music.
// Closing the window throws WindowClosed from whichever call delivers events.
class SdlPlatform {
 public:
  SdlPlatform(std::filesystem::path folder, const Font& font);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  Platform& platform();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tavro::platform
