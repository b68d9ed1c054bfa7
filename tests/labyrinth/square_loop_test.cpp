// Whole walks through the square loop: keys and clicks from the command input, the arrival
// of each square, and the position line, doors, walls, transfers and battles on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "labyrinth_test.hpp"

namespace tavro::test {
namespace {

constexpr int kCoordinatesOnly = 5;  // the map setting that shows the position line

class WalkTest : public LabyrinthTest {
 protected:
  Game& StartWalk(const std::string& script) {
    Game& game = Start(script);
    tables().initial_shop_stock.Cell(0) = kCoordinatesOnly;
    return game;
  }
  // Runs the square loop from the arrival on the party's square until the script is used
  // up at a wait; returns the place the loop left for, if it left.
  std::optional<Place> Walk() {
    try {
      return RunSquareLoop(game(), LabyrinthNext::kProcessSquareArrival);
    } catch (const platform::HeadlessScriptEnd&) {
      return std::nullopt;
    }
  }
  std::string PositionLine() { return TextAt(61, 0, " 1階 北 5 東 5 北向"); }
};

TEST_F(WalkTest, StepsAndTurnsShowThePartysPlaceOnThePositionLine) {
  StartWalk("{Wait 1}8{Wait 1}8{Wait 1}6{Wait 1}8");
  EXPECT_EQ(Walk(), std::nullopt);
  EXPECT_EQ(Position(), (Square{6, 7}));
  EXPECT_EQ(Facing(), 1);
  EXPECT_EQ(PositionLine(), " 1階 北 7 東 6 東向");
  EXPECT_TRUE(Visited(tables().visited, 1, 5, 6));
}

TEST_F(WalkTest, ClicksWalkAsTheirKeysDo) {
  StartWalk("{Wait 1}{Click 320 50}{Wait 1}{Click 600 200}{Wait 1}{Click 320 215}");
  EXPECT_EQ(Walk(), std::nullopt);
  EXPECT_EQ(PositionLine(), " 1階 北 6 東 6 東向");
}

TEST_F(WalkTest, ADoorStopsTheForwardKeyAndOpensToTheDoorKey) {
  StartWalk("{Wait 1}8{Wait 1}{Shot bump}x{Wait 1}9");
  control(ca::kMessageWait) = 10000;
  SetSouthWall(tables().map_cells, 5, 6, 2);
  EXPECT_EQ(Walk(), std::nullopt);
  EXPECT_EQ(Cut(ShotRows("bump").at(12), 34, 13), "通れません ！");
  EXPECT_EQ(Position(), (Square{5, 6}));
  EXPECT_EQ(PositionLine(), " 1階 北 6 東 5 北向");
}

TEST_F(WalkTest, AStraightOnWalkGoesUntilTheWallWithoutAWord) {
  StartWalk("{Wait 1}7");
  control(ca::kMessageWait) = 10000;  // a wall message would wait on the empty script
  SetSouthWall(tables().map_cells, 5, 10, 1);
  EXPECT_EQ(Walk(), std::nullopt);
  EXPECT_EQ(Position(), (Square{5, 9}));
  EXPECT_EQ(lab().walk_on_state, 0);
  EXPECT_EQ(TextAt(34, 12, "通れません ！"), "             ");
}

TEST_F(WalkTest, AStraightOnWalkStopsAfterASquareWithAnEvent) {
  StartWalk("{Wait 1}G");
  PlaceFeature(tables().map_cells, 5, 8, 0, feature::kWarp, {1, 12, 3, 0});
  EXPECT_EQ(Walk(), std::nullopt);
  EXPECT_EQ(Position(), (Square{12, 3}));
  EXPECT_EQ(tables().party.Get(party_field::kPreviousSquare), SquareCode(5, 8));
}

TEST_F(WalkTest, AChuteTakesTheWalkingPartyToTheFloorBelow) {
  StartWalk("{Wait 1}8");
  MapCells below{};
  run_->StoreFloor(2, below);
  PlaceFeature(tables().map_cells, 5, 6, 0, feature::kChute, {2, 7, 8, 0});
  EXPECT_EQ(Walk(), std::nullopt);
  EXPECT_EQ(Floor(), 2);
  EXPECT_EQ(Position(), (Square{7, 8}));
  EXPECT_EQ(TextAt(61, 0, " 2階 北 8 東 7 北向"), " 2階 北 8 東 7 北向");
  EXPECT_EQ(control(ca::kArrivalSkip), 1);
}

TEST_F(WalkTest, TwoPartySizeWarpsPointingAtEachOtherMoveThePartyOnce) {
  StartWalk("{Wait 1}8");
  AddMember(2, 1);
  PlaceFeature(tables().map_cells, 5, 6, 0, feature::kWarpIfTwoOrMore, {1, 9, 9, 0});
  PlaceFeature(tables().map_cells, 9, 9, 0, feature::kWarpIfTwoOrMore, {1, 5, 6, 0});
  PlaceFeature(tables().map_cells, 9, 9, 1, feature::kWarpIfTwoOrMore, {1, 5, 6, 0});
  EXPECT_EQ(Walk(), std::nullopt);
  EXPECT_EQ(Position(), (Square{9, 9}));
}

TEST_F(WalkTest, AGuardedRoomHandsItsBattleToTheBattleWithKindThree) {
  StartWalk("{Wait 1}8");
  tables().settings.Set(setting::kEncounterRate, 0);
  SetRoomState(tables().map_cells, 5, 6, room::kGuarded);
  EXPECT_EQ(Walk(), std::nullopt);
  EXPECT_EQ(control(ca::kEncounterKind), 3);
  EXPECT_EQ(Position(), (Square{5, 6}));
}

TEST_F(WalkTest, TheStairsDownToAFloorThatBarsAMemberEndInTown) {
  StartWalk("{Wait 1}8{Wait 1}y");
  tables().characters.Set(0, character_field::kAlignment, 3);
  FloorSettings good_only{};
  good_only[floor_setting::kAlignmentRule] = 1;
  run_->StoreFloor(2, MapCells{}, good_only);
  PlaceFeature(tables().map_cells, 5, 6, 0, feature::kDownStairs, {0, 5, 6, 0});
  EXPECT_EQ(Walk(), std::optional<Place>(Place::kEnterTown));
  EXPECT_EQ(tables().party.Get(party_field::kFloorFacing), 0);
}

TEST_F(WalkTest, APartyThatCannotActIsWipedAtTheNextRedraw) {
  // "x" answers the wipe's notice; the wipe saves the characters into the folder.
  StartWalk("{Wait 1}8x");
  std::filesystem::create_directories(ShotFolder());
  tables().characters.Set(0, character_field::kStatus, 101);
  EXPECT_EQ(Walk(), std::optional<Place>(Place::kShowTownMenu));
  EXPECT_EQ(run_->Status(0), status::kDead);
}

}  // namespace
}  // namespace tavro::test
