// The whole-screen yes/no question of the races, alignments and sexes pages.
#pragma once

#include <string>

#include "settings_editor/editor_page.hpp"

namespace tavro {

struct Game;

namespace settings_editor {

struct YesNoPage {
  std::string question;  // white, at column 27 of row 6
  bool now_yes = false;  // "現在  Yes" or "現在  No" at column 29 of row 16
  // The first x that a click in the box band takes for No.
  int first_no_x = 321;
  // No cannot be chosen: its box is not drawn, its word is red and `refusal` says why.
  bool no_refused = false;
  std::string refusal;  // at column 7 of row 18
};

// Clears the window, asks and waits for Yes or No: the yes/no keys, or a click inside x
// 180-460, y 160-236.
YesNo AskYesNoPage(Game& game, const YesNoPage& page);

}  // namespace settings_editor
}  // namespace tavro
