// SaveAndEndEditing: the maker's save of the scenario and character files and the menu after it.
#pragma once

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// Writes the scenario and character files from memory (no floor file), sets EditsPending to 0
// and asks "どうしますか ?" on the purple screen:
//   1 the first menu: code 4, ScenarioPin and ControlArray elements 42 and 43 0, so that the
//     next "modify" loads the files and asks for the PIN again;
//   2 a test play: code 99 on the teal screen; element 42 goes from 0 to 1, any other value stays;
//   3 the main menu again;
//   4 the end of the program at once, without the closing notice.
MakerPlace SaveAndEndEditing(Game& game);

}  // namespace tavro
