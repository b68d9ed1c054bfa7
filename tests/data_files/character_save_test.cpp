// CHWRT: the options packed into the saved tables and back, the current layout always, and
// the end of the program on a failed save.
#include <gtest/gtest.h>

#include <filesystem>

#include "../scenario/load_fixture.hpp"
#include "data_files/character_file.hpp"
#include "platform/exit_codes.hpp"

namespace tavro::testing {
namespace {

TEST(CharacterSave, PacksTheOptionsAndTheLoadUnpacksThem) {
  HeadlessGame run("x");
  WriteScenario(run, "K", 1, "CharacterRecords 3 9 12345\nCharacterRecords 18 13 1215");
  ASSERT_EQ(LoadForPlay(run, "K"), Place::kEnterTown);
  GameState& s = run.state();
  ScenarioTables& t = s.tables;
  s.control[ca::kMessageWait] = 2000;
  s.control[ca::kMonsterPictures] = 3;
  s.control[ca::kOptionDigit] = 1;
  s.control[ca::kDisplayMode] = 2;
  s.control[ca::kMusicOff] = 1;
  s.control[ca::kMusicKind] = 2;
  t.characters.Cell(5, 45) = 777;  // a field only the current layout carries
  // A slot found in the previous layout still saves the current layout under its name.
  s.control[ca::kFileLayout] = slot::kPreviousLayout;
  CHWRT(*run.game);
  EXPECT_EQ(run.headless.files().ReadLines("K-C2.DAT").size(), 3953u);
  EXPECT_FALSE(std::filesystem::exists(run.folder / "K-C.DAT"));
  // Memory as at the call but for the four documented changes.
  EXPECT_EQ(t.characters.Cell(3, 9), 12000);
  EXPECT_EQ(t.characters.Cell(18, 13), 1215);
  EXPECT_EQ(t.party.Cell(party_field::kFloating.cell), 0);
  EXPECT_EQ(t.shop_stock.At(0), 2000);

  HeadlessGame again("x");
  std::filesystem::copy(run.folder, again.folder, std::filesystem::copy_options::recursive |
                                                      std::filesystem::copy_options::overwrite_existing);
  ASSERT_EQ(LoadForPlay(again, "K"), Place::kEnterTown);
  const ControlArray& c = again.state().control;
  EXPECT_EQ(c[ca::kMessageWait], 2000);
  EXPECT_EQ(c[ca::kMonsterPictures], 3);
  EXPECT_EQ(c[ca::kOptionDigit], 1);
  EXPECT_EQ(c[ca::kDisplayMode], 2);
  EXPECT_EQ(c[ca::kMusicOff], 1);
  EXPECT_EQ(c[ca::kMusicKind], 2);
  EXPECT_EQ(again.state().tables.characters.Cell(18, 13), 1215);
  EXPECT_EQ(again.state().tables.characters.Cell(5, 45), 777);
  EXPECT_EQ(again.state().tables.party.Cell(party_field::kFloating.cell), 0);
}

TEST(CharacterSave, AFailedSaveEndsTheProgram) {
  HeadlessGame run("x");
  WriteScenario(run, "K", 1);
  ASSERT_EQ(LoadForPlay(run, "K"), Place::kEnterTown);
  const std::string saved = run.temp.Read("K-C2.DAT");
  run.state().scenario_prefix = "no such folder/K";
  try {
    CHWRT(*run.game);
    FAIL() << "the save went on";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, kExitSaveFailed);
  }
  EXPECT_EQ(run.temp.Read("K-C2.DAT"), saved);
}

}  // namespace
}  // namespace tavro::testing
