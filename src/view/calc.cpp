// CALC, CALC3 and CALC2: which wall class a view edge has from the viewer's side, and whether
// the square behind it is dark.
#include "view/views.hpp"

#include <array>

#include "view/view_tables.hpp"

namespace tavro {
namespace {

// Where one view edge is stored and what lies behind it, relative to the viewer's square at
// depth 0; each depth moves both one step further in the facing direction.
struct EdgeOffsets {
  int cell_x, cell_y;
  int layer;  // 1 the cell's west edge, 2 its south edge
  int behind_x, behind_y;
  int look;   // the direction in which the viewer looks across the edge
};

// [facing][position]: the front edge, the left and right front edges, the left and right side
// edges.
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
  Square centre{viewer.x, viewer.y};
  for (int d = 0; d < depth; ++d) centre = Neighbour(centre, viewer.facing);
  return {Wrap(centre.x + o.cell_x), Wrap(centre.y + o.cell_y), o.layer,
          Wrap(centre.x + o.behind_x), Wrap(centre.y + o.behind_y), o.look};
}

int ClassOf(const MapCells& map, const LocatedEdge& edge) {
  const int wall_code = edge.layer == 1 ? WestWall(map, edge.cell_x, edge.cell_y)
                                        : SouthWall(map, edge.cell_x, edge.cell_y);
  return static_cast<int>(WallClassOf(wall_code, edge.look));
}

Viewer PartyViewer(const PartyState& party) {
  const int square = party.Get(party_field::kSquare);
  return {SquareX(square), SquareY(square), PartyFacing(party)};
}

// A light reaches slot s when the edge's depth is below the light's range.
bool Reaches(int range, int slot) { return slot <= 5 * range - 1; }

bool LightReaches(const PartyState& party, int slot) {
  // Kinds 0, 1 and 3 never light darkness; kind 3 only shows secret doors.
  const Light light = UnlimitedLight(party.Get(party_field::kLight));
  if ((light.kind == 2 || light.kind >= 4) && Reaches(light.reach, slot)) return true;
  const int second = party.Get(party_field::kTimedLight);
  const Light timed = TimedLight(second);
  return second >= 20000 && timed.kind != 3 && Reaches(timed.reach, slot);
}

}  // namespace

void CALC(Game& game) {
  ScenarioTables& tables = game.state.tables;
  const int slot = ToInteger(game.control(ca::kViewSlot));
  const LocatedEdge edge = Locate(PartyViewer(tables.party), slot);
  view::ViewSlot(game.state, slot) = static_cast<Number>(ClassOf(tables.map_cells, edge));

  const int first = FeatureCodeAt(tables.map_cells, edge.behind_x, edge.behind_y, 0);
  const int second = FeatureCodeAt(tables.map_cells, edge.behind_x, edge.behind_y, 1);
  int code = first;
  if (first == feature::kDark || second == feature::kDark) {
    const bool ignore_lights = game.control(ca::kMapMode) == view::kMapModeStoredDarkness;
    code = !ignore_lights && LightReaches(tables.party, slot) ? kLitDarkness : feature::kDark;
  }
  view::ViewSlot(game.state, slot + 20) = static_cast<Number>(code);
}

void CALC3(Game& game) {
  const ScenarioTables& tables = game.state.tables;
  const Viewer party = PartyViewer(tables.party);
  const int direction = ToInteger(game.control(ca::kCompassDirection)) - 1;
  game.control(ca::kWallClassOut) =
      static_cast<Number>(static_cast<int>(PassageClass(tables.map_cells, party.x, party.y, direction)));
}

void CALC2(Game& game) {
  GameState& state = game.state;
  const EditorParams& editor = state.editor;
  const Viewer cursor{ToInteger(editor[ep::kCursorX]), ToInteger(editor[ep::kCursorY]),
                      ToInteger(editor[ep::kCursorFacing])};
  const int slot = ToInteger(editor[ep::kViewSlot]);
  view::ViewSlot(state, slot) = static_cast<Number>(ClassOf(state.tables.map_cells, Locate(cursor, slot)));
}

}  // namespace tavro
