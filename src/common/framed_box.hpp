// The framed box of every choice: a white outline with a grey inside.
#pragma once

#include "common/click_box.hpp"
#include "platform/screen.hpp"

namespace tavro {

inline constexpr int kFrameColour = 15;
inline constexpr int kFrameInsideColour = 1;

// Outlines (x1, y1)-(x2, y2) in white and fills the inside, one unit in, with grey.
inline void DrawFramedBox(platform::Screen& screen, int x1, int y1, int x2, int y2) {
  screen.Box(x1, y1, x2, y2, kFrameColour);
  screen.FillBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kFrameInsideColour);
}

// The same for a box that also takes clicks, so its edges are written once.
inline void DrawFramedBox(platform::Screen& screen, const ClickBox& box) {
  DrawFramedBox(screen, box.x1, box.y1, box.x2, box.y2);
}

}  // namespace tavro
