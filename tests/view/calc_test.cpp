// The view-slot classifiers: which stored edge each slot reads, the wall classes of one-way
// codes from both sides, and darkness under the two lights.
#include <gtest/gtest.h>

#include "view/view_tables.hpp"
#include "view/views.hpp"
#include "view_fixture.hpp"

namespace tavro::view {
namespace {

class CalcTest : public ViewTest {
 protected:
  // Classifies one slot from the party; returns its wall class.
  int Classify(int slot) {
    game().control(ca::kViewSlot) = static_cast<Number>(slot);
    CALC(game());
    return ToInteger(ViewSlotsOf(state()).at(static_cast<std::size_t>(slot)));
  }
  int BehindCode(int slot) { return ToInteger(ViewSlotsOf(state()).at(static_cast<std::size_t>(slot + 20))); }
};

struct EdgeCase {
  const char* what;
  int x, y, facing, slot;
  int cell_x, cell_y;
  bool south_edge;  // else the west edge
  int wall_code;
  int wall_class;
};

// Each case stores one code on one edge of an otherwise open floor and looks at one slot.
const EdgeCase kEdgeCases[] = {
    {"east from column 19 wraps to column 0", 19, 5, 1, 0, 0, 5, false, 1, 3},
    {"depth 3 east from column 19", 19, 5, 1, 15, 3, 5, false, 2, 0},
    {"south from row 0 reads the party's own south edge", 7, 0, 2, 0, 7, 0, true, 3, 1},
    {"one-way door eastwards seen facing east", 6, 4, 1, 0, 7, 4, false, 4, 0},
    {"the same door seen facing west from beyond", 7, 4, 3, 0, 7, 4, false, 4, 3},
    {"westwards door on the left side facing north", 7, 4, 0, 3, 7, 4, false, 5, 0},
    {"eastwards door on the left side facing north", 7, 4, 0, 3, 7, 4, false, 4, 3},
    {"westwards door on the right side from the west", 6, 4, 0, 4, 7, 4, false, 5, 3},
    {"eastwards door on the right side from the west", 6, 4, 0, 4, 7, 4, false, 4, 0},
    {"northwards transparent wall seen facing north", 3, 8, 0, 0, 3, 9, true, 10, 2},
    {"northwards transparent wall seen facing south", 3, 9, 2, 0, 3, 9, true, 10, 3},
    {"southwards secret door seen facing south", 3, 9, 2, 0, 3, 9, true, 15, 1},
    {"an east code in a south edge is a wall", 3, 8, 0, 0, 3, 9, true, 4, 3},
    {"a parameter above the code: 302 is a door", 3, 8, 0, 0, 3, 9, true, 302, 0},
    {"transparent wall passable both ways", 3, 9, 2, 0, 3, 9, true, 16, 2},
    {"17 is a wall", 3, 8, 0, 0, 3, 9, true, 17, 3},
    {"right front edge facing west reads (x - d, y + 1)", 10, 10, 3, 7, 9, 11, false, 2, 0},
    {"left side edge facing east reads the south edge of (x + d, y + 1)", 10, 10, 1, 13, 12, 11,
     true, 3, 1},
    {"right side edge facing south reads the west edge of (x, y - d)", 10, 10, 2, 19, 10, 7,
     false, 9, 2},
};

TEST_F(CalcTest, SlotsReadTheirStoredEdgeWithItsLookDirection) {
  for (const EdgeCase& c : kEdgeCases) {
    tables().map_cells = MapCells{};
    // A parameter of the square's feature sits above the code in the same layer.
    const int parameter = c.wall_code / 100;
    if (c.south_edge) {
      SetSouth(c.cell_x, c.cell_y, c.wall_code % 100);
      SetFeatureParameter(tables().map_cells, c.cell_x, c.cell_y, 0, 3, parameter);
    } else {
      SetWest(c.cell_x, c.cell_y, c.wall_code % 100);
      SetFeatureParameter(tables().map_cells, c.cell_x, c.cell_y, 0, 2, parameter);
    }
    PlaceParty(c.x, c.y, c.facing);
    EXPECT_EQ(Classify(c.slot), c.wall_class) << c.what;
  }
}

TEST_F(CalcTest, TheSquareBehindAnEdgeIsDarkUnlessALightReachesIt) {
  struct Case {
    const char* what;
    int light, second_light, map_mode, slot;
    int code;
  };
  // The dark square (5, 9) lies behind slot 0 from (5, 8) and behind slot 5 from (5, 7),
  // facing north.
  const Case cases[] = {
      {"no light", 0, 0, 0, 0, 6},
      {"kind 2 range 1 lights depth 0", 21, 0, 0, 0, 30},
      {"kind 2 range 1 does not reach depth 1", 21, 0, 0, 5, 6},
      {"kind 3 never lights darkness", 34, 0, 0, 0, 6},
      {"kind 4 lights as kind 2", 41, 0, 0, 0, 30},
      {"second light kind 2 range 2 reaches depth 1", 0, 22500, 0, 5, 30},
      {"second light of kind 3 lights nothing", 0, 32500, 0, 0, 6},
      {"second light kind 4 lights", 0, 42500, 0, 5, 30},
      {"second light of range 0 lights nothing", 0, 20500, 0, 0, 6},
      {"stored darkness ignores the lights", 24, 22500, 99, 0, 6},
  };
  SetFeature(5, 9, 0, 6);
  for (const Case& c : cases) {
    PlaceParty(5, c.slot == 0 ? 8 : 7, 0);
    tables().party.Set(party_field::kLight, c.light);
    tables().party.Set(party_field::kTimedLight, c.second_light);
    game().control(ca::kMapMode) = static_cast<Number>(c.map_mode);
    Classify(c.slot);
    EXPECT_EQ(BehindCode(c.slot), c.code) << c.what;
  }
}

TEST_F(CalcTest, SecondSlotDarknessCountsAndOtherwiseTheFirstSlotsCodeIsStored) {
  SetFeature(5, 9, 1, 6);
  SetFeature(5, 9, 0, 13);
  SetFeature(6, 9, 0, 8);
  PlaceParty(5, 8, 0);
  Classify(0);
  EXPECT_EQ(BehindCode(0), 6);
  tables().party.Set(party_field::kLight, 21);
  Classify(0);
  EXPECT_EQ(BehindCode(0), 30);
  Classify(2);
  EXPECT_EQ(BehindCode(2), 8);
  EXPECT_EQ(ToInteger(game().control(ca::kViewSlot)), 2);
}

TEST_F(CalcTest, Calc3ClassifiesOneCompassDirectionFromTheParty) {
  SetWest(0, 6, 4);   // east of the party at column 19: a door passable eastwards
  SetSouth(19, 6, 3);  // the party's own south edge: a secret door
  SetSouth(19, 7, 1);  // north of the party: a wall
  PlaceParty(19, 6, 0);
  const int expected[] = {3, 0, 1, 2};
  for (int direction = 1; direction <= 4; ++direction) {
    game().control(ca::kViewSlot) = static_cast<Number>(direction);
    CALC3(game());
    EXPECT_EQ(ToInteger(game().control(ca::kViewSlot)), expected[direction - 1])
        << "direction " << direction;
  }
  EXPECT_EQ(ViewSlotsOf(state()), ViewSlots{});
}

TEST_F(CalcTest, Calc2ClassifiesFromTheEditorCursorAndKeepsTheSquareCode) {
  SetSouth(4, 6, 2);  // facing east from (3, 5), slot 8 reads layer 2 of (4, 6)
  ViewSlotsOf(state())[28] = 17;
  state().editor[ep::kCursorX] = 3;
  state().editor[ep::kCursorY] = 5;
  state().editor[ep::kCursorFacing] = 1;
  state().editor[ep::kViewSlot] = 8;
  CALC2(game());
  EXPECT_EQ(ViewSlotsOf(state())[8], 0);
  EXPECT_EQ(ViewSlotsOf(state())[28], 17);
}

}  // namespace
}  // namespace tavro::view
