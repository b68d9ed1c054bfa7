// The view edges of one depth: each one's visibility test, then its dark fill, wall outline
// and door outline.
#include "view/view_drawing.hpp"

#include <span>

#include "view/view_tables.hpp"
#include "view/views.hpp"

namespace tavro::view {
namespace {

constexpr int kWhite = 15;
constexpr int kGrey = 1;

class EdgeDrawer {
 public:
  explicit EdgeDrawer(const ViewPass& pass)
      : pass_(pass), state_(pass.game.state), screen_(pass.game.screen()) {}

  void NearDepths() {
    Classify(3);
    Side(3, figures().side[0][kLeft], 3);
    Classify(4);
    Side(4, figures().side[0][kRight], 4);
    Classify(0);
    Front(0, figures().front[0]);
    Classify(1);
    if (Open(3) && !Dark(3)) Front(1, figures().near_outer[kLeft]);
    Classify(2);
    if (Open(4) && !Dark(4)) Front(2, figures().near_outer[kRight]);
    Depth(1);
  }

  void FarDepths(int sight_depth) {
    if (sight_depth < 2 || !Open(0) || Dark(0)) return;
    Depth(2);
    if (sight_depth < 3 || !Open(5) || Dark(5)) return;
    Depth(3);
  }

 private:
  const ViewFigures& figures() const { return pass_.figures; }

  void Classify(int slot) { pass_.classify(pass_.game, slot); }
  WallClass Class(int slot) { return static_cast<WallClass>(ToInteger(ViewSlot(state_, slot))); }
  bool Open(int slot) { return Class(slot) == WallClass::kOpen; }
  // Whether the square behind the edge of this slot is dark.
  bool Dark(int slot) {
    return pass_.darkness && ViewSlot(state_, slot + 20) == static_cast<Number>(feature::kDark);
  }
  bool Door(int slot) {
    const WallClass c = Class(slot);
    return c == WallClass::kDoor || (c == WallClass::kSecretDoor && pass_.secret_doors_shown);
  }

  void Draw(const Segment& s) { screen_.Line(s.x1, s.y1, s.x2, s.y2, kWhite); }
  void Outline(const Rect& r) { screen_.Box(r.x1, r.y1, r.x2, r.y2, kWhite); }
  void Fill(const Rect& r) { screen_.FillBox(r.x1, r.y1, r.x2, r.y2, kGrey); }
  template <std::size_t N>
  void DrawAll(const std::array<Segment, N>& segments) {
    for (const Segment& s : segments) Draw(s);
  }

  // A side edge; its square behind is judged by the code of dark_slot.
  void Side(int slot, const SideEdgeFigure& figure, int dark_slot) {
    if (Open(slot)) {
      if (Dark(dark_slot)) {
        screen_.Polygon(std::span(figure.fill.data(), static_cast<std::size_t>(figure.fill_corners)),
                        kGrey, kGrey);
      }
      return;
    }
    for (int i = 0; i < figure.wall_lines; ++i) Draw(figure.wall[static_cast<std::size_t>(i)]);
    if (Door(slot)) DrawAll(figure.door);
  }

  void Front(int slot, const FrontEdgeFigure& figure) {
    if (Open(slot)) {
      if (Dark(slot)) Fill(figure.fill);
      return;
    }
    Outline(figure.wall);
    if (Door(slot)) Outline(figure.door);
  }

  // Depth d of 1-3: the side edges and the front edge need the front edge of depth d - 1 open
  // onto a square that is not dark; the left and right front edges are seen along two paths.
  void Depth(int depth) {
    const int nearer = 5 * (depth - 1);
    const bool ahead_clear = Open(nearer) && !Dark(nearer);
    for (int side : {kLeft, kRight}) {
      const int slot = 5 * depth + 3 + side;
      Classify(slot);
      if (ahead_clear) {
        Side(slot, figures().side[static_cast<std::size_t>(depth)][static_cast<std::size_t>(side)],
             nearer + 1 + side);
      }
    }
    Classify(5 * depth);
    if (ahead_clear) Front(5 * depth, figures().front[static_cast<std::size_t>(depth)]);
    for (int side : {kLeft, kRight}) Outer(depth, side);
  }

  void Outer(int depth, int side) {
    const int slot = 5 * depth + 1 + side;
    const int nearer = 5 * (depth - 1);
    const int nearer_outer = nearer + 1 + side;  // the outer front edge one depth nearer
    const int side_here = 5 * depth + 3 + side;  // the side edge of this depth
    const int side_nearer = nearer + 3 + side;   // the side edge one depth nearer
    // The square between the two edges of the side path, judged by the edge it lies behind.
    const int side_path_square = depth == 1 ? 3 + side : 5 * (depth - 2) + 1 + side;
    const OuterEdgeFigure& figure =
        figures().outer[static_cast<std::size_t>(depth - 1)][static_cast<std::size_t>(side)];

    // The deepest outer edges are classified only once they turn out to be visible.
    if (depth < 3) Classify(slot);
    const bool front_path = Open(nearer) && !Dark(nearer) && Open(side_here);
    const bool side_path = Open(side_nearer) && !Dark(side_path_square) && Open(nearer_outer);
    if (Dark(nearer_outer) || !(front_path || side_path)) return;
    if (depth == 3) Classify(slot);

    if (Open(slot)) {
      if (!Dark(slot)) return;
      // The fill is chosen by the edges alone; the squares on the paths are not looked at.
      const bool side_edges_open = Open(side_nearer) && Open(nearer_outer);
      if (side_edges_open && Open(nearer) && Open(side_here)) {
        Fill(figure.whole_fill);
      } else if (side_edges_open) {
        Fill(figure.side_fill);
      } else {
        Fill(figure.front_fill);
      }
      return;
    }
    // A secret door shows its door only on the front part, seen straight through the front path.
    const bool plain_door = Class(slot) == WallClass::kDoor;
    if (front_path && side_path) {
      Outline(figure.whole_wall);
      if (plain_door) Outline(figure.whole_door);
    } else if (side_path) {
      DrawAll(figure.side_wall);
      if (plain_door) DrawAll(figure.side_door);
    } else {
      DrawAll(figure.front_wall);
      if (Door(slot)) DrawAll(figure.front_door);
    }
  }

  const ViewPass& pass_;
  GameState& state_;
  platform::Screen& screen_;
};

}  // namespace

void DrawNearDepths(const ViewPass& pass) { EdgeDrawer(pass).NearDepths(); }

void DrawFarDepths(const ViewPass& pass, int sight_depth) { EdgeDrawer(pass).FarDepths(sight_depth); }

void ClassifyFromParty(Game& game, int slot) {
  game.control(ca::kViewSlot) = static_cast<Number>(slot);
  CALC(game);
}

}  // namespace tavro::view
