// The party's members and position codes, the visited map and the shop stock.
#include "scenario/party.hpp"

namespace tavro {

int PartySize(const PartyState& party) {
  // Element 0 holds the member count. CheckedIndex refuses any value outside 0-8 rather than
  // clamping it, so a bad file stops here and not in the loops that use the count.
  return CheckedIndex(party.Get(party_field::kSize), 0, kMostMembers, "party size");
}

int MemberRecord(const PartyState& party, int position) {
  CheckedIndex(position, 1, kMostMembers, "party position");
  // Each position's element stores record + 1, so a stored 5 gives record 4. A stored 0 is an
  // empty position and fails the 1-20 check. The position is checked only against 1-8, not against
  // the current party size.
  return CheckedIndex(party.Get(MakeField<PartyTag>(position, 0, kWhole)), 1, 20,
                      "party member number") - 1;
}

// Scans positions 1 to the party size in order, so with a duplicated record the front-most
// position wins. Every position in range goes through MemberRecord's checks.
int PartyPositionOf(const PartyState& party, int record) {
  const int size = PartySize(party);
  for (int position = 1; position <= size; ++position) {
    if (MemberRecord(party, position) == record) return position;
  }
  return 0;
}

void SetMemberRecord(PartyState& party, int position, int record) {
  CheckedIndex(position, 1, kMostMembers, "party position");
  CheckedIndex(record, -1, 19, "character record");
  // Writes the same element that MemberRecord reads. A record of -1 stores 0, the empty value.
  party.Cell(position) = static_cast<Number>(record + 1);
}

// Both codes keep the low value in the last two decimal digits. Floor-facing 1203 is floor 12
// facing 3, and square 1507 is x 15, y 7.
int FloorOf(int floor_facing) { return floor_facing / 100; }
int FacingOf(int floor_facing) { return floor_facing % 100; }
int FloorFacing(int floor, int facing) { return floor * 100 + facing; }
int SquareX(int square_code) { return square_code / 100; }
int SquareY(int square_code) { return square_code % 100; }
int SquareCode(int x, int y) { return x * 100 + y; }

int PartyFacing(const PartyState& party) {
  return CheckedIndex(FacingOf(party.Get(party_field::kFloorFacing)), 0, 3, "facing");
}

// Code 3045 splits into caster 3 and value 45.
int EffectCaster(int effect_code) { return effect_code / 1000; }
int EffectValue(int effect_code) { return effect_code % 1000; }
// The codes are whole fields: a value of a hand-edited file can carry one past a whole
// number's range, which is the number error, never a wrapped code.
int EffectCode(int caster, int value) { return ToInteger(1000.0 * caster + value); }

// The value's tens digit is the kind and its units digit the reach, so element 2031 gives value
// 31: kind 3, reach 1, steps 0.
Light UnlimitedLight(int element_11) {
  const int value = EffectValue(element_11);
  return {value / 10 % 10, value % 10, 0};
}

int UnlimitedLightCode(int caster, int kind, int reach) {
  // The sum is formed in double so that an out-of-range result reaches ToInteger's number error
  // instead of wrapping. Caster 2, kind 3, reach 1 gives 2031.
  return ToInteger(1000.0 * caster + 10.0 * kind + reach);
}

Light TimedLight(int element_18) {
  // Element 31005 gives kind 3, reach 1 and 5 steps.
  return {element_18 / 10000, element_18 / 1000 % 10, element_18 % 1000};
}

int TimedLightCode(int kind, int reach, int steps) {
  return ToInteger(10000.0 * kind + 1000.0 * reach + steps);
}

Number& VisitedMap::Cell(int x, int y, int layer) {
  // Every index is checked before use. Six layers of five floor digits cover floors 1-30.
  return cells[static_cast<std::size_t>(CheckedIndex(x, 0, kGridSize - 1, "x"))]
              [static_cast<std::size_t>(CheckedIndex(y, 0, kGridSize - 1, "y"))]
              [static_cast<std::size_t>(CheckedIndex(layer, 0, 5, "VisitedMap layer"))];
}

Number VisitedMap::Cell(int x, int y, int layer) const {
  // Reuses the mutable overload only to read, so both share one set of bounds checks.
  return const_cast<VisitedMap*>(this)->Cell(x, y, layer);
}

namespace {

PackedField VisitDigit(int floor) {
  CheckedIndex(floor, 1, kFloorCountMax, "floor");
  // Floor 7 becomes digit 1 of layer 1, and floor 5 becomes digit 4 of layer 0.
  return {0, (floor - 1) % 5, 1, kPlain};
}

int VisitLayer(int floor) { return (floor - 1) / 5; }

}  // namespace

bool Visited(const VisitedMap& map, int floor, int x, int y) {
  const PackedField digit = VisitDigit(floor);
  return ReadPacked(map.Cell(x, y, VisitLayer(floor)), digit) != 0;
}

void MarkVisited(VisitedMap& map, int floor, int x, int y) {
  const PackedField digit = VisitDigit(floor);
  Number& cell = map.Cell(x, y, VisitLayer(floor));
  // A layer holds five floors; whatever stands above the fifth digit is not a floor's mark.
  if (digit.digit == 4) cell = static_cast<Number>(Mod(cell, 100000));
  cell = WritePacked(cell, digit, 1);
}

Number& ShopStock::At(int item) {
  // Element 0 is reachable here, but TakeFromStock and ReturnToStock accept only 1-360, so they
  // never touch it.
  return items[static_cast<std::size_t>(CheckedIndex(item, 0, 360, "ShopStock item"))];
}

Number ShopStock::At(int item) const { return const_cast<ShopStock*>(this)->At(item); }

void TakeFromStock(ShopStock& stock, int item) {
  CheckedIndex(item, 1, 360, "item");
  if (stock.At(item) < 9000) stock.At(item) -= 1;
}

void ReturnToStock(ShopStock& stock, int item) {
  CheckedIndex(item, 1, 360, "item");
  // Sales lower the stock from 8000-8999 but purchases never raise it, so such a stock can only
  // fall.
  if (stock.At(item) < 8000) stock.At(item) += 1;
}

}  // namespace tavro
