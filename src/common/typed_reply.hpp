// The typed reply: a line typed at the cursor, taken as one data-file item.
#pragma once

#include <string>
#include <string_view>

namespace tavro {

struct Game;

// The first item of a typed line by the data-file item rule: leading blanks dropped, a
// quoted item to its closing quote, any other to the first comma or colon, trailing blanks
// dropped. An empty or blank line gives "".
std::string TypedItem(std::string_view line);

// Reads a line at the cursor (kept in the main program's key text) and returns its first item.
std::string ReadTypedReply(Game& game);

// Reads a typed reply and returns the number its item begins with, 0 when it begins with none.
double ReadTypedReplyNumber(Game& game);

}  // namespace tavro
