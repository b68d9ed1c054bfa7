// The SDL2 backend: the window that shows the screen, its keys and clicks, the clock and music.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/platform.hpp"

namespace tavro::platform {

// There is no display to open a window on; the message says so in one line.
struct NoDisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Opens the window (640 x 432, resizable, scaled) and the sound device. Throws NoDisplayError
// when no display answers (a window-less SDL video driver only when SDL_VIDEODRIVER names
// it), std::runtime_error when the window cannot be made; a missing sound device only says
// in one line that the music is off. Closing the window throws WindowClosed from whichever
// call delivers events.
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
