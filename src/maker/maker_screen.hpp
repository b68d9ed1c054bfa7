// The backgrounds of the maker's screens.
#pragma once

#include "places/title.hpp"
#include "scenario/game.hpp"

namespace tavro {

inline constexpr int kMakerBackground = 6;  // purple
inline constexpr int kTestPlayBackground = 10;  // teal

// Clears the window, fills the plane purple and draws the title banner.
inline void DrawMakerScreen(Game& game) {
  game.screen().Clear();
  game.screen().FillBox(0, 0, 639, 431, kMakerBackground);
  TITLE(game);
}

// The screen a test play starts from: the plane teal under the title banner.
inline void DrawTestPlayScreen(Game& game) {
  game.screen().Clear();
  game.screen().FillBox(0, 0, 639, 431, kTestPlayBackground);
  TITLE(game);
}

}  // namespace tavro
