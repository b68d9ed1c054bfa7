// The typed reply: a line typed at the cursor, taken as one data-file item.
#pragma once

#include <string>
#include <string_view>

#include "platform/line_input.hpp"

namespace tavro {

struct Game;

// The first item of a typed line by the data-file item rule: leading blanks dropped, a
// quoted item to its closing quote, any other to the first comma or colon, trailing blanks
// dropped. An empty or blank line gives "".
std::string TypedItem(std::string_view line);

// Reads a line at the cursor (kept in the main program's key text) and returns its first item.
// A prompt whose box is cleared afterwards passes the box's last column, so that the whole
// echo goes with the box.
std::string ReadTypedReply(Game& game, int last_column = platform::kLineLastColumn);

// Reads a typed reply and returns the number its item begins with, 0 when it begins with none.
double ReadTypedReplyNumber(Game& game, int last_column = platform::kLineLastColumn);

}  // namespace tavro
