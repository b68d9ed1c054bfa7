// Reading a typed line at the cursor, echoed in the current text colour.
#pragma once

#include <string>

#include "platform/input.hpp"
#include "platform/screen.hpp"

namespace tavro::platform {

// Echoes the keys at the cursor until Enter; Backspace takes back the last character. Enter
// leaves the cursor at column 0 of the next row (row 23 stays, nothing scrolls). Returns UTF-8.
std::string ReadTypedLine(Screen& screen, Input& input);

}  // namespace tavro::platform
