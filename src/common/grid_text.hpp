// Writing a text at a cell of the text grid.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen.hpp"

namespace tavro {

inline void PrintAt(platform::Screen& screen, int column, int row, std::string_view text) {
  screen.Locate(column, row);
  screen.Print(text);
}

// The text at a cell in a text colour, which stays set.
inline void PrintAt(platform::Screen& screen, int column, int row, int colour, std::string_view text) {
  screen.SetTextColour(colour);
  PrintAt(screen, column, row, text);
}

inline void PrintBlanksAt(platform::Screen& screen, int column, int row, int count) {
  PrintAt(screen, column, row, std::string(static_cast<std::size_t>(count), ' '));
}

// `count` blanks from a column on each text row first_row to last_row.
inline void BlankRows(platform::Screen& screen, int first_row, int last_row, int column, int count) {
  for (int row = first_row; row <= last_row; ++row) PrintBlanksAt(screen, column, row, count);
}

}  // namespace tavro
