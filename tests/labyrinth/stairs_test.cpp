// The stairs: the yes/no dialog by key and by click, the floor change and the way to town.
#include "labyrinth/stairs.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "labyrinth_fixture.hpp"

namespace tavro::test {
namespace {

// A party on floor 2 at (5, 5) facing east, on down stairs to (7, 8) of floor 3.
struct StairsGame : LabyrinthGame {
  // The staircase sits in layer 0 of the party's own square, with its target square (7, 8) in the
  // second and third parameters; the floor below keeps a fountain on that square so a test can
  // tell that the stored floor 3 was loaded.
  explicit StairsGame(const std::string& script, int code = feature::kDownStairs, int floor = 2)
      : LabyrinthGame(script, 3) {
    PlaceParty(floor, 5, 5, kEast);
    PlaceFeature(cells(), 5, 5, 0, code, {0, 7, 8, 0});
    MapCells below;
    PlaceFeature(below, 7, 8, 0, feature::kFountain, {0, 0, 0, 0});
    StoreFloor(3, below);
    // Each text write reaches the listener as one line of the form "row column colour text", which
    // is what Wrote and WroteAt search.
    screen().SetTextListener([this](const std::string& line) { written.push_back(line); });
  }
  bool Wrote(const std::string& line) const {
    return std::find(written.begin(), written.end(), line) != written.end();
  }
  // A text written at a row and column, in any colour.
  bool WroteAt(int row, int column, const std::string& text) const {
    // The row and column, each followed by a blank, must start the line; the colour field that
    // follows is skipped whatever its value.
    const std::string start = std::to_string(row) + " " + std::to_string(column) + " ";
    return std::any_of(written.begin(), written.end(), [&](const std::string& line) {
      // The first " text" must begin at the first blank after the colour. For "12 34 3 通れません ！",
      // start is "12 34 ", the blank after the 3 is at index 7, and " 通れません ！" is also found at 7.
      return line.rfind(start, 0) == 0 && line.find(" " + text) == line.find(' ', start.size());
    });
  }
  std::vector<std::string> written;
};

TEST(Stairs, AsksInTheMessageBox) {
  StairsGame g("{Shot dialog}n");
  DescendStairs(*g.game);
  // The question is written in two lines: the first at row 8, column 32 in colour 6, and the
  // second at row 10, column 34 in colour 7.
  EXPECT_TRUE(g.Wrote("8 32 6 下り階段があります"));
  EXPECT_TRUE(g.Wrote("10 34 7 下りますか ?"));
  EXPECT_TRUE(g.ShotHas("dialog", "250 215 1 1 13 ＹＥＳ"));
  EXPECT_TRUE(g.ShotHas("dialog", "350 215 1 1 13 ＮＯ"));
}

// Each script ends in an answer; the ones before it must be ignored.
TEST(Stairs, AnswersByKeyAndByClickOnTheBoxesEdgesIncluded) {
  struct Case {
    const char* script;
    bool yes;
  };
  // The keys y, Y, 5 and + answer yes, and n, N, 0 and - answer no. Clicks on the corners of the
  // yes box (240-308, 210-238) and the no box (332-400, 210-238) count as answers. A click one
  // pixel outside either box, or in the gap between them, is ignored, as are the unknown keys x, q
  // and the blank.
  const Case cases[] = {
      {"y", true},
      {"Y", true},
      {"5", true},
      {"+", true},
      {"n", false},
      {"N", false},
      {"0", false},
      {"-", false},
      {"xq y", true},
      {"{Click 240 210}", true},
      {"{Click 308 238}", true},
      {"{Click 332 210}", false},
      {"{Click 400 238}", false},
      {"{Click 309 220}{Click 331 220}y", true},
      {"{Click 239 220}{Click 401 220}{Click 300 209}{Click 300 239}n", false},
  };
  for (const Case& c : cases) {
    StairsGame g(c.script);
    const LabyrinthNext next = DescendStairs(*g.game);
    EXPECT_EQ(next,
              c.yes ? LabyrinthNext::kProcessSquareArrival : LabyrinthNext::kFinishSquareEvents)
        << c.script;
    EXPECT_EQ(g.lab().current_floor, c.yes ? 3 : 2) << c.script;
    // The answer has to be the script's last item, so an empty script shows that every earlier
    // item was consumed and passed over.
    EXPECT_TRUE(g.headless.input().ScriptUsedUp()) << c.script;
  }
}

TEST(Stairs, GoingDownLandsOnTheNamedSquareFacingAsBefore) {
  StairsGame g("y");
  EXPECT_EQ(DescendStairs(*g.game), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(g.FloorFacingNow(), FloorFacing(3, kEast));
  EXPECT_EQ(g.SquareNow(), SquareCode(7, 8));
  // The square and floor-facing before the move are saved as the previous position.
  EXPECT_EQ(g.tables().party.Get(party_field::kPreviousFloorFacing), FloorFacing(2, kEast));
  EXPECT_EQ(g.tables().party.Get(party_field::kPreviousSquare), SquareCode(5, 5));
  EXPECT_EQ(g.control(ca::kArrivalSkip), 1);
  // The map in cells() is now floor 3's stored map, not floor 2's.
  EXPECT_EQ(FeatureCodeAt(g.cells(), 7, 8, 0), feature::kFountain);
}

TEST(Stairs, TheSecondSlotTakesItsTargetFromItsOwnLayers) {
  // Layer 0 holds plain floor, so the staircase, with its target (2, 3), exists only in layer 1;
  // with slot 1 active the move reads that layer, and the slot is still 1 afterwards.
  StairsGame g("y", feature::kFloor);
  PlaceFeature(g.cells(), 5, 5, 1, feature::kDownStairs, {0, 2, 3, 0});
  g.lab().active_slot = 1;
  DescendStairs(*g.game);
  EXPECT_EQ(g.SquareNow(), SquareCode(2, 3));
  EXPECT_EQ(g.lab().active_slot, 1);
}

TEST(Stairs, UpStairsOfFloorOneLeadToTownAndStopTheMusicEvenWhenOff) {
  StairsGame g("y", feature::kUpStairs, 1);
  g.control(ca::kMusicOff) = 1;
  EXPECT_EQ(ClimbStairs(*g.game), LabyrinthNext::kEnterTown);
  // The music is closed even though music is switched off.
  EXPECT_EQ(g.MediaLog(), std::vector<std::string>{"CLOSE MIDI1"});
  EXPECT_EQ(g.FloorFacingNow(), 0);  // KIKAN has brought the party home

  // Answering no on the same staircase leaves the party on floor 1, still facing east.
  StairsGame stay("n", feature::kUpStairs, 1);
  EXPECT_EQ(ClimbStairs(*stay.game), LabyrinthNext::kFinishSquareEvents);
  EXPECT_EQ(stay.FloorFacingNow(), FloorFacing(1, kEast));
}

TEST(Stairs, UpStairsOfADeeperFloorGoOneFloorUp) {
  StairsGame g("y", feature::kUpStairs, 3);
  EXPECT_EQ(ClimbStairs(*g.game), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(g.FloorFacingNow(), FloorFacing(2, kEast));
}

// A staircase to a floor the scenario lacks or to a square off the grid leaves the party
// where it is, with the wall message.
TEST(Stairs, AMoveToAFloorOrSquareThatDoesNotExistIsRefused) {
  struct Case {
    int code;
    int floor;
    int x;
    int y;
  };
  // The first case descends from floor 3 to a floor 4 that is not there. The other two stay on
  // floor 2 and name x 20 or y 99, which lie off the grid.
  for (const Case c : {Case{feature::kDownStairs, 3, 7, 8}, Case{feature::kDownStairs, 2, 20, 8},
                       Case{feature::kDownStairs, 2, 7, 99}}) {
    StairsGame g("y", c.code, c.floor);
    // This replaces the constructor's target (7, 8) with the case's own square.
    PlaceFeature(g.cells(), 5, 5, 0, c.code, {0, c.x, c.y, 0});
    EXPECT_EQ(DescendStairs(*g.game), LabyrinthNext::kFinishSquareEvents);
    EXPECT_EQ(g.FloorFacingNow(), FloorFacing(c.floor, kEast));
    EXPECT_EQ(g.SquareNow(), SquareCode(5, 5));
    // The refusal is checked at row 12, column 34, whatever its colour.
    EXPECT_TRUE(g.WroteAt(12, 34, "通れません ！")) << c.floor << " " << c.x << " " << c.y;
  }
}

}  // namespace
}  // namespace tavro::test
