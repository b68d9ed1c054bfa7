// Printable keys from key presses: with text input off no input method sees them, so the
// layout's own shifted characters are looked up here.
#include "platform/sdl_keys.hpp"

#include <string_view>

namespace tavro::platform {
namespace {

// Pairs of a key's character and the character it types with Shift.
constexpr std::string_view kUsShifted = "1!2@3#4$5%6^7&8*9(0)-_=+[{]}\\|;:'\"`~,<.>/?";
constexpr std::string_view kJapaneseShifted = "1!2\"3#4$5%6&7'8(9)0~-=^~\\|@`[{]};+:*,<.>/?";

char Shifted(char c, std::string_view pairs) {
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] == c) return pairs[i + 1];
  }
  return c;
}

}  // namespace

KeyboardLayout CurrentKeyboardLayout() {
  return SDL_GetKeyFromScancode(SDL_SCANCODE_LEFTBRACKET) == SDLK_AT ? KeyboardLayout::kJapanese
                                                                     : KeyboardLayout::kUs;
}

std::string PressedKeyText(const SDL_Keysym& keysym, KeyboardLayout layout) {
  if ((keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return {};
  const bool shift = (keysym.mod & KMOD_SHIFT) != 0;
  const SDL_Keycode sym = keysym.sym;
  switch (sym) {
    case SDLK_KP_PLUS: return "+";
    case SDLK_KP_MINUS: return "-";
    case SDLK_KP_MULTIPLY: return "*";
    case SDLK_KP_DIVIDE: return "/";
    default: break;
  }
  const bool numbers = (keysym.mod & KMOD_NUM) != 0;
  if (sym == SDLK_KP_0) return numbers ? "0" : "";
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return numbers ? std::string(1, static_cast<char>('1' + sym - SDLK_KP_1)) : "";
  if (sym == SDLK_KP_PERIOD) return numbers ? "." : "";
  if (sym >= 'a' && sym <= 'z') {
    const bool upper = shift != ((keysym.mod & KMOD_CAPS) != 0);
    return std::string(1, static_cast<char>(upper ? sym - 'a' + 'A' : sym));
  }
  if (sym < ' ' || sym > '~') return {};
  const auto c = static_cast<char>(sym);
  if (!shift) return std::string(1, c);
  if (layout == KeyboardLayout::kJapanese) {
    // Two keys carry the backslash: the one beside the right Shift types "_" shifted.
    if (c == '\\' && keysym.scancode == SDL_SCANCODE_INTERNATIONAL1) return "_";
    return std::string(1, Shifted(c, kJapaneseShifted));
  }
  return std::string(1, Shifted(c, kUsShifted));
}

}  // namespace tavro::platform
