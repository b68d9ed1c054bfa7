// Drawing on the screen's plane: texts, lines, boxes, polygons, points and pictures, all clipped.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "platform/cp932.hpp"
#include "platform/screen.hpp"

namespace tavro::platform {
namespace {

// Any colour number counts modulo 16, negative ones too.
std::uint32_t DrawingColour(int colour) {
  return Screen::kDrawingColours[static_cast<std::size_t>(colour & 15)];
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

std::uint64_t Screen::TileColumns(int x1, int x2) {
  const int first = x1 / kTileSize;
  const int last = x2 / kTileSize;
  return ((std::uint64_t{2} << last) - 1) & ~((std::uint64_t{1} << first) - 1);
}

void Screen::MarkDrawn(int x1, int y1, int x2, int y2) {
  const std::uint64_t columns = TileColumns(x1, x2);
  for (int row = y1 / kTileSize; row <= y2 / kTileSize; ++row) {
    drawn_tiles_[static_cast<std::size_t>(row)] |= columns;
  }
}

void Screen::Plot(int x, int y, std::uint32_t rgb) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  plane_[static_cast<std::size_t>(y * kWidth + x)] = rgb;
  MarkDrawn(x, y, x, y);
}

void Screen::FillRect(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kWidth - 1);
  y2 = std::min(y2, kHeight - 1);
  if (x1 <= x2 && y1 <= y2) {
    if (rgb == 0) {
      BlackenDrawnTiles(x1, y1, x2, y2);  // black on a tile not drawn on changes nothing
    } else {
      MarkDrawn(x1, y1, x2, y2);
      const int width = x2 - x1 + 1;
      std::uint32_t* row = plane_.data() + y1 * kWidth + x1;
      if (width == 1) {  // a column of a box or a map edge
        for (int y = y1; y <= y2; ++y, row += kWidth) *row = rgb;
      } else {
        for (int y = y1; y <= y2; ++y, row += kWidth) std::fill_n(row, width, rgb);
      }
    }
  }
  dirty_ = true;
}

void Screen::BlackenDrawnTiles(int x1, int y1, int x2, int y2) {
  const std::uint64_t columns = TileColumns(x1, x2);
  for (int tile_row = y1 / kTileSize; tile_row <= y2 / kTileSize; ++tile_row) {
    const int top = std::max(y1, tile_row * kTileSize);
    const int bottom = std::min(y2, tile_row * kTileSize + kTileSize - 1);
    // Each run of drawn tiles side by side is blackened row by row in one go.
    for (std::uint64_t drawn = drawn_tiles_[static_cast<std::size_t>(tile_row)] & columns; drawn != 0;) {
      const int first = std::countr_zero(drawn);
      const int last = first + std::countr_one(drawn >> first) - 1;
      drawn &= ~TileColumns(first * kTileSize, last * kTileSize);
      const int left = std::max(x1, first * kTileSize);
      const int right = std::min(x2, last * kTileSize + kTileSize - 1);
      for (int y = top; y <= bottom; ++y) std::fill_n(plane_.begin() + y * kWidth + left, right - left + 1, 0u);
    }
  }
}

void Screen::DrawText(int x, int y, int mx, int my, int colour, std::string_view text) {
  mx = std::clamp(mx, 1, 4);
  my = std::clamp(my, 1, 4);
  std::uint32_t rgb = DrawingColour(colour);
  int left = x;
  for (std::size_t i = 0; i < text.size();) {
    const Strokes strokes = StrokesOf(NextCodePoint(text, i));
    const Font::Glyph& glyph = *strokes.glyph;
    // The columns where the glyph's own pixels stand inside the character's.
    const int first = std::max(strokes.shift, 0);
    const int end = std::min(strokes.width, strokes.shift + glyph.width);
    if (mx == 1 && my == 1) {
      // Most texts are drawn unmagnified: one pixel a stroke, straight into the plane.
      const int box_left = std::max(left + first, 0);
      const int box_right = std::min(left + end - 1, kWidth - 1);
      const int box_top = std::max(y, 0);
      const int box_bottom = std::min(y + 15, kHeight - 1);
      if (box_left <= box_right && box_top <= box_bottom) {
        MarkDrawn(box_left, box_top, box_right, box_bottom);
        // Bit b of a row is glyph column width - 1 - b; only the bits of visible columns count.
        const int origin = left + strokes.shift;  // where glyph column 0 stands
        const int low_bit = glyph.width - 1 - (box_right - origin);
        const int high_bit = glyph.width - 1 - (box_left - origin);
        const unsigned visible = ((2u << high_bit) - 1) & ~((1u << low_bit) - 1);
        // Held in locals: a store into the plane could otherwise change the glyph, for all
        // the compiler knows, and each stroke would read it again.
        const int bit_zero = origin + glyph.width - 1;  // where bit 0 stands
        const std::uint16_t* rows = glyph.rows.data();
        std::uint32_t* row = plane_.data() + box_top * kWidth;
        for (int py = box_top; py <= box_bottom; ++py, row += kWidth) {
          for (unsigned bits = rows[py - y] & visible; bits != 0; bits &= bits - 1) {
            row[bit_zero - std::countr_zero(bits)] = rgb;
          }
        }
      }
    } else {
      for (int gy = 0; gy < 16; ++gy) {
        const unsigned bits = glyph.rows[static_cast<std::size_t>(gy)];
        for (int gx = first; gx < end; ++gx) {
          if ((bits >> (glyph.width - 1 - (gx - strokes.shift))) & 1) {
            FillRect(left + gx * mx, y + gy * my, left + gx * mx + mx - 1, y + gy * my + my - 1, rgb);
          }
        }
      }
    }
    left += strokes.width * mx;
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
  // A solid line along a row or a column is every pixel between its ends: the map and the
  // boxes are made of them.
  if (style == LineStyle::kSolid && (x1 == x2 || y1 == y2)) {
    FillRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), rgb);
    return;
  }
  WalkLine(x1, y1, x2, y2, [&](int x, int y, int step) {
    if (style == LineStyle::kSolid || (step / kDashLength) % 2 == 0) Plot(x, y, rgb);
  });
  dirty_ = true;
}

void Screen::Box(int x1, int y1, int x2, int y2, int colour) {
  const std::uint32_t rgb = DrawingColour(colour);
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  FillRect(left, top, right, top, rgb);
  FillRect(right, top, right, bottom, rgb);
  FillRect(left, bottom, right, bottom, rgb);
  FillRect(left, top, left, bottom, rgb);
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
