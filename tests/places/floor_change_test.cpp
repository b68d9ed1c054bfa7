// FLREAD: the working floor rebuilt from the dungeon store, the effects a floor change ends,
// its notice, and the missing-floor dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../scenario/load_fixture.hpp"
#include "places/floor_change.hpp"

namespace tavro::testing {
namespace {

// Reads the text form of a screenshot that the headless run saved under shots/ as one string. If
// that file is absent, the stream reads nothing and the result is empty.
std::string Shot(HeadlessGame& run, const char* name) {
  std::ifstream in(run.folder / "shots" / (std::string(name) + ".txt"));
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Encodes the floor as floor × 100 + 1, so floor 2 becomes 201, and stores it in the party record.
// FLREAD then rebuilds the working tables from that value.
void GoTo(HeadlessGame& run, int floor) {
  run.state().tables.party.Cell(party_field::kFloorFacing.cell) = static_cast<Number>(floor * 100 + 1);
  FLREAD(*run.game);
}

TEST(FloorChange, RebuildsTheWorkingFloorFromTheStore) {
  HeadlessGame run("x");
  // Three floors. The overlay puts 30 at floor 1 cell (4,4,4), 1205 at floor 2 cell (7,8,3) and a
  // message code at floor 2 message 9.
  auto scenario = WriteScenario(run, "F", 3, "DungeonStore 1 4 4 4 30\nDungeonStore 2 7 8 3 1205\nFloorMessages 2 9 LAST");
  // Renaming puts floor 3's current file under the previous-layout name, so floor 3 loads as an
  // old floor.
  std::filesystem::rename(run.folder / "F-3F2.DAT", run.folder / "F-3F.DAT");
  ASSERT_EQ(LoadForPlay(run, "F"), Place::kEnterTown);
  ScenarioTables& t = run.state().tables;

  GoTo(run, 2);
  const test::TestFloor& floor2 = scenario.floors[1];
  // Whole arrays are compared, so any cell or message left over from the floor before would fail
  // here.
  EXPECT_TRUE(t.map_cells.cells == floor2.cells.cells);
  EXPECT_TRUE(t.floor_messages.codes == floor2.messages.codes);
  EXPECT_EQ(t.floor_settings, floor2.settings);
  // RoomMap is layer 3 as loaded, parameter and all.
  EXPECT_EQ(t.room_map.Cell(7, 8), 1205);
  EXPECT_EQ(t.room_map.Cell(5, 5), 1);

  GoTo(run, 1);
  // Returning to floor 1 must bring back its 30, which shows each change reads afresh from the
  // store.
  EXPECT_EQ(t.map_cells.Cell(4, 4, 4), 30);
  // Floor 3 was read from its previous-layout file (the current file under the old name):
  // no second slot and no messages 5-9, whatever the floor before held.
  GoTo(run, 3);
  EXPECT_EQ(t.map_cells.Cell(4, 4, 4), 0);
  EXPECT_EQ(t.floor_messages.At(9, 1), 0);
  EXPECT_EQ(t.map_cells.Cell(0, 0, 0), scenario.floors[2].cells.Cell(0, 0, 0));
  // The notice is erased again.
  EXPECT_EQ(run.screen().GridRow(11), "");
}

// Each case sets both values and then changes to the floor the party is already on. The expected
// pairs record which effects end. With 2002 and mode 2, or 1001 and mode 1, both values become 0.
// With 2005 and mode 3, or 3 and mode 99, both stay.
TEST(FloorChange, EndsTheEffectsThatLastUntilTheFloorChanges) {
  HeadlessGame run("x");
  WriteScenario(run, "F", 1);
  ASSERT_EQ(LoadForPlay(run, "F"), Place::kEnterTown);
  const struct {
    Number identification, map_mode;
    Number identification_after, map_mode_after;
  } cases[] = {{2002, 2, 0, 0}, {2005, 3, 2005, 3}, {1001, 1, 0, 0}, {3, 99, 3, 99}};
  for (const auto& c : cases) {
    run.state().tables.party.Cell(party_field::kIdentification.cell) = c.identification;
    run.state().control[ca::kMapMode] = c.map_mode;
    GoTo(run, 1);
    EXPECT_EQ(run.state().tables.party.Cell(party_field::kIdentification.cell), c.identification_after);
    EXPECT_EQ(run.state().control[ca::kMapMode], c.map_mode_after);
  }
}

// Rows 18 and 20 are first filled with 79 letters, so the blanked spans are visible. In teleport
// layout, row 18 loses columns 20 to 69 (50 columns) and row 20 loses columns 27 to 36 (10
// columns). Letters on either side stay.
TEST(FloorChange, TeleportLayoutBlanksItsRows) {
  HeadlessGame run("x");
  WriteScenario(run, "F", 1);
  ASSERT_EQ(LoadForPlay(run, "F"), Place::kEnterTown);
  auto& screen = run.screen();
  screen.Locate(0, 18);
  screen.Print(std::string(79, 'a'));
  screen.Locate(0, 20);
  screen.Print(std::string(79, 'b'));
  run.state().control[ca::kFloorMessageLayout] = 1;
  run.state().control[ca::kCurrentCharacter] = 0;
  GoTo(run, 1);
  EXPECT_EQ(screen.GridRow(18), std::string(20, 'a') + std::string(50, ' ') + std::string(9, 'a'));
  EXPECT_EQ(screen.GridRow(20), std::string(27, 'b') + std::string(10, ' ') + std::string(42, 'b'));
}

// The missing-floor dialog: a click between the boxes does nothing; "+" saves at the
// square before the move and ends; "-" ends without saving. Silent calls get it too.
TEST(FloorChange, MissingFloorOffersTheSaveAndEnds) {
  const struct {
    const char* keys;
    Number current_character;
    bool saved;
  } cases[] = {{"{Click 300 350}{Shot dialog}+", 0, true},
               {"{Shot dialog}-", 0, false},
               {"{Click 250 355}", 1000, true},
               {"{Click 350 355}", 1000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // The leading "x" in the script is used up by the load, before the dialog reads its keys.
    HeadlessGame run(std::string("x") + c.keys);
    // These values are loaded into the party record. A later reload must find them in the save.
    WriteScenario(run, "F", 2, "PartyState 14 101\nPartyState 15 506");
    // Removing floor 2's file makes the move to floor 2 hit the missing-floor dialog.
    std::filesystem::remove(run.folder / "F-2F2.DAT");
    ASSERT_EQ(LoadForPlay(run, "F"), Place::kEnterTown);
    // This snapshot lets the test decide by a change of bytes whether the dialog saved.
    const std::string saved_before = run.temp.Read("F-C2.DAT");
    run.state().control[ca::kCurrentCharacter] = c.current_character;
    // Square 303 exists only in memory. The reload below must not find it.
    run.state().tables.party.Cell(party_field::kSquare.cell) = 303;
    try {
      // Both answers end the program, so returning from GoTo counts as a failure. The exit code
      // must be 0.
      GoTo(run, 2);
      FAIL() << "FLREAD entered a missing floor";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.code, 0);
    }
    EXPECT_EQ(run.temp.Read("F-C2.DAT") != saved_before, c.saved);
    if (c.saved) {
      // A fresh run over a copy of the folder reads back the saved record. It must hold 101 and
      // 506, not 201 from GoTo and not 303.
      HeadlessGame again("x");
      std::filesystem::copy(run.folder, again.folder, std::filesystem::copy_options::recursive |
                                                          std::filesystem::copy_options::overwrite_existing);
      LoadForPlay(again, "F");
      EXPECT_EQ(again.state().tables.party.Cell(party_field::kFloorFacing.cell), 101);
      EXPECT_EQ(again.state().tables.party.Cell(party_field::kSquare.cell), 506);
    }
    // Only cases whose script took the "dialog" shot check the texts and the two boxes.
    if (std::string(c.keys).find("dialog") != std::string::npos) {
      const std::string shot = Shot(run, "dialog");
      EXPECT_NE(shot.find(At(19, "移動先のマップデータファイルがありません")), std::string::npos);
      EXPECT_NE(shot.find(At(23, "プログラムを終了します")), std::string::npos);
      EXPECT_NE(shot.find(At(17, "ここまでのユーザーデータをＳＡＶＥしますか ?")), std::string::npos);
      EXPECT_NE(shot.find("230 345 1 1 13 ＹＥＳ"), std::string::npos);
      EXPECT_NE(shot.find("326 345 1 1 13 ＮＯ"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace tavro::testing
