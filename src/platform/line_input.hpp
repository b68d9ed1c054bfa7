// Reading a typed line at the cursor, echoed in the current text colour.
#pragma once

#include <string>

#include "platform/input.hpp"
#include "platform/screen.hpp"

namespace tavro::platform {

// The last column a typed line may reach when no box bounds it: the grid's last.
inline constexpr int kLineLastColumn = Screen::kColumns - 1;

// Echoes the keys at the cursor until Enter; Backspace takes back the last character. Text
// input is on for the line alone, and an input method's composition shows at the cursor.
// The line keeps only what its echo shows: a character that would pass `last_column`, or
// that cp932 cannot hold, is refused. Enter leaves the cursor at column 0 of the next row
// (row 23 stays, nothing scrolls). Returns UTF-8.
std::string ReadTypedLine(Screen& screen, Input& input, int last_column = kLineLastColumn);

}  // namespace tavro::platform
