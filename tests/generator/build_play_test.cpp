// A built scenario played: from the first menu through the builder into the town and down the
// first stairs, and every floor's down stairs onto the next floor's up stairs.
#include <gtest/gtest.h>

#include <string>

#include "../maker/maker_fixture.hpp"
#include "generator/rpgmake.hpp"
#include "labyrinth/stairs.hpp"
#include "places/floor_change.hpp"
#include "program.hpp"

namespace tavro {
namespace {

TEST(BuiltScenario, PlaysFromTheFirstMenuOntoTheUpStairsOfFloorOne) {
  test::MakerRun run(
      "2A"  // a new scenario in slot A
      "2"   // built for a party of six
      "U0"  // 30 floors, difficulty 0
      "1"   // play it
      "x"   // the load's wait
      "7p"  // a new descent; start play at the key help
      "0"   // resume from the camp
      "n");  // stay on floor 1's up stairs
  EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);
  EXPECT_TRUE(run.Wrote(31, 10, "どちらにしますか ?", 7));
  EXPECT_TRUE(run.Wrote(25, 22, "すべて終了しました", 6));
  // The only up stairs of floor 1 are at (0, 0), where a fresh descent arrives.
  EXPECT_EQ(run.Count("登り階段があります"), 1);
  EXPECT_TRUE(run.Wrote(32, 8, "登り階段があります", 6));
  EXPECT_EQ(run.Lines("A-S2.DAT").size(), 26211u);
}

TEST(BuiltScenario, EveryDownStairsLeadOntoTheNextFloorsUpStairs) {
  constexpr int kFloors = 30;
  test::MakerRun run("U9x" + std::string(kFloors - 1, 'y'));
  Game& game = *run.game;
  game.state.scenario_prefix = "C";
  run.control(ca::kMenuChoice) = 8;
  RPGMAKE(game);
  // The play's own load of the files just written, into the town.
  ASSERT_EQ(testing::LoadForPlay(run, "C"), Place::kEnterTown);
  LabyrinthScalars& lab = game.state.labyrinth;
  PartyState& party = run.tables().party;
  for (int floor = 1; floor < kFloors; ++floor) {
    SCOPED_TRACE(floor);
    run.control(ca::kCurrentCharacter) = ca::kNoCurrentCharacter;  // silent floor loads
    party.Set(party_field::kFloorFacing, FloorFacing(floor, kNorth));
    party.Set(party_field::kSquare, SquareCode(0, 0));
    FLREAD(game);
    std::optional<Square> down;
    for (int x = 0; x < kGridSize; ++x) {
      for (int y = 0; y < kGridSize; ++y) {
        if (FeatureCodeAt(run.tables().map_cells, x, y, 0) == feature::kDownStairs) down = Square{x, y};
      }
    }
    ASSERT_TRUE(down);
    party.Set(party_field::kSquare, SquareCode(down->x, down->y));
    lab.current_floor = floor;
    lab.party_x = down->x;
    lab.party_y = down->y;
    lab.active_slot = 0;
    ASSERT_EQ(DescendStairs(game), LabyrinthNext::kProcessSquareArrival);
    EXPECT_EQ(FloorOf(party.Get(party_field::kFloorFacing)), floor + 1);
    EXPECT_EQ(party.Get(party_field::kSquare), SquareCode(down->x, down->y));
    const MapCells& cells = run.tables().map_cells;
    EXPECT_EQ(FeatureCodeAt(cells, down->x, down->y, 0), feature::kUpStairs);
    EXPECT_EQ(FeatureParameter(cells, down->x, down->y, 0, 2), down->x);
    EXPECT_EQ(FeatureParameter(cells, down->x, down->y, 0, 3), down->y);
  }
}

}  // namespace
}  // namespace tavro
