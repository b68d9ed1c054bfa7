// The floor editor's map frame.
#include "maker/floor_map.hpp"

#include <array>

#include "common/grid_text.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kEdgePositions = kGridSize + 1;  // the borders repeat row and column 0
constexpr int kWhite = 15;
constexpr int kMagenta = 7;
constexpr int kBlack = 0;
constexpr int kNumberColour = 6;
constexpr int kTitleColour = 7;

// How an edge is drawn: its line, and a mark beside it, in offsets from the square's
// corner (16x, 18 (21 - y)).
enum class EdgeLine { kNone, kFull, kShort, kDashes };
struct Rect {
  int x1, y1, x2, y2;
};
struct EdgeLook {
  EdgeLine line = EdgeLine::kNone;
  bool marked = false;
  Rect mark{};
};

struct EdgeShape {
  Rect erase_box;
  Rect full_line;
  Rect short_line;
  std::array<Rect, 3> dashes;
  // A code of the other edge kind: a plain line, white on a west edge, magenta on a south one
  // so that the author sees it.
  int foreign_colour;
};

constexpr EdgeShape kWestShape{{17, 3, 21, 14},
                               {19, 0, 19, 17},
                               {19, 4, 19, 13},
                               {{{19, 1, 19, 4}, {19, 7, 19, 10}, {19, 13, 19, 16}}},
                               kWhite};
constexpr EdgeShape kSouthShape{{23, 15, 31, 19},
                                {20, 17, 36, 17},
                                {23, 17, 31, 17},
                                {{{20, 17, 23, 17}, {26, 17, 29, 17}, {32, 17, 35, 17}}},
                                kMagenta};

constexpr EdgeLook Full() { return {EdgeLine::kFull, false, {}}; }
constexpr EdgeLook Marked(EdgeLine line, Rect mark) { return {line, true, mark}; }

// West edges: doors and one-way marks are boxes across the line; an eastward mark lies west
// of it, a westward one east of it, hidden doors in the narrower boxes.
EdgeLook WestLook(int code) {
  switch (code) {
    case 0: return {};
    case 1: return Full();
    case 2: return Marked(EdgeLine::kFull, {17, 4, 21, 13});   // door
    case 3: return Marked(EdgeLine::kFull, {18, 4, 20, 13});   // hidden door
    case 4: return Marked(EdgeLine::kFull, {17, 4, 19, 13});   // one-way door, eastward
    case 5: return Marked(EdgeLine::kFull, {19, 4, 21, 13});   // one-way door, westward
    case 8: return Marked(EdgeLine::kShort, {17, 6, 18, 11});  // one-way transparent, eastward
    case 9: return Marked(EdgeLine::kShort, {20, 6, 21, 11});  // one-way transparent, westward
    case 12: return Marked(EdgeLine::kFull, {18, 4, 19, 13});  // one-way hidden door, eastward
    case 13: return Marked(EdgeLine::kFull, {19, 4, 20, 13});  // one-way hidden door, westward
    case 16: return {EdgeLine::kDashes, false, {}};            // passable transparent wall
    default: return {};
  }
}

// South edges: a northward mark lies below the line, a southward one above it.
EdgeLook SouthLook(int code) {
  switch (code) {
    case 0: return {};
    case 1: return Full();
    case 2: return Marked(EdgeLine::kFull, {23, 15, 31, 19});   // door
    case 3: return Marked(EdgeLine::kFull, {23, 16, 31, 18});   // hidden door
    case 6: return Marked(EdgeLine::kFull, {23, 17, 31, 19});   // one-way door, northward
    case 7: return Marked(EdgeLine::kFull, {23, 15, 31, 17});   // one-way door, southward
    case 10: return Marked(EdgeLine::kShort, {25, 18, 29, 19});  // one-way transparent, northward
    case 11: return Marked(EdgeLine::kShort, {25, 15, 29, 16});  // one-way transparent, southward
    case 14: return Marked(EdgeLine::kFull, {23, 17, 31, 18});  // one-way hidden door, northward
    case 15: return Marked(EdgeLine::kFull, {23, 16, 31, 17});  // one-way hidden door, southward
    case 16: return {EdgeLine::kDashes, false, {}};             // passable transparent wall
    default: return {};
  }
}

bool OwnCode(CellEdge edge, int code) {
  static constexpr std::array<bool, 17> kWestCodes = {true, true, true, true, true, true, false, false, true,
                                                      true, false, false, true, true, false, false, true};
  static constexpr std::array<bool, 17> kSouthCodes = {true, true, true, true, false, false, true, true, false,
                                                       false, true, true, false, false, true, true, true};
  if (code < 0 || code > kLastWallCode) return false;
  const auto i = static_cast<std::size_t>(code);
  return edge == CellEdge::kWest ? kWestCodes[i] : kSouthCodes[i];
}

void DrawLine(platform::Screen& screen, int x, int y, Rect r, int colour) {
  screen.Line(x + r.x1, y + r.y1, x + r.x2, y + r.y2, colour);
}

}  // namespace

void DrawCellEdge(Game& game, int x, int y, CellEdge edge) {
  auto& screen = game.screen();
  const MapCells& map = game.state.tables.map_cells;
  const int left = 16 * x;
  const int top = 18 * (21 - y);
  const bool west = edge == CellEdge::kWest;
  const EdgeShape& shape = west ? kWestShape : kSouthShape;
  const int code = west ? WestWall(map, Wrap(x), Wrap(y)) : SouthWall(map, Wrap(x), Wrap(y));

  screen.FillBox(left + shape.erase_box.x1, top + shape.erase_box.y1, left + shape.erase_box.x2,
                 top + shape.erase_box.y2, kBlack);
  DrawLine(screen, left, top, shape.full_line, kBlack);

  if (!OwnCode(edge, code)) {
    DrawLine(screen, left, top, shape.full_line, shape.foreign_colour);
    return;
  }
  const EdgeLook look = west ? WestLook(code) : SouthLook(code);
  switch (look.line) {
    case EdgeLine::kNone: break;
    case EdgeLine::kFull: DrawLine(screen, left, top, shape.full_line, kWhite); break;
    case EdgeLine::kShort: DrawLine(screen, left, top, shape.short_line, kWhite); break;
    case EdgeLine::kDashes:
      for (const Rect& dash : shape.dashes) DrawLine(screen, left, top, dash, kWhite);
      break;
  }
  if (look.marked) {
    screen.Box(left + look.mark.x1, top + look.mark.y1, left + look.mark.x2, top + look.mark.y2, kWhite);
  }
}

void DrawFloorMap(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(kNumberColour);
  for (int d = 0; d < kGridSize; ++d) PrintAt(screen, 2 * d + 2, 22, NumberField(d, 2));
  for (int d = 0; d < kGridSize; ++d) PrintAt(screen, 0, 21 - d, NumberField(d, 2));
  for (int y = 0; y < kGridSize; ++y) {
    for (int x = 0; x < kEdgePositions; ++x) DrawCellEdge(game, x, y, CellEdge::kWest);
  }
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kEdgePositions; ++y) DrawCellEdge(game, x, y, CellEdge::kSouth);
  }
  screen.SetTextColour(kTitleColour);
  PrintAt(screen, 0, 0, "地下" + NumberField(game.state.maker.edit_floor, 2) + "階");
}

}  // namespace tavro
