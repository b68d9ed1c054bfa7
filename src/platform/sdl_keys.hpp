// The character a key press types while text input is off.
#pragma once

#include <SDL.h>

#include <string>

namespace tavro::platform {

enum class KeyboardLayout { kUs, kJapanese };

// The layout of the keyboard in use, told by the key beside "P": "@" on a Japanese keyboard.
KeyboardLayout CurrentKeyboardLayout();

// The printable character a press types, with Shift and Caps Lock, on the layout; "" for a
// key that types none (and for Ctrl, Alt and the system key held). The keypad's digits type
// only with Num Lock on.
std::string PressedKeyText(const SDL_Keysym& keysym, KeyboardLayout layout);

}  // namespace tavro::platform
