// tavro: runs the program in a window, in the current folder.
#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/error.hpp"
#include "platform/sdl.hpp"
#include "program.hpp"

int main() {
  std::optional<tavro::platform::Font> font;
  try {
    // The font is loaded first because the platform is built on it; a failure here stops before
    // any window opens.
    font = tavro::platform::Font::Load(TAVRO_FONT_TABLE_PATH);
  } catch (const std::runtime_error& e) {
    std::cerr << "tavro: " << e.what() << "\ninstall the Debian package unifont\n";
    return tavro::kExitFatalError;
  }

  try {
    tavro::platform::SdlPlatform sdl(std::filesystem::current_path(), *font);
    try {
      return tavro::RunProgram(sdl.platform());
    } catch (const tavro::WindowClosed&) {
      return 0;
    } catch (const tavro::ProgramExit& exit) {
      return exit.code;
    }
  } catch (const std::exception& e) {
    std::cerr << "tavro: " << e.what() << "\n";
    return tavro::kExitFatalError;
  }
}
