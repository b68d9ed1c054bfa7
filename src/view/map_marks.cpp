// The floor map's edge marks by wall code and side, and the feature letters of its cells.
#include "view/map_marks.hpp"

#include <array>

namespace tavro::view {
namespace {

constexpr int kWhite = 15;
constexpr int kCyan = 11;

// What one side of an edge shows: nothing, the edge line, the line with the door box, the
// line with the secret mark (true view only), the line in the plain view only, or the one-way
// mark in the true view only.
enum Mark { kNothing, kLine, kLineDoor, kLineSecret, kLinePlainOnly, kOneWayTrueOnly };

// [wall code][west, east, south, north]; codes above 16 draw the line on every side.
constexpr std::array<std::array<Mark, 4>, 17> kMarks{{
    {kNothing, kNothing, kNothing, kNothing},
    {kLine, kLine, kLine, kLine},
    {kLineDoor, kLineDoor, kLineDoor, kLineDoor},
    {kLineSecret, kLineSecret, kLineSecret, kLineSecret},
    {kLine, kLineDoor, kLine, kLine},
    {kLineDoor, kLine, kLine, kLine},
    {kLine, kLine, kLine, kLineDoor},
    {kLine, kLine, kLineDoor, kLine},
    {kLinePlainOnly, kOneWayTrueOnly, kLine, kLine},
    {kOneWayTrueOnly, kLinePlainOnly, kLine, kLine},
    {kLine, kLine, kLinePlainOnly, kOneWayTrueOnly},
    {kLine, kLine, kOneWayTrueOnly, kLinePlainOnly},
    {kLine, kLineSecret, kLine, kLine},
    {kLineSecret, kLine, kLine, kLine},
    {kLine, kLine, kLine, kLineSecret},
    {kLine, kLine, kLineSecret, kLine},
    {kNothing, kNothing, kNothing, kNothing},
}};

struct Offsets {
  int x1, y1, x2, y2;
};

// Offsets from the cell base point; a door box, a secret mark and the one-way box lie on the
// cell's own side of the edge.
struct SideFigure {
  Offsets line, door, secret, one_way_line, one_way_box;
};

constexpr std::array<SideFigure, 4> kSideFigures{{
    {{19, 0, 19, 17}, {19, 3, 21, 14}, {20, 3, 20, 14}, {19, 4, 19, 13}, {20, 6, 21, 11}},
    {{34, 0, 34, 17}, {32, 3, 34, 14}, {33, 3, 33, 14}, {34, 4, 34, 13}, {32, 6, 33, 11}},
    {{20, 17, 35, 17}, {23, 15, 31, 17}, {23, 16, 31, 16}, {23, 17, 31, 17}, {25, 15, 29, 16}},
    {{20, 0, 35, 0}, {23, 0, 31, 2}, {23, 1, 31, 1}, {23, 0, 31, 0}, {25, 1, 29, 2}},
}};

// Feature letters by code 0-38: the full set and the reduced set; the core set is 2, 6, 7, 8.
constexpr std::array<std::string_view, 39> kFullLetters{
    "",  "#", "E", "P", "T", "A", "?", "U", "D", "W", "M", "I", "K", "G", "F", "H", "J", "N", "S", "C",
    "B", "X", "V", "B", "I", "L", "P", "P", "P", "B", "B", "C", "",  "I", "I", "",  "",  "",  ""};
constexpr std::array<std::string_view, 39> kReducedLetters{
    "",  "#", "E", "P", "T", "A", "?", "U", "D", "W", "M", "I", "W", "G", "F", "M", "",  "N", "W", "",
    "M", "M", "",  "M", "I", "",  "P", "P", "P", "M", "",  "",  "W", "I", "I", "",  "",  "",  ""};

}  // namespace

void DrawMapSide(platform::Screen& screen, int x, int y, MapSide side, int wall_code,
                 bool true_view) {
  const Mark mark = wall_code >= 0 && wall_code <= 16
                        ? kMarks[static_cast<std::size_t>(wall_code)][static_cast<std::size_t>(side)]
                        : kLine;
  const SideFigure& f = kSideFigures[static_cast<std::size_t>(side)];
  auto line = [&](const Offsets& o) { screen.Line(x + o.x1, y + o.y1, x + o.x2, y + o.y2, kWhite); };
  auto box = [&](const Offsets& o) { screen.Box(x + o.x1, y + o.y1, x + o.x2, y + o.y2, kWhite); };
  switch (mark) {
    case kNothing:
      break;
    case kLine:
      line(f.line);
      break;
    case kLineDoor:
      line(f.line);
      box(f.door);
      break;
    case kLineSecret:
      line(f.line);
      if (true_view) box(f.secret);
      break;
    case kLinePlainOnly:
      if (!true_view) line(f.line);
      break;
    case kOneWayTrueOnly:
      if (true_view) {
        line(f.one_way_line);
        box(f.one_way_box);
      }
      break;
  }
}

std::string_view FeatureLetter(int feature_code, LetterSet set) {
  if (feature_code < 0 || feature_code >= static_cast<int>(kFullLetters.size())) return "";
  const auto code = static_cast<std::size_t>(feature_code);
  switch (set) {
    case LetterSet::kCore:
      return feature_code == 2 || (feature_code >= 6 && feature_code <= 8) ? kFullLetters[code] : "";
    case LetterSet::kReduced:
      return kReducedLetters[code];
    case LetterSet::kFull:
      return kFullLetters[code];
  }
  return "";
}

void DrawFacingArrow(platform::Screen& screen, int x, int y, int facing) {
  using platform::Point;
  const std::array<std::array<Point, 3>, 4> triangles{{
      {{{x + 3, y}, {x, y + 6}, {x + 6, y + 6}}},
      {{{x + 6, y + 3}, {x, y}, {x, y + 6}}},
      {{{x, y}, {x + 3, y + 6}, {x + 6, y}}},
      {{{x, y + 3}, {x + 6, y + 6}, {x + 6, y}}},
  }};
  screen.Polygon(triangles.at(static_cast<std::size_t>(facing)), kCyan, kCyan);
}

}  // namespace tavro::view
