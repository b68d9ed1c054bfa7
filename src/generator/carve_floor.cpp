// The maze carving of both generators.
#include "generator/carve_floor.hpp"

#include <array>
#include <initializer_list>
#include <span>

#include "generator/random_draw.hpp"

namespace tavro {

namespace {

constexpr int kEnoughSteps = 80;
constexpr int kRestartPicks = 100;
constexpr int kExitDraws = 100;
// A floor whose first walks keep ending short is begun again at most this often; the first
// walk after that is kept, so the carving cannot run for ever.
constexpr int kMostFloorRestarts = 10000;
constexpr int kEdgePasses = 20;
constexpr int kFeaturePasses = 10;

// CarveMarks.
constexpr int kUncarved = 0;
constexpr int kPassage = 1;
constexpr int kBrokenThrough = 2;
constexpr int kRoomShape = 4;
constexpr int kDoorStep = 5;
bool RoomMark(int mark) { return mark >= kRoomShape; }

// Wall codes that carving writes.
constexpr int kOpen = 0;
constexpr int kWall = 1;
constexpr int kDoor = 2;
constexpr int kTransparentWall = 16;

// RoomTemplate: squares to the right and forward of the current square in its facing;
// index 0 is the current square C itself, 1-14 the template's cells.
struct Offset {
  int right;
  int forward;
};
constexpr std::array<Offset, 15> kTemplate = {{{0, 0},
                                               {1, 0},
                                               {1, 1},
                                               {0, 1},
                                               {-1, 1},
                                               {-1, 0},
                                               {1, -1},
                                               {2, 0},
                                               {2, 1},
                                               {1, 2},
                                               {0, 2},
                                               {-1, 2},
                                               {-2, 1},
                                               {-2, 0},
                                               {-1, -1}}};
constexpr int kCurrent = 0;
constexpr int kAhead = 3;

// The room square each ring cell touches (its door stands between them).
constexpr std::array<int, 15> kTouchedRoomSquare = {0, kCurrent, 3, 0, 3, kCurrent, 1, 1, 2, 2, 3, 4, 4, 5, 5};

enum class Shape { kWide, kRight, kLeft };

struct Opening {
  int a;
  int b;
};
struct ShapeCells {
  std::span<const int> squares;       // stamped with mark 4 (C keeps 5)
  std::span<const Opening> openings;  // inner edges
};
constexpr int kWideSquares[] = {1, 2, 3, 4, 5};
constexpr Opening kWideOpenings[] = {{kCurrent, 1}, {kCurrent, 3}, {kCurrent, 5}, {1, 2}, {3, 2}, {3, 4}, {5, 4}};
constexpr int kRightSquares[] = {1, 2, 3};
constexpr Opening kRightOpenings[] = {{kCurrent, 1}, {kCurrent, 3}, {1, 2}, {3, 2}};
constexpr int kLeftSquares[] = {3, 4, 5};
constexpr Opening kLeftOpenings[] = {{kCurrent, 3}, {kCurrent, 5}, {3, 4}, {5, 4}};
ShapeCells CellsOf(Shape shape) {
  switch (shape) {
    case Shape::kWide: return {kWideSquares, kWideOpenings};
    case Shape::kRight: return {kRightSquares, kRightOpenings};
    case Shape::kLeft: return {kLeftSquares, kLeftOpenings};
  }
  return {};
}

struct Vector {
  int x;
  int y;
};
Vector ForwardOf(int facing) {
  static constexpr Vector kForward[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  return kForward[facing];
}
Vector RightOf(int facing) {
  static constexpr Vector kRight[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
  return kRight[facing];
}

// The direction from a square to one of its four neighbours, across the wrap.
int DirectionBetween(Square from, Square to) {
  if (Wrap(from.x + 1) == to.x && from.y == to.y) return kEast;
  if (Wrap(from.x - 1) == to.x && from.y == to.y) return kWest;
  if (Wrap(from.y + 1) == to.y) return kNorth;
  return kSouth;
}

class Carver {
 public:
  Carver(MapCells& cells, FloorSettings& settings, platform::Random& random, const CarveParameters& p)
      : cells_(cells), settings_(settings), random_(random), p_(p) {}

  Square Carve() {
    for (int restarts = 0;; ++restarts) {
      BeginFloor();
      CarveStep(kOpen, kPassage);
      Walk();
      if (steps_ < kEnoughSteps && restarts < kMostFloorRestarts) continue;
      break;
    }
    const Square result = current_;
    if (!p_.last_floor) {
      PlaceFeature(cells_, result.x, result.y, 0, feature::kDownStairs, {0, result.x, result.y, 0});
    } else if (p_.last_floor_square) {
      p_.last_floor_square(cells_, result);
    }
    RestartPicks();
    ScatterExtras();
    MarkRoomStates();
    return result;
  }

 private:
  float Draw() { return random_.Next(); }
  int& Mark(Square s) { return marks_[static_cast<std::size_t>(s.x)][static_cast<std::size_t>(s.y)]; }
  bool Carved(Square s) { return Mark(s) != kUncarved; }

  Square Relative(Square from, int right, int forward) const {
    const Vector f = ForwardOf(facing_);
    const Vector r = RightOf(facing_);
    return {Wrap(from.x + right * r.x + forward * f.x), Wrap(from.y + right * r.y + forward * f.y)};
  }

  void BeginFloor() {
    steps_ = 0;
    facing_ = p_.first_floor ? static_cast<int>(kNorth) : RandomBelow(random_, 4);
    current_ = p_.start;
    // Every square enclosed by walls on its west and south edges, all else 0.
    for (auto& column : cells_.cells) column.fill({0, kWall, kWall, 0, 0, 0, 0, 0});
    for (auto& column : marks_) column.fill(kUncarved);
    settings_ = {};
    // The up stairs lead to the square of the same coordinates on the floor above.
    PlaceFeature(cells_, current_.x, current_.y, 0, feature::kUpStairs, {0, current_.x, current_.y, 0});
    Mark(current_) = kPassage;
  }

  // Moves one square in the facing, writing the crossed edge (its parameter digits kept).
  void CarveStep(int edge, int mark) {
    SetEdgeWall(cells_, current_.x, current_.y, facing_, edge);
    current_ = Neighbour(current_, facing_);
    Mark(current_) = mark;
    ++steps_;
  }

  // Walk steps until a dead end.
  void Walk() {
    for (;;) {
      const bool ahead = Carved(Relative(current_, 0, 1));
      const bool right = Carved(Relative(current_, 1, 0));
      const bool left = Carved(Relative(current_, -1, 0));
      if (ahead && right && left) return;
      bool turn = ahead;
      if (!ahead) turn = 10 * Draw() > 6 && (!right || !left);
      if (turn) {
        if (right) {
          facing_ = TurnLeft(facing_);
        } else {
          facing_ = 10 * Draw() > 5 && !left ? TurnLeft(facing_) : TurnRight(facing_);
        }
      }
      if (100 * Draw() > static_cast<float>(p_.door_chance)) {
        CarveStep(kOpen, kPassage);
      } else {
        CarveStep(kDoor, kDoorStep);
        if (TryRoom()) return;
      }
    }
  }

  // The walk's dead end during a later walk: a door into the square ahead joins it to the maze.
  void BreakThrough() { CarveStep(kDoor, kBrokenThrough); }

  void ReadRoomTemplate() {
    for (std::size_t k = 0; k < kTemplate.size(); ++k) {
      template_[k] = Relative(current_, kTemplate[k].right, kTemplate[k].forward);
      template_marks_[k] = Mark(template_[k]);
    }
  }
  bool TemplateFree(std::initializer_list<int> cells) const {
    for (int k : cells) {
      if (template_marks_[static_cast<std::size_t>(k)] != kUncarved) return false;
    }
    return true;
  }
  Square Cell(int k) const { return template_[static_cast<std::size_t>(k)]; }

  // After a door step: maybe a room. Returns true when the walk stops at a dead end inside it.
  bool TryRoom() {
    ReadRoomTemplate();
    if (template_marks_[kAhead] != kUncarved) return false;
    // Each shape test reached makes its draw, whether or not its cells are free.
    Shape shape;
    if (const float u = Draw(); TemplateFree({1, 2, 4, 5}) && 10 * u > 6) {
      shape = Shape::kWide;
    } else if (const float v = Draw(); TemplateFree({1, 2}) && 10 * v > 6) {
      shape = Shape::kRight;
    } else if (const float w = Draw(); TemplateFree({4, 5}) && 10 * w > 6) {
      shape = Shape::kLeft;
    } else {
      return false;
    }
    const ShapeCells room = CellsOf(shape);
    for (int k : room.squares) Mark(Cell(k)) = kRoomShape;
    for (const auto& [a, b] : room.openings) {
      SetEdgeWall(cells_, Cell(a).x, Cell(a).y, DirectionBetween(Cell(a), Cell(b)), kOpen);
    }
    return !ChooseRoomExit(shape);
  }

  int ExitDraw(Shape shape) {
    switch (shape) {
      case Shape::kWide: return 6 + RandomBelow(random_, 9);
      case Shape::kRight: return 4 + RandomBelow(random_, 7);
      case Shape::kLeft: {
        const int k = 8 + RandomBelow(random_, 7);
        return k <= 9 ? k - 7 : k;
      }
    }
    return 0;
  }
  int FallbackSquare(Shape shape) {
    switch (shape) {
      case Shape::kWide: return 1 + RandomBelow(random_, 5);
      case Shape::kRight: return 1 + RandomBelow(random_, 3);
      case Shape::kLeft: return 3 + RandomBelow(random_, 3);
    }
    return 0;
  }

  // Returns true when the walk goes on from the exit; false at the fallback's dead end.
  bool ChooseRoomExit(Shape shape) {
    for (int draw = 0; draw < kExitDraws; ++draw) {
      const int ring = ExitDraw(shape);
      const Square exit = Cell(ring);
      if (Carved(exit)) continue;
      const Square room = Cell(kTouchedRoomSquare[static_cast<std::size_t>(ring)]);
      const int direction = DirectionBetween(room, exit);
      SetEdgeWall(cells_, room.x, room.y, direction, kDoor);
      Mark(exit) = kPassage;
      current_ = exit;
      facing_ = direction;
      return true;
    }
    current_ = Cell(FallbackSquare(shape));
    return false;
  }

  void RestartPicks() {
    for (int pick = 1; pick <= kRestartPicks; ++pick) {
      const int x = RandomBelow(random_, kGridSize);
      const int y = RandomBelow(random_, kGridSize);
      current_ = {x, y};
      if (Carved(current_)) continue;
      Mark(current_) = kPassage;
      facing_ = RandomBelow(random_, 4);
      Walk();
      BreakThrough();
    }
  }

  void ScatterExtras() {
    for (int pass = 1; pass <= kEdgePasses; ++pass) {
      const int side = pass % 2 == 1 ? kSouth : kWest;
      for (const int code : {kDoor, kTransparentWall}) {
        const int x = RandomBelow(random_, kGridSize);
        const int y = RandomBelow(random_, kGridSize);
        if (EdgeWall(cells_, x, y, side) == kWall) SetEdgeWall(cells_, x, y, side, code);
      }
    }
    const float density = static_cast<float>(p_.extras_density);
    for (int pass = 1; pass <= kFeaturePasses; ++pass) {
      TryExtra(feature::kSpinner, density);
      TryExtra(feature::kPit, density - 2);
      TryExtra(feature::kRandomEncounter, density + 2);
    }
  }
  void TryExtra(int code, float bound) {
    const float u = Draw();
    const int x = RandomBelow(random_, kGridSize);
    const int y = RandomBelow(random_, kGridSize);
    if (10 * u <= bound && FeatureCodeAt(cells_, x, y, 0) == feature::kFloor) SetFeatureCode(cells_, x, y, 0, code);
  }

  // A room square keeps its room mark only while no open edge leads from it to a square
  // without one; what keeps it gets RoomState 1.
  void MarkRoomStates() {
    for (bool changed = true; changed;) {
      changed = false;
      for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
          const Square square{x, y};
          if (!RoomMark(Mark(square))) continue;
          for (int side = 0; side < 4; ++side) {
            if (EdgeWall(cells_, x, y, side) != kOpen || RoomMark(Mark(Neighbour(square, side)))) continue;
            Mark(square) = kPassage;
            changed = true;
            break;
          }
        }
      }
    }
    for (int x = 0; x < kGridSize; ++x) {
      for (int y = 0; y < kGridSize; ++y) {
        if (RoomMark(Mark({x, y}))) SetRoomState(cells_, x, y, room::kGuarded);
      }
    }
  }

  MapCells& cells_;
  FloorSettings& settings_;
  platform::Random& random_;
  const CarveParameters& p_;
  std::array<std::array<int, kGridSize>, kGridSize> marks_{};
  Square current_;
  int facing_ = kNorth;
  int steps_ = 0;
  std::array<Square, 15> template_{};
  std::array<int, 15> template_marks_{};
};

}  // namespace

Square CarveFloor(MapCells& cells, FloorSettings& settings, platform::Random& random,
                  const CarveParameters& parameters) {
  return Carver(cells, settings, random, parameters).Carve();
}

}  // namespace tavro
