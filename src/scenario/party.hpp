// PartyState, VisitedMap and ShopStock: the party and its position and effects, the squares
// it has stood on, and the shop's current stock.
#pragma once

#include <array>

#include "scenario/packed_field.hpp"

namespace tavro {

inline constexpr int kMostMembers = 8;
inline constexpr int kGridSize = 20;
inline constexpr int kFloorCountMax = 30;

struct PartyTag {
  static constexpr const char* kCellName = "PartyState element";
};
using PartyField = Field<PartyTag>;
struct PartyState : PackedRecord<PartyTag, 31> {};

namespace party_field {
constexpr PartyField Whole(int element) { return MakeField<PartyTag>(element, 0, kWhole); }
inline constexpr PartyField kSize = Whole(0);
inline constexpr PartyField kFloorFacing = Whole(9);  // FloorFacing: floor x 100 + facing
inline constexpr PartyField kSquare = Whole(10);      // SquareCode: x x 100 + y
inline constexpr PartyField kLight = Whole(11);       // caster x 1000 + kind x 10 + reach
inline constexpr PartyField kProtection = Whole(12);  // caster x 1000 + armour bonus
inline constexpr PartyField kIdentification = Whole(13);  // caster x 1000 + power
inline constexpr PartyField kPreviousFloorFacing = Whole(14);
inline constexpr PartyField kPreviousSquare = Whole(15);
inline constexpr PartyField kFloating = Whole(16);   // strength + 1, 0 none
inline constexpr PartyField kInvisible = Whole(17);  // strength + 1, 0 none
inline constexpr PartyField kTimedLight = Whole(18);  // kind x 10000 + reach x 1000 + steps
inline constexpr PartyField kFloatingSteps = Whole(19);   // 999 no limit
inline constexpr PartyField kInvisibleSteps = Whole(20);  // 999 no limit
}  // namespace party_field

// The number of members, 0-8.
int PartySize(const PartyState& party);
// The roster record (0-19) of the member at marching position 1 to the party size.
int MemberRecord(const PartyState& party, int position);
// Puts a record (0-19) at a marching position, or empties it with record -1.
void SetMemberRecord(PartyState& party, int position, int record);
// The marching position of a record in the party, or 0 when it is no member.
int PartyPositionOf(const PartyState& party, int record);

// FloorFacing and SquareCode.
int FloorOf(int floor_facing);
int FacingOf(int floor_facing);
int FloorFacing(int floor, int facing);
int SquareX(int square_code);
int SquareY(int square_code);
int SquareCode(int x, int y);
// The party's facing, 0-3; any other facing of element 9 raises the data error, since the
// views index their tables with it.
int PartyFacing(const PartyState& party);

// PartyEffectCode of elements 11-13: the caster's record and the effect's value. A code made
// of values beyond a whole number's range (this one's or a light's) is the number error 6.
int EffectCaster(int effect_code);
int EffectValue(int effect_code);
int EffectCode(int caster, int value);
// A light: kind 1-4 and reach 0-3 (element 11's value, element 18 as a whole).
struct Light {
  int kind = 0;
  int reach = 0;
  int steps = 0;  // element 18 only
};
Light UnlimitedLight(int element_11);
int UnlimitedLightCode(int caster, int kind, int reach);
Light TimedLight(int element_18);
int TimedLightCode(int kind, int reach, int steps);

// VisitedMap: digit (f - 1) MOD 5 of layer (f - 1) / 5 of each square tells whether the party
// has stood on that square of floor f.
struct VisitedMap {
  std::array<std::array<std::array<Number, 6>, kGridSize>, kGridSize> cells{};
  Number& Cell(int x, int y, int layer);
  Number Cell(int x, int y, int layer) const;
};
bool Visited(const VisitedMap& map, int floor, int x, int y);
void MarkVisited(VisitedMap& map, int floor, int x, int y);

// ShopStock: element i the stock of item i (1-360); element 0 carries the message time in the
// character file. 9999 is unlimited.
struct ShopStock {
  std::array<Number, 361> items{};
  Number& At(int item);
  Number At(int item) const;
};
// A purchase lowers the stock only while it is below 9000; a sale raises it only below 8000,
// so stocks of 9000 and more never run out.
void TakeFromStock(ShopStock& stock, int item);
void ReturnToStock(ShopStock& stock, int item);

}  // namespace tavro
