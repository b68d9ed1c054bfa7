// Drawing on the screen's plane: texts, lines, boxes, polygons, points and pictures, all clipped.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/cp932.hpp"
#include "platform/screen.hpp"

namespace tavro::platform {
namespace {

std::uint32_t DrawingColour(int colour) {
  return Screen::kDrawingColours[static_cast<std::size_t>(((colour % 16) + 16) % 16)];
}

// A dashed line shows 4 pixels, then leaves 4 out, counted from its first end.
constexpr int kDashLength = 4;

// Walks the pixels of a line from end to end, both ends included.
template <typename Visit>
void WalkLine(int x1, int y1, int x2, int y2, Visit visit) {
  int dx = std::abs(x2 - x1);
  int dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1;
  int sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (int step = 0;; ++step) {
    visit(x1, y1, step);
    if (x1 == x2 && y1 == y2) break;
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

}  // namespace

void Screen::MarkDrawn(int x1, int y1, int x2, int y2) {
  for (int row = y1 / kTileSize; row <= y2 / kTileSize; ++row) {
    for (int column = x1 / kTileSize; column <= x2 / kTileSize; ++column) {
      drawn_tiles_[static_cast<std::size_t>(row * kTileColumns + column)] = true;
    }
  }
}

void Screen::Plot(int x, int y, std::uint32_t rgb) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  plane_[static_cast<std::size_t>(y * kWidth + x)] = rgb;
  drawn_tiles_[static_cast<std::size_t>((y / kTileSize) * kTileColumns + x / kTileSize)] = true;
}

void Screen::FillRect(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kWidth - 1);
  y2 = std::min(y2, kHeight - 1);
  if (x1 <= x2 && y1 <= y2) {
    MarkDrawn(x1, y1, x2, y2);
    for (int y = y1; y <= y2; ++y) std::fill_n(plane_.begin() + y * kWidth + x1, x2 - x1 + 1, rgb);
  }
  dirty_ = true;
}

void Screen::DrawText(int x, int y, int mx, int my, int colour, std::string_view text) {
  mx = std::clamp(mx, 1, 4);
  my = std::clamp(my, 1, 4);
  std::uint32_t rgb = DrawingColour(colour);
  int left = x;
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t cp = NextCodePoint(text, i);
    int columns = Cp932Width(cp) * kCellWidth;
    Strokes strokes = StrokesOf(cp);
    for (int gy = 0; gy < 16; ++gy) {
      for (int gx = 0; gx < strokes.width; ++gx) {
        if (strokes.At(gx, gy)) {
          FillRect(left + gx * mx, y + gy * my, left + gx * mx + mx - 1, y + gy * my + my - 1, rgb);
        }
      }
    }
    left += columns * mx;
  }
  dirty_ = true;
  plane_texts_.push_back(PlaneText{x, y, mx, my, colour, std::string(text)});
  if (listener_) {
    listener_("@ " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(mx) + " " +
              std::to_string(my) + " " + std::to_string(colour) + " " + std::string(text));
  }
}

void Screen::Line(int x1, int y1, int x2, int y2, int colour, LineStyle style) {
  std::uint32_t rgb = DrawingColour(colour);
  WalkLine(x1, y1, x2, y2, [&](int x, int y, int step) {
    if (style == LineStyle::kSolid || (step / kDashLength) % 2 == 0) Plot(x, y, rgb);
  });
  dirty_ = true;
}

void Screen::Box(int x1, int y1, int x2, int y2, int colour) {
  Line(x1, y1, x2, y1, colour);
  Line(x2, y1, x2, y2, colour);
  Line(x2, y2, x1, y2, colour);
  Line(x1, y2, x1, y1, colour);
}

void Screen::FillBox(int x1, int y1, int x2, int y2, int colour) {
  FillRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), DrawingColour(colour));
}

void Screen::SetPoint(int x, int y, int colour) {
  Plot(x, y, DrawingColour(colour));
  dirty_ = true;
}

void Screen::Polygon(std::span<const Point> points, int outline, int fill) {
  if (points.empty()) return;
  // The corners of a convex polygon come in any order: sorted by their angle around the
  // centre they form its outline.
  std::vector<Point> corners(points.begin(), points.end());
  double cx = 0, cy = 0;
  for (const Point& p : corners) cx += p.x, cy += p.y;
  cx /= static_cast<double>(corners.size());
  cy /= static_cast<double>(corners.size());
  std::stable_sort(corners.begin(), corners.end(), [&](const Point& a, const Point& b) {
    return std::atan2(a.y - cy, a.x - cx) < std::atan2(b.y - cy, b.x - cx);
  });

  // Fill: the leftmost and rightmost outline pixel of every row, then everything between.
  std::vector<int> left(kHeight, kWidth * 64), right(kHeight, -kWidth * 64);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % corners.size()];
    WalkLine(a.x, a.y, b.x, b.y, [&](int x, int y, int) {
      if (y < 0 || y >= kHeight) return;
      left[static_cast<std::size_t>(y)] = std::min(left[static_cast<std::size_t>(y)], x);
      right[static_cast<std::size_t>(y)] = std::max(right[static_cast<std::size_t>(y)], x);
    });
  }
  std::uint32_t fill_rgb = DrawingColour(fill);
  for (int y = 0; y < kHeight; ++y) {
    if (left[static_cast<std::size_t>(y)] <= right[static_cast<std::size_t>(y)]) {
      FillRect(left[static_cast<std::size_t>(y)], y, right[static_cast<std::size_t>(y)], y, fill_rgb);
    }
  }
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % corners.size()];
    Line(a.x, a.y, b.x, b.y, outline);
  }
  dirty_ = true;
}

void Screen::DrawPicture(const Picture& picture, int x1, int y1, int x2, int y2) {
  if (picture.width <= 0 || picture.height <= 0) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  std::int64_t width = std::int64_t{x2} - x1 + 1;
  std::int64_t height = std::int64_t{y2} - y1 + 1;
  if (x1 < kWidth && y1 < kHeight && x2 >= 0 && y2 >= 0) {
    MarkDrawn(std::max(x1, 0), std::max(y1, 0), std::min(x2, kWidth - 1), std::min(y2, kHeight - 1));
  }
  for (int y = std::max(y1, 0); y <= std::min(y2, kHeight - 1); ++y) {
    std::int64_t sy = (y - y1) * std::int64_t{picture.height} / height;
    for (int x = std::max(x1, 0); x <= std::min(x2, kWidth - 1); ++x) {
      std::int64_t sx = (x - x1) * std::int64_t{picture.width} / width;
      plane_[static_cast<std::size_t>(y * kWidth + x)] =
          picture.pixels[static_cast<std::size_t>(sy * picture.width + sx)];
    }
  }
  dirty_ = true;
}

}  // namespace tavro::platform
