// The background of every maker screen.
#pragma once

#include "scenario/game.hpp"
#include "scenario/title.hpp"

namespace tavro {

inline constexpr int kMakerBackground = 6;  // purple

// Clears the window, fills the plane purple and draws the title banner.
inline void DrawMakerScreen(Game& game) {
  game.screen().Clear();
  game.screen().FillBox(0, 0, 639, 431, kMakerBackground);
  TITLE(game);
}

}  // namespace tavro
