// The figures of every view edge, in drawing-plane units, for the full first-person view and
// for the half-size panel beside the map.
#pragma once

#include <array>

#include "platform/screen.hpp"

namespace tavro::view {

struct Segment {
  int x1, y1, x2, y2;
};

struct Rect {
  int x1, y1, x2, y2;
};

// A left or right side edge: four (in the panel's depth 0, three) wall lines, three door lines
// and the corners of its dark fill.
struct SideEdgeFigure {
  std::array<Segment, 4> wall;
  int wall_lines;
  std::array<Segment, 3> door;
  std::array<platform::Point, 6> fill;
  int fill_corners;
};

// A front edge seen straight on: the wall box, the door box and the dark fill box.
struct FrontEdgeFigure {
  Rect wall, door, fill;
};

// A left or right front edge of depths 1-3: its whole face, its side part (away from the view
// centre, seen along the side path) and its front part (seen through the front path).
struct OuterEdgeFigure {
  Rect whole_wall, whole_door;
  std::array<Segment, 3> side_wall;
  std::array<Segment, 2> side_door;
  std::array<Segment, 3> front_wall;
  std::array<Segment, 2> front_door;
  Rect whole_fill, side_fill, front_fill;
};

enum Side { kLeft = 0, kRight = 1 };

struct ViewFigures {
  std::array<std::array<SideEdgeFigure, 2>, 4> side;     // [depth][side], slots 5d + 3, 5d + 4
  std::array<FrontEdgeFigure, 4> front;                  // [depth], slots 5d
  std::array<FrontEdgeFigure, 2> near_outer;             // [side], slots 1 and 2
  std::array<std::array<OuterEdgeFigure, 2>, 3> outer;   // [depth - 1][side], slots 5d + 1, 5d + 2
};

extern const ViewFigures kFullViewFigures;
extern const ViewFigures kPanelViewFigures;

}  // namespace tavro::view
