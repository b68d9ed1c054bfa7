// The rectangle a click is tested against: both edges of each side count as inside.
#pragma once

namespace tavro {

struct ClickBox {
  int x1, y1, x2, y2;

  // A click position is a whole number or a single-precision Number; both widen to double
  // exactly, so the comparisons are the same as on the position's own type.
  constexpr bool Contains(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

}  // namespace tavro
