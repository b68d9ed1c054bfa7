// The floor cell model: feature slots, wall codes seen from each direction, room clearing,
// and the per-floor stores.
#include "scenario/floor_cells.hpp"

#include "scenario/data_error.hpp"
#include "scenario/packed_field.hpp"

namespace tavro {

// Facings run 0 north, 1 east, 2 south, 3 west, so adding 1 turns clockwise, adding 3 turns one
// step anticlockwise without going negative (north 0 + 3 = 3, west), and adding 2 faces the other
// way.
int TurnRight(int facing) { return (facing + 1) % 4; }
int TurnLeft(int facing) { return (facing + 3) % 4; }
int TurnAbout(int facing) { return (facing + 2) % 4; }

// The % of C++ keeps the sign of the dividend, so a negative remainder is lifted by the grid size:
// -1 % 20 is -1, which becomes 19, while 20 gives 0 and 45 gives 5.
int Wrap(int coordinate) {
  const int r = coordinate % kGridSize;
  return r < 0 ? r + kGridSize : r;
}

// North raises y and east raises x; the stepped coordinate is wrapped, so north of (5, 19) is (5,
// 0). Directions outside 0-3 go to CheckedIndex before either table is read.
Square Neighbour(Square square, int direction) {
  static constexpr int kDx[] = {0, 1, 0, -1};
  static constexpr int kDy[] = {1, 0, -1, 0};
  const auto d = static_cast<std::size_t>(CheckedIndex(direction, 0, 3, "direction"));
  return {Wrap(square.x + kDx[d]), Wrap(square.y + kDy[d])};
}

namespace {

// Unlike Wrap, this does not fold an out-of-range coordinate back onto the grid; it passes it to
// CheckedIndex as it is.
std::size_t Coordinate(int value, const char* name) {
  return static_cast<std::size_t>(CheckedIndex(value, 0, kGridSize - 1, name));
}

// Each slot owns four consecutive layers: slot 0 starts at layer 0 and slot 1 at layer 4.
int FirstLayer(int slot) { return 4 * CheckedIndex(slot, 0, 1, "feature slot"); }

// Every layer splits into a code in its low two digits and a parameter above them.
constexpr PackedField kLowDigits{0, 0, 2, kPlain};
// Together with kLowDigits this splits a layer value such as 1234 into code 34 and parameter 12.
constexpr PackedField kParameterDigits{0, 2, kDigitsUp, kPlain};

int Low(Number value) { return ReadPacked(value, kLowDigits); }
void SetLow(Number& cell, int code) { cell = WritePacked(cell, kLowDigits, code); }

}  // namespace

Number& MapCells::Cell(int x, int y, int layer) {
  return cells[Coordinate(x, "x")][Coordinate(y, "y")]
              [static_cast<std::size_t>(CheckedIndex(layer, 0, kLayerCount - 1, "cell layer"))];
}

// The const overload reuses the writable one through const_cast, but it only reads the cell and
// returns its value.
Number MapCells::Cell(int x, int y, int layer) const {
  return const_cast<MapCells*>(this)->Cell(x, y, layer);
}

int FeatureCodeAt(const MapCells& map, int x, int y, int slot) {
  return Low(map.Cell(x, y, FirstLayer(slot)));
}

// A floor-wide block answers at once, before either slot of the square is looked at.
bool MagicBlockedAt(const MapCells& map, const FloorSettings& settings, int x, int y) {
  if (settings[floor_setting::kMagicBlocked] == 1) return true;
  return FeatureCodeAt(map, x, y, 0) == feature::kMagicSeal || FeatureCodeAt(map, x, y, 1) == feature::kMagicSeal;
}

// Parameter 1 shares the feature code's layer and parameters 2-4 the next three layers, so for
// slot 0 they sit above the west wall, south wall and room state.
int FeatureParameter(const MapCells& map, int x, int y, int slot, int parameter) {
  const int layer = FirstLayer(slot) + CheckedIndex(parameter, 1, 4, "feature parameter") - 1;
  return ReadPacked(map.Cell(x, y, layer), kParameterDigits);
}

void SetFeatureParameter(MapCells& map, int x, int y, int slot, int parameter, int value) {
  const int layer = FirstLayer(slot) + CheckedIndex(parameter, 1, 4, "feature parameter") - 1;
  Number& cell = map.Cell(x, y, layer);
  cell = WritePacked(cell, kParameterDigits, value);
}

// The first layer is overwritten whole, for example code 19 with p1 3 gives 319. Parameters 2-4 go
// through SetFeatureParameter so the low digits of their layers survive.
void PlaceFeature(MapCells& map, int x, int y, int slot, int code,
                  const std::array<int, 4>& parameters) {
  CheckedIndex(code, 0, 99, "feature code");
  const int first = FirstLayer(slot);
  map.Cell(x, y, first) = static_cast<Number>(code + 100 * parameters[0]);
  for (int k = 2; k <= 4; ++k) {
    SetFeatureParameter(map, x, y, slot, k, parameters[static_cast<std::size_t>(k - 1)]);
  }
}

// Only the low two digits change, so p1 in the hundreds and up is kept.
void SetFeatureCode(MapCells& map, int x, int y, int slot, int code) {
  CheckedIndex(code, 0, 99, "feature code");
  SetLow(map.Cell(x, y, FirstLayer(slot)), code);
}

bool FeatureAssigned(int code) { return code >= 0 && code <= kLastFeatureCode; }

bool MonsterSquare(int code) {
  return code == feature::kMonsterOnArrival || code == feature::kMonsterOnSearch ||
         code == feature::kMonsterUntilLeft || code == feature::kMonsterOnce ||
         code == feature::kMonsterWithoutItem || code == feature::kMonsterWithItem;
}

// Index 0 holds all four facings, 1-4 single facings, 5-10 pairs and 11-14 triples. For example,
// set 5 (0b0011) holds north and east.
bool FacingInSet(int facing_set, int facing) {
  // Bit f of each set marks facing f (0 north, 1 east, 2 south, 3 west).
  static constexpr int kFacings[15] = {0b1111, 0b0001, 0b0010, 0b0100, 0b1000,
                                       0b0011, 0b0110, 0b1100, 0b1001, 0b0101,
                                       0b1010, 0b0111, 0b1110, 0b1101, 0b1011};
  const int set = kFacings[CheckedIndex(facing_set, 0, 14, "facing set")];
  return (set >> CheckedIndex(facing, 0, 3, "facing") & 1) != 0;
}

// Summed in double so that p2 x 10000 cannot overflow an int before ToInteger checks the range.
// Parameters 12, 34 and 56 give 123456.
int SalePrice(const MapCells& map, int x, int y, int slot) {
  // Worked out as a 32-bit whole number: a price beyond it is the number error.
  return ToInteger(static_cast<double>(FeatureParameter(map, x, y, slot, 2)) * 10000 +
                   static_cast<double>(FeatureParameter(map, x, y, slot, 3)) * 100 +
                   FeatureParameter(map, x, y, slot, 4));
}

// Parameters 1 and 2 each carry a message digit in their units and a coordinate above it. For
// example, p1 123 and p2 45 give question digit 3, answer digit 5 and right destination (12, 4);
// the wrong destination is p3 and p4 whole.
Riddle RiddleAt(const MapCells& map, int x, int y, int slot) {
  const int p1 = FeatureParameter(map, x, y, slot, 1);
  const int p2 = FeatureParameter(map, x, y, slot, 2);
  Riddle riddle;
  riddle.question_digit = p1 % 10;
  riddle.answer_digit = p2 % 10;
  riddle.right = {p1 / 10, p2 / 10};
  riddle.wrong = {FeatureParameter(map, x, y, slot, 3), FeatureParameter(map, x, y, slot, 4)};
  return riddle;
}

// Layers 1 and 2 of slot 0 carry the walls in their low two digits; the slot's parameters above
// them are not touched.
int WestWall(const MapCells& map, int x, int y) { return Low(map.Cell(x, y, 1)); }
int SouthWall(const MapCells& map, int x, int y) { return Low(map.Cell(x, y, 2)); }


void SetWestWall(MapCells& map, int x, int y, int code) { SetLow(map.Cell(x, y, 1), code); }
void SetSouthWall(MapCells& map, int x, int y, int code) { SetLow(map.Cell(x, y, 2), code); }

// Each edge is stored once, as the south or west wall of some cell. The north edge of (3, 19) is
// therefore the south wall of (3, 0), and the two cells always see the same code.
int EdgeWall(const MapCells& map, int x, int y, int side) {
  switch (CheckedIndex(side, 0, 3, "direction")) {
    case kNorth:
      return SouthWall(map, x, Wrap(y + 1));
    case kEast:
      return WestWall(map, Wrap(x + 1), y);
    case kSouth:
      return SouthWall(map, x, y);
    default:
      return WestWall(map, x, y);
  }
}

void SetEdgeWall(MapCells& map, int x, int y, int side, int code) {
  switch (CheckedIndex(side, 0, 3, "direction")) {
    case kNorth:
      return SetSouthWall(map, x, Wrap(y + 1), code);
    case kEast:
      return SetWestWall(map, Wrap(x + 1), y, code);
    case kSouth:
      return SetSouthWall(map, x, y, code);
    default:
      return SetWestWall(map, x, y, code);
  }
}

// Codes 0-3 and 16 act the same in every direction. Codes 4-15 are one-way: code 4 is a door only
// when passing east and a wall otherwise. The direction is checked even when the code is out of
// range.
WallClass WallClassOf(int wall_code, int passing) {
  using enum WallClass;
  // Per wall code, the class when passing north, east, south and west.
  static constexpr WallClass kClasses[kLastWallCode + 1][4] = {
      {kOpen, kOpen, kOpen, kOpen},
      {kWall, kWall, kWall, kWall},
      {kDoor, kDoor, kDoor, kDoor},
      {kSecretDoor, kSecretDoor, kSecretDoor, kSecretDoor},
      {kWall, kDoor, kWall, kWall},
      {kWall, kWall, kWall, kDoor},
      {kDoor, kWall, kWall, kWall},
      {kWall, kWall, kDoor, kWall},
      {kWall, kOpen, kWall, kWall},
      {kWall, kWall, kWall, kOpen},
      {kOpen, kWall, kWall, kWall},
      {kWall, kWall, kOpen, kWall},
      {kWall, kSecretDoor, kWall, kWall},
      {kWall, kWall, kWall, kSecretDoor},
      {kSecretDoor, kWall, kWall, kWall},
      {kWall, kWall, kSecretDoor, kWall},
      {kOpen, kOpen, kOpen, kOpen},
  };
  const auto direction = static_cast<std::size_t>(CheckedIndex(passing, 0, 3, "direction"));
  if (wall_code < 0 || wall_code > kLastWallCode) return kWall;
  return kClasses[wall_code][direction];
}

// The direction moved is also the side whose edge is read, so going east reads the west wall of
// the cell at x + 1.
WallClass PassageClass(const MapCells& map, int x, int y, int direction) {
  return WallClassOf(EdgeWall(map, x, y, direction), direction);
}

int RoomStateAt(const MapCells& map, int x, int y) { return Low(map.Cell(x, y, 3)); }

void SetRoomState(MapCells& map, int x, int y, int state) { SetLow(map.Cell(x, y, 3), state); }

// A square that is not guarded changes nothing. Otherwise full sweeps repeat until one clears
// nothing. A sweep may also build on squares it cleared itself, which can shorten the number of
// sweeps.
void ClearRoom(MapCells& map, int x, int y) {
  if (RoomStateAt(map, x, y) != room::kGuarded) return;
  SetRoomState(map, x, y, room::kCleared);
  // Spread until nothing changes, across open edges only and never across the border.
  for (bool changed = true; changed;) {
    changed = false;
    for (int cx = 0; cx < kGridSize; ++cx) {
      for (int cy = 0; cy < kGridSize; ++cy) {
        if (RoomStateAt(map, cx, cy) != room::kGuarded) continue;
        // The bound checks stop the spread from crossing the border, even though EdgeWall wraps.
        // An edge joins two squares only when its wall code is exactly 0.
        const bool joined = (cy + 1 < kGridSize && EdgeWall(map, cx, cy, kNorth) == 0 &&
                             RoomStateAt(map, cx, cy + 1) == room::kCleared) ||
                            (cx + 1 < kGridSize && EdgeWall(map, cx, cy, kEast) == 0 &&
                             RoomStateAt(map, cx + 1, cy) == room::kCleared) ||
                            (cy > 0 && SouthWall(map, cx, cy) == 0 &&
                             RoomStateAt(map, cx, cy - 1) == room::kCleared) ||
                            (cx > 0 && WestWall(map, cx, cy) == 0 &&
                             RoomStateAt(map, cx - 1, cy) == room::kCleared);
        if (joined) {
          SetRoomState(map, cx, cy, room::kCleared);
          changed = true;
        }
      }
    }
  }
}

Number& RoomMap::Cell(int x, int y) { return cells[Coordinate(x, "x")][Coordinate(y, "y")]; }
Number RoomMap::Cell(int x, int y) const { return const_cast<RoomMap*>(this)->Cell(x, y); }

// Any positive state counts, so both guarded and cleared squares are inside a room.
bool InsideRoom(const RoomMap& rooms, int x, int y) { return Low(rooms.Cell(x, y)) > 0; }

// Positions start at 1, so element 0 of each message row is never reached through At.
Number& FloorMessageCodes::At(int message, int position) {
  return codes[static_cast<std::size_t>(CheckedIndex(message, 0, kFloorMessageCount - 1, "floor message"))]
              [static_cast<std::size_t>(CheckedIndex(position, 1, kFloorMessageBytes, "message position"))];
}

Number FloorMessageCodes::At(int message, int position) const {
  return const_cast<FloorMessageCodes*>(this)->At(message, position);
}

// For example, digit 1 selects message 0, digit 9 selects message 8, and digit 0 selects message
// 9.
int MessageOfDigit(int digit) {
  const int d = CheckedIndex(digit, 0, 9, "message digit");
  return d == 0 ? 9 : d - 1;
}

namespace {

std::size_t FloorIndex(int floor) {
  return static_cast<std::size_t>(CheckedIndex(floor, 1, kFloorCountMax, "floor") - 1);
}

}  // namespace

// Every store goes through FloorIndex, so floor f uses the same index f - 1 in the cells, keys,
// headers, messages and formats.
MapCells& DungeonStore::Floor(int floor) { return floors[FloorIndex(floor)]; }
const MapCells& DungeonStore::Floor(int floor) const { return floors[FloorIndex(floor)]; }
std::array<Number, 3>& FloorKeys::Floor(int floor) { return rows[FloorIndex(floor)]; }
std::array<Number, 5>& FloorHeaders::Floor(int floor) { return rows[FloorIndex(floor)]; }
FloorMessageCodes& FloorMessageStore::Floor(int floor) { return floors[FloorIndex(floor)]; }
Number& FloorFileFormats::Floor(int floor) { return floors[FloorIndex(floor)]; }

}  // namespace tavro
