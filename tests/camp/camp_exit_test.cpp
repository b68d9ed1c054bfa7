// Leaving the camp for good: the question, quitting without a file, the suspend's save, the
// disband's records, and NO that changes nothing. A test scenario is loaded from its files.
#include <gtest/gtest.h>

#include <filesystem>

#include "../scenario/load_fixture.hpp"
#include "camp/camp.hpp"
#include "data_files/character_file.hpp"
#include "scenario/floor_cells.hpp"

namespace tavro::testing {
namespace {

// Slot 1 loaded for play (the key "x" ends the load's wait); its three members camp on floor
// 3 at x 5, y 12 facing south, the first of them at level 7.
struct LoadedCamp {
  explicit LoadedCamp(const std::string& script) : run("x" + script) {
    WriteScenario(run, "1", 5);
    EXPECT_EQ(LoadForPlay(run, "1"), Place::kEnterTown);
    auto& t = run.state().tables;
    t.party.Set(party_field::kFloorFacing, FloorFacing(3, kSouth));
    t.party.Set(party_field::kSquare, SquareCode(5, 12));
    run.state().labyrinth.current_floor = 3;
    t.characters.Set(0, character_field::kLevel, 7);
    t.characters.Set(1, character_field::kProtection, 2);
  }
  CampExit Camp() { return RunCamp(*run.game); }
  std::string SaveBytes() { return run.temp.Read("1-C2.DAT"); }
  // The roster and the party as the character file holds them, read by a fresh load.
  GameState Reloaded() {
    HeadlessGame again("x");
    std::filesystem::copy(run.folder, again.folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(LoadForPlay(again, "1"), Place::kEnterTown);
    return again.state();
  }
  HeadlessGame run;
};

TEST(CampExit, QuitWithoutSavingWritesNothingByKeyOrClick) {
  for (const std::string answer : {"y", "{Click 288 428}"}) {
    LoadedCamp c("#" + answer);
    CHWRT(*c.run.game);
    const std::string before = c.SaveBytes();
    EXPECT_EQ(c.Camp(), CampExit::kEndAtOnce);
    EXPECT_EQ(c.SaveBytes(), before);
    EXPECT_EQ(c.run.screen().GridRow(20), At(25, "ＳＡＶＥしなくていいですか ?"));
    // A click takes both boxes away; a key leaves them.
    const bool by_click = answer != "y";
    EXPECT_EQ(c.run.screen().DrawingColourAt(221, 401), by_click ? 0 : 1);
    EXPECT_EQ(c.run.headless.media().Log().back(), "CLOSE MIDI1");
  }
}

TEST(CampExit, SaveAndSuspendWritesThePartyWhereItStands) {
  LoadedCamp c("6{Click 220 400}");
  EXPECT_EQ(c.Camp(), CampExit::kEndProgram);
  EXPECT_EQ(c.run.screen().GridRow(20), At(25, "本当に中断してよろしいですか ?"));
  const GameState saved = c.Reloaded();
  EXPECT_EQ(saved.tables.party.Get(party_field::kSize), 3);
  EXPECT_EQ(saved.tables.party.Get(party_field::kFloorFacing), 302);
  EXPECT_EQ(saved.tables.party.Get(party_field::kSquare), 512);
  EXPECT_EQ(saved.tables.characters.Cell(0, 2), 3007);
  EXPECT_EQ(saved.tables.characters.Cell(0, 3), 20512);
  EXPECT_EQ(saved.tables.characters.Cell(1, 8), 2);
}

TEST(CampExit, DisbandLeavesTheMembersOnTheirSquareAndSaves) {
  LoadedCamp c("3Y");
  for (int row = 0; row < 8; ++row) c.run.state().battle_members.At(row, battle_field::kStepHitPoints) = 4;
  c.run.state().battle_members.At(0, battle_field::kBattleArmourChange) = 6;
  EXPECT_EQ(c.Camp(), CampExit::kTown);
  // The disband word is written over "中断".
  EXPECT_EQ(c.run.screen().GridRow(20), At(25, "本当に解散してよろしいですか ?"));
  const auto& t = c.run.state().tables;
  EXPECT_EQ(t.party.Get(party_field::kSize), 0);
  EXPECT_EQ(t.party.Get(party_field::kFloorFacing), 0);
  EXPECT_EQ(c.run.state().battle_members.At(7, battle_field::kStepHitPoints), 0);
  EXPECT_EQ(c.run.state().battle_members.At(0, battle_field::kBattleArmourChange), 6);  // stays with the place
  const GameState saved = c.Reloaded();
  EXPECT_EQ(saved.tables.party.Get(party_field::kSize), 0);
  for (int record = 0; record < 3; ++record) {
    EXPECT_EQ(saved.tables.characters.Get(record, character_field::kFloor), 3) << record;
    EXPECT_EQ(saved.tables.characters.Cell(record, 3), 20512) << record;
  }
  EXPECT_EQ(saved.tables.characters.Cell(0, 2), 3007);
  EXPECT_EQ(saved.tables.characters.Cell(1, 8), 0);
}

TEST(CampExit, NoReturnsToTheCampWithNothingChanged) {
  // Each NO (by key, by click) draws the camp again with its music; clicks between the boxes
  // or beside them do nothing. The script ends in the camp.
  LoadedCamp c("3n" "6{Click 300 410}{Click 219 410}{Click 376 428}" "#-");
  const ScenarioTables before = c.run.state().tables;
  EXPECT_THROW(c.Camp(), platform::HeadlessScriptEnd);
  const auto& after = c.run.state().tables;
  EXPECT_EQ(after.characters.rows, before.characters.rows);
  EXPECT_EQ(after.party.Cell(0), before.party.Cell(0));
  EXPECT_EQ(after.party.Cell(9), before.party.Cell(9));
  int opens = 0;
  for (const auto& line : c.run.headless.media().Log()) opens += line.rfind("OPEN ", 0) == 0;
  EXPECT_EQ(opens, 4);
}

}  // namespace
}  // namespace tavro::testing
