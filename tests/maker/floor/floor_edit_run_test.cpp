// A floor edited through the whole program: a scenario made by hand, floor 2 chosen from the
// main menu, squares set in both feature slots, rooms marked, restrictions changed, the floor
// saved, then save and end; the floor file is read back by the maker and by the play load.
#include <gtest/gtest.h>

#include <memory>

#include "../../scenario/load_fixture.hpp"
#include "../maker_fixture.hpp"
#include "places/floor_change.hpp"
#include "places/maker_floor_file.hpp"
#include "program.hpp"

namespace tavro {
namespace {

constexpr int kFloor = 2;

// The edits of the script below, square by square: layers 0 and 4 (the feature codes of the
// two slots) and layer 3 (the room state).
struct EditedSquare {
  int x, y;
  Number slot_one, slot_two, room;
};
constexpr EditedSquare kEdited[] = {
    {0, 0, feature::kRandomEncounter, 0, 0},
    {1, 0, feature::kSpinner, feature::kSwamp, 0},
    {2, 0, 123 * 100 + feature::kItem, 0, 0},
    {1, 1, 0, feature::kRock, room::kGuarded},
    {2, 1, 0, 0, room::kGuarded},
};

const EditedSquare* EditedAt(int x, int y) {
  for (const EditedSquare& s : kEdited) {
    if (s.x == x && s.y == y) return &s;
  }
  return nullptr;
}

// Every cell of a floor against the edits: on the edited floor the edited layers as above,
// every other layer 0; the other floors of a scenario made by hand are empty.
void ExpectFloor(const MapCells& cells, int floor) {
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      const EditedSquare* edited = floor == kFloor ? EditedAt(x, y) : nullptr;
      for (int layer = 0; layer < kLayerCount; ++layer) {
        Number expected = 0;
        if (edited && layer == 0) expected = edited->slot_one;
        if (edited && layer == 4) expected = edited->slot_two;
        if (edited && layer == 3) expected = edited->room;
        EXPECT_EQ(cells.Cell(x, y, layer), expected) << "floor " << floor << " cell " << x << "," << y << " layer " << layer;
      }
    }
  }
}

TEST(FloorEditRun, AnEditedFloorIsSavedAndReadBackByTheMakerAndByPlay) {
  test::MakerRun run(
      "251" "3" "{Line 00001234}"  // create in slot 5 by hand, 3 floors, PIN 1234
      "2" "2"                      // MAP, floor 2
      "2"                          // the feature editor, cursor at (0, 0)
      "X" "6" "T"                  // random encounter at (0, 0), spinner at (1, 0)
      "6" "I" "{Click 500 400}"    // an item square at (2, 0): the picker's second page,
      "{Click 60 41}" "Y"          // its third item (123), free
      "4" "{Click 358 300}"        // back to (1, 0), the second slot
      "N" "8" "R"                  // swamp at (1, 0), rock at (1, 1)
      "O" "3"                      // the room editor
      "R" "6" "R"                  // rooms at (1, 1) and (2, 1)
      "Q"                          // end of the floor
      "3" "5" "4" "1"              // no magic, no teleport arrival, position only
      "{Shot restrictions}"
      "1"                          // save the floor
      "2"                          // back to the main menu
      "7" "1"                      // save and end, to the first menu
      "{Shot first_menu}");
  EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);
  EXPECT_EQ(run.Count("どのアイテムが得られますか ?"), 2);  // asked again over the new page
  EXPECT_TRUE(run.ShotHas("restrictions", testing::At(29, "地下 2 階")));
  EXPECT_TRUE(run.Wrote(52, 3, "Ｙｅｓ"));
  EXPECT_TRUE(run.Wrote(52, 5, "座標のみ可"));
  EXPECT_TRUE(run.Wrote(52, 7, "Ｙｅｓ"));
  ASSERT_TRUE(run.Exists("5-2F2.DAT"));
  EXPECT_EQ(run.Lines("5-2F2.DAT").size(), 3487u);

  // A fresh program in the same folder loads the slot for play (a key for the title banner);
  // FLREAD puts each floor on the working floor as a descent onto it does.
  platform::HeadlessPlatform again(platform::HeadlessPlatform::Options{run.folder, run.folder / "shots", "x", 0});
  auto game = std::make_unique<Game>(again.platform());
  Game& player = *game;
  InstallLeftClickHandler(player);
  ASSERT_EQ(testing::LoadForPlay(player, "5"), Place::kEnterTown);
  player.control(ca::kCurrentCharacter) = ca::kNoCurrentCharacter;  // silent floor loads
  for (int floor = 1; floor <= 3; ++floor) {
    SCOPED_TRACE(floor);
    player.state.tables.party.Set(party_field::kFloorFacing, FloorFacing(floor, kNorth));
    FLREAD(player);
    ExpectFloor(player.state.tables.map_cells, floor);
    const FloorSettings rules = floor == kFloor ? FloorSettings{1, 1, 1, 0} : FloorSettings{};
    EXPECT_EQ(player.state.tables.floor_settings, rules);
  }
  EXPECT_EQ(player.state.tables.floor_access_rules.Cell(kFloor - 1, 0), 1);
  EXPECT_EQ(player.state.tables.floor_access_rules.Cell(kFloor - 1, 1), 0);

  // The maker reads the floor back as it does when the floor is chosen again; the file
  // belongs to the scenario whose identity the load has just read.
  player.state.tables.map_cells = {};
  player.state.tables.floor_settings = {};
  player.state.maker.edit_floor = kFloor;
  ASSERT_TRUE(ReadFloorFile(player));
  ExpectFloor(player.state.tables.map_cells, kFloor);
  EXPECT_EQ(player.state.tables.floor_settings, (FloorSettings{1, 1, 1, 0}));
}

}  // namespace
}  // namespace tavro
