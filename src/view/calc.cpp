// CALC, CALC3 and CALC2: which wall class a view edge has from the viewer's side, and whether
// the square behind it is dark.
#include "view/views.hpp"

#include <array>

#include "view/view_tables.hpp"

namespace tavro {
namespace {

using view::kFloorSize;

enum Facing { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };

// Where one view edge is stored and what lies behind it, relative to the viewer's square at
// depth 0; each depth moves both one step further in the facing direction.
struct EdgeOffsets {
  int cell_x, cell_y;
  int layer;
  int behind_x, behind_y;
  int look;
};

constexpr std::array<std::array<EdgeOffsets, 5>, 4> kEdgeOffsets{{
    {{{0, 1, 2, 0, 1, kNorth},
      {-1, 1, 2, -1, 1, kNorth},
      {1, 1, 2, 1, 1, kNorth},
      {0, 0, 1, -1, 0, kWest},
      {1, 0, 1, 1, 0, kEast}}},
    {{{1, 0, 1, 1, 0, kEast},
      {1, 1, 1, 1, 1, kEast},
      {1, -1, 1, 1, -1, kEast},
      {0, 1, 2, 0, 1, kNorth},
      {0, 0, 2, 0, -1, kSouth}}},
    {{{0, 0, 2, 0, -1, kSouth},
      {1, 0, 2, 1, -1, kSouth},
      {-1, 0, 2, -1, -1, kSouth},
      {1, 0, 1, 1, 0, kEast},
      {0, 0, 1, -1, 0, kWest}}},
    {{{0, 0, 1, -1, 0, kWest},
      {0, -1, 1, -1, -1, kWest},
      {0, 1, 1, -1, 1, kWest},
      {0, 0, 2, 0, -1, kSouth},
      {0, 1, 2, 0, 1, kNorth}}},
}};

constexpr std::array<int, 4> kStepX{0, 1, 0, -1};
constexpr std::array<int, 4> kStepY{1, 0, -1, 0};

// The one-way codes come in groups of four, passable east, west, north, south in that order.
constexpr std::array<int, 4> kOneWayDirection{kEast, kWest, kNorth, kSouth};

int Wrap(int coordinate) { return (coordinate % kFloorSize + kFloorSize) % kFloorSize; }

int WallClassOf(int wall_code, int look) {
  using namespace wall_class;
  switch (wall_code) {
    case 0:
    case 16:
      return kOpen;
    case 2:
      return kDoor;
    case 3:
      return kSecretDoor;
    default:
      break;
  }
  if (wall_code < 4 || wall_code > 15) return kWall;
  if (kOneWayDirection[static_cast<std::size_t>((wall_code - 4) % 4)] != look) return kWall;
  if (wall_code < 8) return kDoor;
  if (wall_code < 12) return kOpen;
  return kSecretDoor;
}

struct Viewer {
  int x, y, facing;
};

struct LocatedEdge {
  int cell_x, cell_y, layer;
  int behind_x, behind_y;
  int look;
};

LocatedEdge Locate(const Viewer& viewer, int slot) {
  const int depth = slot / 5;
  const EdgeOffsets& o =
      kEdgeOffsets[static_cast<std::size_t>(viewer.facing)][static_cast<std::size_t>(slot % 5)];
  const int ahead_x = depth * kStepX[static_cast<std::size_t>(viewer.facing)];
  const int ahead_y = depth * kStepY[static_cast<std::size_t>(viewer.facing)];
  return {Wrap(viewer.x + o.cell_x + ahead_x), Wrap(viewer.y + o.cell_y + ahead_y), o.layer,
          Wrap(viewer.x + o.behind_x + ahead_x), Wrap(viewer.y + o.behind_y + ahead_y), o.look};
}

int ClassifyEdge(const GameState& state, const Viewer& viewer, int slot) {
  const LocatedEdge edge = Locate(viewer, slot);
  return WallClassOf(view::EdgeWallCode(state, edge.cell_x, edge.cell_y, edge.layer), edge.look);
}

Viewer PartyViewer(GameState& state) {
  const Number square = view::Party(state, view::kSquareCode);
  return {ToInteger(Int(square / 100)), Mod(square, 100),
          Mod(view::Party(state, view::kFloorFacing), 100)};
}

// A light reaches slot s when the edge's depth is below the light's range.
bool Reaches(int range, int slot) { return slot <= 5 * range - 1; }

bool LightReaches(GameState& state, int slot) {
  const Number light = view::Party(state, view::kLightEffect);
  const int kind = DigitField(light, 1, 1);
  // Kinds 0, 1 and 3 never light darkness; kind 3 only shows secret doors.
  if ((kind == 2 || kind >= 4) && Reaches(DigitField(light, 0, 1), slot)) return true;
  const Number second = view::Party(state, view::kSecondLight);
  return second >= 20000 && ToInteger(Int(second / 10000)) != 3 &&
         Reaches(DigitField(second, 3, 1), slot);
}

}  // namespace

void CALC(Game& game) {
  GameState& state = game.state;
  const int slot = ToInteger(game.control(view::kViewSlotElement));
  const Viewer viewer = PartyViewer(state);
  const LocatedEdge edge = Locate(viewer, slot);
  view::ViewSlot(state, slot) = static_cast<Number>(
      WallClassOf(view::EdgeWallCode(state, edge.cell_x, edge.cell_y, edge.layer), edge.look));

  const int first = view::FeatureCodeAt(state, edge.behind_x, edge.behind_y, 0);
  const int second = view::FeatureCodeAt(state, edge.behind_x, edge.behind_y, 1);
  const bool dark = first == kDarkSquare || second == kDarkSquare;
  int code = first;
  if (dark) {
    const bool ignore_lights = game.control(view::kMapMode) == view::kMapModeStoredDarkness;
    code = !ignore_lights && LightReaches(state, slot) ? kLitDarkness : kDarkSquare;
  }
  view::ViewSlot(state, slot + 20) = static_cast<Number>(code);
}

void CALC3(Game& game) {
  GameState& state = game.state;
  Viewer viewer = PartyViewer(state);
  viewer.facing = ToInteger(game.control(view::kViewSlotElement)) - 1;
  game.control(view::kViewSlotElement) = static_cast<Number>(ClassifyEdge(state, viewer, 0));
}

void CALC2(Game& game) {
  GameState& state = game.state;
  const EditorParams& editor = state.editor;
  const Viewer viewer{ToInteger(editor[view::kEditorCursorX]),
                      ToInteger(editor[view::kEditorCursorY]),
                      ToInteger(editor[view::kEditorCursorFacing])};
  const int slot = ToInteger(editor[view::kEditorViewSlot]);
  view::ViewSlot(state, slot) = static_cast<Number>(ClassifyEdge(state, viewer, slot));
}

}  // namespace tavro
