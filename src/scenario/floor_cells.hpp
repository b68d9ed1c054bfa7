// The floor cell model: MapCells with its two feature slots, wall codes and room states on a
// 20 x 20 grid that wraps at its borders, RoomMap, FloorSettings, FloorMessageCodes, and the
// DungeonStore that keeps every floor of the scenario for play.
#pragma once

#include <array>

#include "scenario/numbers.hpp"
#include "scenario/party.hpp"

namespace tavro {

inline constexpr int kLayerCount = 8;
inline constexpr int kLastFeatureCode = 38;
inline constexpr int kLastWallCode = 16;
inline constexpr int kFloorMessageCount = 10;
inline constexpr int kFloorMessageBytes = 28;

// Directions and facings.
enum Direction { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };
int TurnRight(int facing);
int TurnLeft(int facing);
int TurnAbout(int facing);

// Any coordinate brought into 0-19 the way the floor wraps around (20 is 0, -1 is 19).
int Wrap(int coordinate);
struct Square {
  int x = 0;
  int y = 0;
  bool operator==(const Square&) const = default;
};
// The neighbouring square in a direction, across the border where the floor wraps.
Square Neighbour(Square square, int direction);

// MapCells(x, y, layer): layers 0-3 are feature slot 0 (feature code, then the west edge's
// wall code, the south edge's wall code and the room state in their low two digits), layers
// 4-7 slot 1 (feature code in layer 4); each layer's hundreds and up are the slot's parameters.
struct MapCells {
  std::array<std::array<std::array<Number, kLayerCount>, kGridSize>, kGridSize> cells{};
  Number& Cell(int x, int y, int layer);
  Number Cell(int x, int y, int layer) const;
};

// A slot's feature code (0-38; other values are unassigned and do nothing) and parameters 1-4.
int FeatureCodeAt(const MapCells& map, int x, int y, int slot);
int FeatureParameter(const MapCells& map, int x, int y, int slot, int parameter);
void SetFeatureParameter(MapCells& map, int x, int y, int slot, int parameter, int value);
// Places a feature: code and p1 in the slot's first layer, p2-p4 above the low digits of the
// others (which keep the edges and the room state).
void PlaceFeature(MapCells& map, int x, int y, int slot, int code,
                  const std::array<int, 4>& parameters);
// Replaces only a slot's feature code; its parameter 1 stays.
void SetFeatureCode(MapCells& map, int x, int y, int slot, int code);
bool FeatureAssigned(int code);

// FeatureCode: what a square does.
namespace feature {
inline constexpr int kFloor = 0;
inline constexpr int kRock = 1;
inline constexpr int kElevator = 2;
inline constexpr int kPit = 3;
inline constexpr int kSpinner = 4;
inline constexpr int kMagicSeal = 5;
inline constexpr int kDark = 6;
inline constexpr int kUpStairs = 7;
inline constexpr int kDownStairs = 8;
inline constexpr int kWarp = 9;
inline constexpr int kMonsterOnArrival = 10;
inline constexpr int kItem = 11;
inline constexpr int kWarpWithoutItem = 12;
inline constexpr int kAltar = 13;
inline constexpr int kFountain = 14;
inline constexpr int kMonsterOnSearch = 15;
inline constexpr int kWarpWithItem = 16;
inline constexpr int kSwamp = 17;
inline constexpr int kChute = 18;
inline constexpr int kMessage = 19;
inline constexpr int kMonsterUntilLeft = 20;
inline constexpr int kRandomEncounter = 21;
inline constexpr int kPicture = 22;
inline constexpr int kMonsterOnce = 23;
inline constexpr int kItemForSaleHidden = 24;
inline constexpr int kRiddle = 25;
inline constexpr int kCaveIn = 26;
inline constexpr int kPoisonPool = 27;
inline constexpr int kPoisonFog = 28;
inline constexpr int kMonsterWithoutItem = 29;
inline constexpr int kMonsterWithItem = 30;
inline constexpr int kMessageFile = 31;
inline constexpr int kWarpForFee = 32;
inline constexpr int kItemForSaleNamed = 33;
inline constexpr int kItemForSaleUnidentified = 34;
inline constexpr int kWarpIfTwoOrMore = 35;
inline constexpr int kAlarm = 36;
inline constexpr int kWarpByHighestLevel = 37;
inline constexpr int kWarpByLowestLevel = 38;
}  // namespace feature
// The squares whose own monster fights (and whose battles use the floor's fixed attack level).
bool MonsterSquare(int code);
// Whether a facing is in a facing set 0-14 (p2 of message, picture and message-file squares).
bool FacingInSet(int facing_set, int facing);
// The price of an item for sale: p2 x 10000 + p3 x 100 + p4, a 32-bit whole number (error 6
// beyond it).
int SalePrice(const MapCells& map, int x, int y, int slot);
// A riddle square's question and answer message digits and its two destinations.
struct Riddle {
  int question_digit = 0;
  int answer_digit = 0;
  Square right;
  Square wrong;
};
Riddle RiddleAt(const MapCells& map, int x, int y, int slot);

// WallCode of a cell's own west and south edges.
int WestWall(const MapCells& map, int x, int y);
int SouthWall(const MapCells& map, int x, int y);
void SetWestWall(MapCells& map, int x, int y, int code);
void SetSouthWall(MapCells& map, int x, int y, int code);
// The wall code of the edge on one side of a cell: north and east edges are the south and west
// edges of the neighbouring cells across the wrap.
int EdgeWall(const MapCells& map, int x, int y, int side);
void SetEdgeWall(MapCells& map, int x, int y, int side, int code);

// WallClass of an edge crossed in a direction; codes outside 0-16 are walls every way.
enum class WallClass { kDoor = 0, kSecretDoor = 1, kOpen = 2, kWall = 3 };
WallClass WallClassOf(int wall_code, int passing);
// The class of the edge a party at (x, y) meets going in a direction.
WallClass PassageClass(const MapCells& map, int x, int y, int direction);

// RoomState in the low digits of layer 3.
namespace room {
inline constexpr int kNone = 0;
inline constexpr int kGuarded = 1;
inline constexpr int kCleared = 2;
}  // namespace room
int RoomStateAt(const MapCells& map, int x, int y);
void SetRoomState(MapCells& map, int x, int y, int state);
// Clears the guarded room square (x, y) after its battle and spreads the clearing to every
// guarded square joined to a cleared one by an open edge (wall code 0), within the border.
void ClearRoom(MapCells& map, int x, int y);

// RoomMap: layer 3 of every cell as it was when the floor was loaded.
struct RoomMap {
  std::array<std::array<Number, kGridSize>, kGridSize> cells{};
  Number& Cell(int x, int y);
  Number Cell(int x, int y) const;
};
bool InsideRoom(const RoomMap& rooms, int x, int y);

// FloorSettings: 0 magic blocked, 1 locating (0 free, 1 position only, 2 none), 2 teleport
// arrival blocked, 3 alignment rule 0-6.
using FloorSettings = std::array<Number, 4>;
namespace floor_setting {
inline constexpr int kMagicBlocked = 0;
inline constexpr int kLocating = 1;
inline constexpr int kTeleportBlocked = 2;
inline constexpr int kAlignmentRule = 3;
}  // namespace floor_setting

// No spell works on square (x, y): the floor blocks all magic, or a magic seal lies in either
// of the square's slots.
bool MagicBlockedAt(const MapCells& map, const FloorSettings& settings, int x, int y);

// FloorMessageCodes(m, p): byte p (1-28) of floor message m (0-9), 0 after its end.
struct FloorMessageCodes {
  std::array<std::array<Number, kFloorMessageBytes + 1>, kFloorMessageCount> codes{};
  Number& At(int message, int position);
  Number At(int message, int position) const;
};
// The floor message a message digit selects: d - 1 for 1-9, the tenth message for 0.
int MessageOfDigit(int digit);

// Every floor as its file holds it, still scrambled; floor f (1-30) at index f - 1.
struct DungeonStore {
  std::array<MapCells, kFloorCountMax> floors{};
  MapCells& Floor(int floor);
  const MapCells& Floor(int floor) const;
};
// Per floor: its file's three header words (key, identity, floor number).
struct FloorKeys {
  std::array<std::array<Number, 3>, kFloorCountMax> rows{};
  std::array<Number, 3>& Floor(int floor);
};
// Per floor: its four settings as stored and the missing-floor mark (element 4).
struct FloorHeaders {
  std::array<std::array<Number, 5>, kFloorCountMax> rows{};
  std::array<Number, 5>& Floor(int floor);
};
// Per floor: its ten messages as stored byte codes.
struct FloorMessageStore {
  std::array<FloorMessageCodes, kFloorCountMax> floors{};
  FloorMessageCodes& Floor(int floor);
};
// Per floor: 0 no file, 1 a file read in the previous layout (or ended early), 2 current.
struct FloorFileFormats {
  std::array<Number, kFloorCountMax> floors{};
  Number& Floor(int floor);
};

}  // namespace tavro
