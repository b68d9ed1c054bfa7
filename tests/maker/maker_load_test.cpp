// The maker's load of a scenario for modification: its screen, the character file of a slot
// played since, missing and foreign files, unreadable values, conversions, and a reopening
// after the maker's own save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data_files/character_file.hpp"
#include "data_files/scenario_file.hpp"
#include "data_files/value_line.hpp"
#include "maker/divavev.hpp"
#include "maker_fixture.hpp"
#include "places/maker_floor_file.hpp"
#include "places/maker_save.hpp"
#include "places/slots.hpp"
#include "platform/error.hpp"
#include "test_scenario.hpp"

namespace tavro {
namespace {

// The number of lines of a file's first items.
int ScenarioLines(int items) {
  GameState state;
  ItemWriter writer;
  for (int item = 1; item <= items; ++item) WriteScenarioItem(state, writer, item, 0);
  return static_cast<int>(writer.Lines().size());
}
int CharacterLines(int items) {
  GameState state;
  ItemWriter writer;
  CharacterFileWords words;
  for (int item = 1; item <= items; ++item) WriteCharacterItem(state, writer, item, words);
  return static_cast<int>(writer.Lines().size());
}

struct LoadRun : test::MakerRun {
  explicit LoadRun(const std::string& script = "") : MakerRun(script) {}

  // Writes a scenario through a game of its own; the overlay sets its tables first.
  std::unique_ptr<Game> Write(const std::string& prefix, const std::string& overlay = "") {
    auto writer = std::make_unique<Game>(headless.platform());
    FillBuiltInTables(*writer);
    test::TestScenario scenario = test::BuildTestScenario(*writer, prefix, 1);
    test::ApplyOverlay(*writer, scenario, overlay);
    test::WriteTestScenario(*writer, scenario);
    return writer;
  }
  // Keeps the first lines of a file under another name (or the same).
  void Cut(const std::string& from, const std::string& to, int lines) {
    std::vector<std::string> kept = Lines(from);
    kept.resize(static_cast<std::size_t>(lines));
    game->files().WriteLines(to, kept);
  }
  void ReplaceLine(const std::string& name, int index, const std::string& text) {
    std::vector<std::string> lines = Lines(name);
    lines[static_cast<std::size_t>(index)] = text;
    game->files().WriteLines(name, lines);
  }
  std::map<std::string, std::string> Folder() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.is_regular_file()) files[entry.path().filename().string()] = temp.Read(entry.path().filename().string());
    }
    return files;
  }
  // "既成シナリオを修正する" on a slot: the maker entered with element 32 = 3.
  void Modify(const std::string& prefix, int layout = slot::kCurrentLayout) {
    game->state.scenario_prefix = prefix;
    control(ca::kMenuChoice) = ca::kChoiceModify;
    control(ca::kFileLayout) = static_cast<Number>(layout);
    OpenMaker();
  }
};

TEST(MakerLoad, APlayedSlotOfThePreviousLayoutIsReadWithItsNewerCharacterFile) {
  LoadRun run;
  auto writer = run.Write("P", "CharacterNames 0 OLD\n");
  run.Cut("P-C2.DAT", "P-C.DAT", CharacterLines(7));
  // Play saves "-C2.DAT" whatever the slot's layout.
  writer->state.tables.character_names.At(0) = "NEW";
  SaveCharacterFile(*writer);
  run.Cut("P-S2.DAT", "P-S.DAT", ScenarioLines(29));
  std::filesystem::remove(run.folder / "P-S2.DAT");
  run.Modify("P", slot::kPreviousLayout);
  EXPECT_EQ(run.tables().character_names.At(0), "NEW");
  EXPECT_EQ(run.tables().character_names.At(1), "戦士");
  EXPECT_TRUE(run.Wrote(25, 13, "ただいま ＤＡＴＡ 読み込み中", 7));
  EXPECT_TRUE(run.Wrote(30, 15, "しばらくお待ち下さい", 7));
  EXPECT_FALSE(run.Wrote(29, 15, "  ＤＡＴＡが違います  "));
}

TEST(MakerLoad, WithoutItsCharacterFileTheFirstMenuFollowsAndNothingIsWritten) {
  // Without "-C2.DAT" the previous name is tried; without either the slot is left alone.
  for (const char* missing : {"M-C2.DAT", "M-S2.DAT"}) {
    SCOPED_TRACE(missing);
    LoadRun run;
    run.Write("M");
    std::filesystem::remove(run.folder / missing);
    const auto before = run.Folder();
    run.control(ca::kFloorsCurrent) = 1;
    run.Modify("M");
    EXPECT_TRUE(run.Wrote(30, 15, "ＤＡＴＡがありません"));
    EXPECT_EQ(run.control(ca::kMenuChoice), ca::kMakerBackToFirstMenu);
    EXPECT_EQ(run.control(ca::kFloorsCurrent), 0);
    EXPECT_TRUE(run.Folder() == before);
  }
}

TEST(MakerLoad, ForeignOrUnreadableFilesAreADataMismatch) {
  const struct {
    const char* what;
    std::function<void(LoadRun&)> spoil;
  } cases[] = {
      {"a character file of another scenario",
       [](LoadRun& run) {
         run.Write("N");
         std::filesystem::copy_file(run.folder / "N-C2.DAT", run.folder / "M-C2.DAT",
                                    std::filesystem::copy_options::overwrite_existing);
       }},
      {"a number item that is no number", [](LoadRun& run) { run.ReplaceLine("M-S2.DAT", 1010, "abc"); }},
      {"a value beyond single precision", [](LoadRun& run) { run.ReplaceLine("M-S2.DAT", 1010, " 1E39 "); }},
      {"a character record that is no number", [](LoadRun& run) { run.ReplaceLine("M-C2.DAT", 25, "abc"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoadRun run("{Shot slots}0");
    run.Write("M");
    c.spoil(run);
    const auto before = run.Folder();
    run.Modify("M");
    EXPECT_TRUE(run.Wrote(29, 15, "  ＤＡＴＡが違います  "));
    // The slot screen for a new scenario follows; its "0" returns to the first menu.
    EXPECT_TRUE(run.Wrote(30, 9, "作成するシナリオは ?", 7));
    EXPECT_EQ(run.control(ca::kMenuChoice), ca::kMakerBackToFirstMenu);
    EXPECT_TRUE(run.Folder() == before);
  }
}

// Values whose raised form has seven digits and more, written with all of them: the temple's
// poison cure at base 0 % and fee 7, an old character's age, a shop stock above 2^23 and a
// floor cell whose parameter is 10000. The maker reads them whole from either layout, and so
// does its floor reader.
TEST(MakerLoad, NumbersOfMoreThanSixDigitsComeBackWholeInBothLayouts) {
  for (const int layout : {slot::kCurrentLayout, slot::kPreviousLayout}) {
    SCOPED_TRACE(layout);
    LoadRun run;
    run.Write("L", "SystemSettings 20 1000007\nCharacterRecords 1 6 950001\nShopStock 7 8388609\n"
                   "DungeonStore 1 2 3 0 1000001\n");
    if (layout == slot::kPreviousLayout) {
      run.Cut("L-S2.DAT", "L-S.DAT", ScenarioLines(29));
      std::filesystem::remove(run.folder / "L-S2.DAT");
      run.Cut("L-C2.DAT", "L-C.DAT", CharacterLines(7));
      std::filesystem::remove(run.folder / "L-C2.DAT");
      run.Cut("L-1F2.DAT", "L-1F.DAT", 1747);
      std::filesystem::remove(run.folder / "L-1F2.DAT");
    }
    run.Modify("L", layout);
    EXPECT_FALSE(run.Wrote(29, 15, "  ＤＡＴＡが違います  "));
    EXPECT_EQ(run.tables().settings.Get(setting::kPoisonCureFee), 7);
    EXPECT_EQ(run.tables().settings.Get(setting::kPoisonCureChance), 0);
    EXPECT_EQ(run.tables().characters.Cell(1, 6), 950001);
    EXPECT_EQ(run.tables().shop_stock.At(7), 8388609);
    run.game->state.maker.edit_floor = 1;
    ASSERT_TRUE(ReadFloorFile(*run.game));
    EXPECT_EQ(run.tables().map_cells.Cell(2, 3, 0), 1000001);
  }
}

// A file of 40 MB (a sparse one: the file, then NUL bytes) is far past what either file can
// hold, and refused before it is read as a file that cannot be read: the disk message, and
// after a key the same read again. A read that fails once shows the same, then loads.
TEST(MakerLoad, AFileLargerThanItsKindCanBeIsTakenForAFileThatCannotBeRead) {
  constexpr std::uintmax_t kFortyMegabytes = 40 * 1000 * 1000;
  for (const char* name : {"M-S2.DAT", "M-C2.DAT"}) {
    SCOPED_TRACE(name);
    LoadRun over_cap("x");
    over_cap.Write("M");
    std::filesystem::resize_file(over_cap.folder / name, kFortyMegabytes);
    over_cap.RunUntilScriptEnds([&](Game&) { over_cap.Modify("M"); });
    EXPECT_EQ(over_cap.Count("ＤＩＳＫがセットされてません"), 2);

    LoadRun unreadable("x");
    unreadable.Write("M");
    unreadable.game->files().FailNext(platform::Files::Access::kRead, name, err::kDriveNotReady);
    unreadable.Modify("M");
    EXPECT_EQ(unreadable.Count("ＤＩＳＫがセットされてません"), 1);
    EXPECT_EQ(unreadable.tables().character_names.At(0), "勇者");

    // What each wrote up to its first wait for a key.
    const auto key_wait = [](const std::vector<std::string>& written) {
      const auto wait = std::find_if(written.begin(), written.end(), [](const std::string& line) {
        return line.rfind("15 24 ", 0) == 0 && line.ends_with(" Hit Any Key");
      });
      EXPECT_NE(wait, written.end());
      return std::vector<std::string>(written.begin(), wait);
    };
    EXPECT_EQ(key_wait(over_cap.written), key_wait(unreadable.written));
  }
}

TEST(MakerLoad, ShortFilesLoadAsFarAsTheyGo) {
  // A previous-layout scenario file of items 1-19 and a current character file of items 1-7.
  LoadRun run;
  run.Write("S", "SystemSettings 80 9\nPartyState 25 4\n");
  run.Cut("S-S2.DAT", "S-S.DAT", ScenarioLines(19));
  std::filesystem::remove(run.folder / "S-S2.DAT");
  run.Cut("S-C2.DAT", "S-C2.DAT", CharacterLines(7));
  run.Modify("S", slot::kPreviousLayout);
  EXPECT_FALSE(run.Wrote(29, 15, "  ＤＡＴＡが違います  "));
  EXPECT_EQ(run.tables().character_names.At(0), "勇者");
  EXPECT_EQ(run.tables().settings.Cell(80), 0);
  EXPECT_EQ(run.tables().party.Cell(25), 0);
}

TEST(MakerLoad, ConvertsOldSpellCostsAndTheGrowthSettingAndKeepsTheAccessRules) {
  LoadRun run;
  run.Write("C",
            "ScenarioPin 0\n"
            "SpellTable 1 1 3\nSpellTable 2 1 999\nSpellTable 3 1 1000\nSpellTable 4 1 1234\n"
            "SpellTable 5 1 0\nSpellTable 85 1 3\n"
            "SystemSettings 58 99\n"
            "FloorAccessRules 0 1 4\nFloorAccessRules 14 0 1\nFloorAccessRules 15 0 1\n"
            "Terms 0 ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789XYZ\n");
  run.game->state.scenario_pin = 4321;  // left from an earlier scenario
  run.Modify("C");
  const SpellTable& spells = run.tables().spells;
  EXPECT_EQ(spells.Cell(1, 1), 3003);
  EXPECT_EQ(spells.Cell(2, 1), 9999);
  EXPECT_EQ(spells.Cell(3, 1), 1000);
  EXPECT_EQ(spells.Cell(4, 1), 1234);
  EXPECT_EQ(spells.Cell(5, 1), 0);
  EXPECT_EQ(spells.Cell(85, 1), 3);
  EXPECT_EQ(run.tables().settings.Cell(58), 19);
  const FloorAccessSnapshot& snapshot = run.game->state.maker.floor_access_snapshot;
  EXPECT_EQ(snapshot[0][1], 4);
  EXPECT_EQ(snapshot[14][0], 1);
  // A scenario without a PIN asks for none and holds none.
  EXPECT_EQ(run.game->state.scenario_pin, 0);
  EXPECT_EQ(run.Count("暗証番号は ?  "), 0);
  // The name is kept at 36 bytes and shown centred on row 19.
  EXPECT_EQ(run.game->state.terms[0], "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  EXPECT_TRUE(run.Wrote(15, 19, "シナリオ名   ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
}

// The tables that the two files carry, for comparing two loads.
bool SameTables(const ScenarioTables& a, const ScenarioTables& b) {
  return a.settings.cells == b.settings.cells && a.classes.rows == b.classes.rows && a.races.rows == b.races.rows &&
         a.monsters.rows == b.monsters.rows && a.items.rows == b.items.rows && a.spells.rows == b.spells.rows &&
         a.treasure_ranks.rows == b.treasure_ranks.rows && a.floor_access_rules.rows == b.floor_access_rules.rows &&
         a.characters.rows == b.characters.rows && a.party.cells == b.party.cells &&
         a.class_exp_factor == b.class_exp_factor && a.item_names.rows == b.item_names.rows &&
         a.character_names.rows == b.character_names.rows && a.check_words == b.check_words;
}

TEST(MakerLoad, AScenarioSavedByTheMakerOpensAgainAsItWas) {
  LoadRun run("{Line 77}{Line 77}");
  run.Write("R", "ScenarioPin 77\nClassExpFactor 3 1.75\nCharacterRecords 2 9 5123\n");
  run.Cut("R-S2.DAT", "R-S.DAT", ScenarioLines(29));
  std::filesystem::remove(run.folder / "R-S2.DAT");
  const std::size_t slot = static_cast<std::size_t>(SlotOfPrefix("R"));
  run.game->state.scenario_slots[slot] = slot::kPreviousLayout;
  run.Modify("R", slot::kPreviousLayout);
  ASSERT_EQ(run.game->state.scenario_pin, 77);
  const ScenarioTables first = run.tables();
  SaveScenarioFiles(*run.game);
  // The save leaves the tables as they were, but for the MemberCheckDigits it clears.
  EXPECT_EQ(run.tables().characters.Cell(2, 9), 5000);
  EXPECT_TRUE(run.Exists("R-S2.DAT"));
  EXPECT_TRUE(run.Exists("R-S.DAT"));
  EXPECT_EQ(run.game->state.scenario_slots[slot], slot::kCurrentLayout);
  EXPECT_EQ(run.control(ca::kFileLayout), slot::kCurrentLayout);
  EXPECT_EQ(run.game->state.editor[ep::kFileStage], 0);
  // "Modify" in the same run reads the files just written, in the current layout.
  run.written.clear();
  run.Modify("R", ToInteger(run.control(ca::kFileLayout)));
  EXPECT_TRUE(run.Wrote(35, 15, "ＯＫ"));
  ScenarioTables expected = first;
  expected.characters.Cell(2, 9) = 5000;
  expected.settings.Cell(0) = run.tables().settings.Cell(0);  // each file keeps its own key
  EXPECT_TRUE(SameTables(run.tables(), expected));
  EXPECT_FLOAT_EQ(run.tables().class_exp_factor[3], 1.75f);
}

}  // namespace
}  // namespace tavro
