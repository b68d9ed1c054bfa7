// The typed-line editor shared by both backends.
#include "platform/line_input.hpp"

#include <algorithm>

#include "platform/cp932.hpp"

namespace tavro::platform {

std::string ReadTypedLine(Screen& screen, Input& input) {
  std::string line;
  int row = screen.CursorRow();
  int start = screen.CursorColumn();
  for (;;) {
    std::string k = input.PollKey();
    if (k.empty()) {
      input.IdleWhileWaiting();
      continue;
    }
    if (k.size() == 1 && k[0] == key::kEnter) {
      screen.Locate(0, std::min(row + 1, Screen::kRows - 1));
      return line;
    }
    if (k.size() == 1 && k[0] == key::kBackspace) {
      if (line.empty()) continue;
      std::size_t last = 0;
      for (std::size_t i = 0; i < line.size(); NextCodePoint(line, i)) last = i;
      int width = Cp932Length(std::string_view(line).substr(last));
      line.erase(last);
      int column = start + Cp932Length(line);
      if (column < Screen::kColumns) {
        screen.Locate(column, row);
        screen.Print(std::string(static_cast<std::size_t>(width), ' '));
        screen.Locate(column, row);
      }
      continue;
    }
    // Other key codes (cursor keys, Escape) have no place in a typed line.
    if (static_cast<unsigned char>(k[0]) < 0x20 || k == "\x7f") continue;
    line += k;
    screen.Print(k);
  }
}

}  // namespace tavro::platform
