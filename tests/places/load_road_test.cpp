// The load for play through the main error trap: good files in both layouts, short, empty,
// foreign and damaged files, missing floors, and the screens the load shows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>

#include "../scenario/load_fixture.hpp"
#include "places/floor_change.hpp"
#include "platform/error.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/terms.hpp"

namespace tavro::testing {
namespace {

// The first n lines of a file, each with its CR LF.
std::string FirstLines(const std::string& bytes, int n) {
  std::size_t end = 0;
  for (int i = 0; i < n && end < bytes.size(); ++i) end = bytes.find("\r\n", end) + 2;
  return bytes.substr(0, end);
}

void Cut(HeadlessGame& run, const std::string& from, const std::string& to, int lines) {
  const std::string bytes = run.temp.Read(from);
  std::filesystem::remove(run.folder / from);
  run.temp.Write(to, FirstLines(bytes, lines));
}

void ReplaceLine(HeadlessGame& run, const std::string& name, int line, const std::string& text) {
  std::string bytes = run.temp.Read(name);
  const std::size_t start = FirstLines(bytes, line - 1).size();
  bytes.replace(start, bytes.find("\r\n", start) - start, text);
  run.temp.Write(name, bytes);
}

// A named pipe in place of a file: opening it to read would wait for a writer.
void Fifo(HeadlessGame& run, const std::string& name) {
  std::filesystem::remove(run.folder / name);
  ASSERT_EQ(::mkfifo((run.folder / name).c_str(), 0644), 0);
}

// A link to an endless device in place of a file.
void LinkToZero(HeadlessGame& run, const std::string& name) {
  std::filesystem::remove(run.folder / name);
  std::filesystem::create_symlink("/dev/zero", run.folder / name);
}

// Every file of the folder with its bytes, to show that a load writes nothing.
std::map<std::string, std::string> Folder(HeadlessGame& run) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(run.folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = run.temp.Read(entry.path().filename().string());
  }
  return files;
}

struct LoadCase {
  const char* name;
  std::function<void(HeadlessGame&)> damage;
  int layout;
  LoadEnd end;
};

TEST(LoadForPlay, ShortEmptyForeignAndDamagedFiles) {
  const LoadCase cases[] = {
      {"both files whole", [](HeadlessGame&) {}, 2, LoadEnd::kTown},
      {"scenario file ends after item 19", [](HeadlessGame& r) { Cut(r, "B-S2.DAT", "B-S2.DAT", 6546); }, 2, LoadEnd::kTown},
      {"scenario file ends inside item 19", [](HeadlessGame& r) { Cut(r, "B-S2.DAT", "B-S2.DAT", 6545); }, 2, LoadEnd::kUnrecoverable},
      {"scenario file ends inside item 18", [](HeadlessGame& r) { Cut(r, "B-S2.DAT", "B-S2.DAT", 5000); }, 2, LoadEnd::kUnrecoverable},
      {"empty scenario file", [](HeadlessGame& r) { Cut(r, "B-S2.DAT", "B-S2.DAT", 0); }, 2, LoadEnd::kUnrecoverable},
      {"previous layout", [](HeadlessGame& r) { Cut(r, "B-S2.DAT", "B-S.DAT", 8625); }, 1, LoadEnd::kTown},
      {"previous layout ending after item 19", [](HeadlessGame& r) { Cut(r, "B-S2.DAT", "B-S.DAT", 6546); }, 1, LoadEnd::kTown},
      {"current file under the previous name", [](HeadlessGame& r) { Cut(r, "B-S2.DAT", "B-S.DAT", 26211); }, 1, LoadEnd::kTown},
      {"previous file under the current name", [](HeadlessGame& r) { Cut(r, "B-S2.DAT", "B-S2.DAT", 8625); }, 2, LoadEnd::kTown},
      {"no scenario file", [](HeadlessGame& r) { std::filesystem::remove(r.folder / "B-S2.DAT"); }, 2, LoadEnd::kRestart},
      {"no character file", [](HeadlessGame& r) { std::filesystem::remove(r.folder / "B-C2.DAT"); }, 2, LoadEnd::kRestart},
      {"previous-layout character file", [](HeadlessGame& r) { Cut(r, "B-C2.DAT", "B-C.DAT", 2283); }, 2, LoadEnd::kTown},
      {"character file ends after item 7", [](HeadlessGame& r) { Cut(r, "B-C2.DAT", "B-C2.DAT", 2283); }, 2, LoadEnd::kTown},
      {"character file ends inside item 9", [](HeadlessGame& r) { Cut(r, "B-C2.DAT", "B-C2.DAT", 2510); }, 2, LoadEnd::kTown},
      {"empty character file", [](HeadlessGame& r) { Cut(r, "B-C2.DAT", "B-C2.DAT", 0); }, 2, LoadEnd::kRestart},
      {"character file ends before its check words", [](HeadlessGame& r) { Cut(r, "B-C2.DAT", "B-C2.DAT", 900); }, 2, LoadEnd::kRestart},
      {"previous-layout character file ends inside item 7", [](HeadlessGame& r) { Cut(r, "B-C2.DAT", "B-C.DAT", 2200); }, 2, LoadEnd::kUnrecoverable},
      {"character file of another scenario", [](HeadlessGame& r) {
         WriteScenario(r, "Z", 1);
         std::filesystem::rename(r.folder / "Z-C2.DAT", r.folder / "B-C2.DAT");
       }, 2, LoadEnd::kRestart},
      {"shop stock changed outside the game", [](HeadlessGame& r) {
         const std::string stock = r.temp.Read("B-C2.DAT");
         const int line = 2163 + 5;  // ShopStock element 5
         const std::string old = FirstLines(stock, line).substr(FirstLines(stock, line - 1).size());
         ReplaceLine(r, "B-C2.DAT", line, NumberText(std::stof(old) + 1));
       }, 2, LoadEnd::kRestart},
      {"a number item that is not a number", [](HeadlessGame& r) { ReplaceLine(r, "B-S2.DAT", 1100, "abc"); }, 2, LoadEnd::kUnrecoverable},
      {"a key beyond 32 bits", [](HeadlessGame& r) { ReplaceLine(r, "B-S2.DAT", 1002, " 9E+12 "); }, 2, LoadEnd::kUnrecoverable},
      {"floor file ends inside item 9", [](HeadlessGame& r) { Cut(r, "B-1F2.DAT", "B-1F2.DAT", 2200); }, 2, LoadEnd::kTown},
      {"floor file ends inside item 3", [](HeadlessGame& r) { Cut(r, "B-1F2.DAT", "B-1F2.DAT", 500); }, 2, LoadEnd::kTown},
      {"empty floor file", [](HeadlessGame& r) { Cut(r, "B-1F2.DAT", "B-1F2.DAT", 0); }, 2, LoadEnd::kTown},
      {"scenario file is a named pipe", [](HeadlessGame& r) { Fifo(r, "B-S2.DAT"); }, 2, LoadEnd::kRestart},
      {"character file links to /dev/zero", [](HeadlessGame& r) { LinkToZero(r, "B-C2.DAT"); }, 2, LoadEnd::kRestart},
      {"character file is a folder", [](HeadlessGame& r) {
         std::filesystem::remove(r.folder / "B-C2.DAT");
         std::filesystem::create_directory(r.folder / "B-C2.DAT");
       }, 2, LoadEnd::kRestart},
      {"character file is a dangling link", [](HeadlessGame& r) {
         std::filesystem::remove(r.folder / "B-C2.DAT");
         std::filesystem::create_symlink(r.folder / "NONE", r.folder / "B-C2.DAT");
       }, 2, LoadEnd::kRestart},
      {"floor file is a named pipe, its previous name a link to /dev/zero", [](HeadlessGame& r) {
         Fifo(r, "B-1F2.DAT");
         LinkToZero(r, "B-1F.DAT");
       }, 2, LoadEnd::kTown},
      {"character file holds many more lines than its layout, within its size cap", [](HeadlessGame& r) {
         std::string bytes = r.temp.Read("B-C2.DAT");
         for (int i = 0; i < 90000; ++i) bytes += " 123456 \r\n";
         r.temp.Write("B-C2.DAT", bytes);
       }, 2, LoadEnd::kTown},
      {"previous-layout floor file ends inside item 5", [](HeadlessGame& r) { Cut(r, "B-1F2.DAT", "B-1F.DAT", 1000); }, 2, LoadEnd::kUnrecoverable},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessGame run("xxx");
    WriteScenario(run, "B", 2);
    c.damage(run);
    const auto before = Folder(run);
    EXPECT_EQ(LoadOutcome(run, "B", c.layout), c.end);
    EXPECT_TRUE(Folder(run) == before) << "the load wrote a file";
  }
}

// A data file is refused by its size before it is read: more than 256 bytes for each line
// its layout reads. Sparse files stand in for large ones: the whole file, then NUL bytes.
TEST(LoadForPlay, ADataFileLargerThanItsKindCanBeIsTakenForAFileThatCannotBeRead) {
  constexpr std::uintmax_t kFortyMegabytes = 40 * 1000 * 1000;
  const struct {
    const char* name;
    std::uintmax_t cap;  // (lines read + 1) x 256
  } files[] = {{"B-S2.DAT", 26212 * 256}, {"B-C2.DAT", 3954 * 256}, {"B-1F2.DAT", 3488 * 256}};
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    // The NUL bytes are dropped as padding: a file at its cap loads as the file alone does.
    HeadlessGame at_cap("x");
    WriteScenario(at_cap, "B", 1);
    std::filesystem::resize_file(at_cap.folder / file.name, file.cap);
    EXPECT_EQ(LoadOutcome(at_cap, "B"), LoadEnd::kTown);

    HeadlessGame unreadable("xxx");
    WriteScenario(unreadable, "B", 1);
    unreadable.headless.files().FailNext(platform::Files::Access::kRead, file.name, err::kDriveNotReady);
    ASSERT_EQ(LoadOutcome(unreadable, "B"), LoadEnd::kUnrecoverable);
    EXPECT_EQ(unreadable.screen().GridRow(15).rfind(At(30, " 72 "), 0), 0u) << unreadable.screen().GridRow(15);
    for (const std::uintmax_t size : {file.cap + 1, kFortyMegabytes}) {
      HeadlessGame over_cap("xxx");
      WriteScenario(over_cap, "B", 1);
      std::filesystem::resize_file(over_cap.folder / file.name, size);
      EXPECT_EQ(LoadOutcome(over_cap, "B"), LoadEnd::kUnrecoverable);
      for (int row = 0; row < platform::Screen::kRows; ++row) {
        EXPECT_EQ(over_cap.screen().GridRow(row), unreadable.screen().GridRow(row)) << size << " row " << row;
      }
    }
  }
}

TEST(LoadForPlay, OutOfRangeIndicesAreDataErrors) {
  const char* overlays[] = {
      "SystemSettings 28 31",        // a 31st floor has no store row
      "SystemSettings 14 60\nCharacterRecords 0 1 9000",  // race 9 in the race-based clamp
  };
  for (const char* overlay : overlays) {
    SCOPED_TRACE(overlay);
    HeadlessGame run("xxx");
    WriteScenario(run, "B", 2, overlay);
    EXPECT_EQ(LoadOutcome(run, "B"), LoadEnd::kUnrecoverable);
    // The error number, then the place where it arose.
    EXPECT_EQ(run.screen().GridRow(15).rfind(At(30, " 9  "), 0), 0u) << run.screen().GridRow(15);
  }
}

TEST(LoadForPlay, ShowsTheNameWithoutATitlePictureAndLeavesThePartyInTown) {
  HeadlessGame run("x");
  WriteScenario(run, "B", 2, "Terms 0 ＡＢＣ迷宮\nPartyState 9 201");
  EXPECT_EQ(LoadForPlay(run, "B"), Place::kEnterTown);
  // A 10-byte name: the line starts at column 33 - 5.
  EXPECT_EQ(run.screen().GridRow(17), At(28, "シナリオ名   ＡＢＣ迷宮"));
  EXPECT_EQ(run.state().control[ca::kFloorsCurrent], 1);
  EXPECT_EQ(run.state().main.load_stage, 98);
  EXPECT_EQ(run.state().control[ca::kFileStage], 2);
  EXPECT_EQ(run.state().tables.floor_file_formats.Floor(2), 2);
}

TEST(LoadForPlay, ALongNameIsCutToSixtyBytes) {
  HeadlessGame run("x");
  WriteScenario(run, "B", 1, "Terms 0 " + std::string(70, 'N'));
  LoadForPlay(run, "B");
  EXPECT_EQ(run.state().terms[term::kScenarioName], std::string(60, 'N'));
  EXPECT_EQ(run.screen().GridRow(17), At(3, "シナリオ名   " + std::string(60, 'N')));
}

TEST(LoadForPlay, MissingScenarioDataRestarts) {
  HeadlessGame run("x");
  WriteScenario(run, "B", 1);
  std::filesystem::remove(run.folder / "B-C2.DAT");
  EXPECT_EQ(LoadForPlay(run, "B"), Place::kRestartProgram);
  EXPECT_EQ(run.screen().GridRow(13), At(30, "シナリオデータがありません"));
}

TEST(LoadForPlay, ForeignCharacterFileIsReportedAndRestarts) {
  HeadlessGame run("x");
  WriteScenario(run, "B", 1);
  WriteScenario(run, "Z", 1);
  std::filesystem::rename(run.folder / "Z-C2.DAT", run.folder / "B-C2.DAT");
  EXPECT_EQ(LoadForPlay(run, "B"), Place::kRestartProgram);
  EXPECT_EQ(run.screen().GridRow(15), At(28, "   ＤＡＴＡが違います"));
}

// At the first load of a run the message time is 0, yet the notice stays until a key or a
// click: the player sees why the load ends.
TEST(LoadForPlay, TheMismatchNoticeWaitsForAKeyOrClickAtTheFirstLoad) {
  HeadlessGame run("");
  WriteScenario(run, "B", 1);
  WriteScenario(run, "Z", 1);
  std::filesystem::rename(run.folder / "Z-C2.DAT", run.folder / "B-C2.DAT");
  ASSERT_EQ(run.state().control[ca::kMessageWait], 0);
  EXPECT_THROW(LoadForPlay(run, "B"), platform::HeadlessScriptEnd);
  EXPECT_EQ(run.screen().GridRow(15), At(28, "   ＤＡＴＡが違います"));
}

TEST(LoadForPlay, ReportsMissingAndOldFloors) {
  HeadlessGame run("x");
  WriteScenario(run, "B", 17);
  std::filesystem::remove(run.folder / "B-3F2.DAT");
  Cut(run, "B-5F2.DAT", "B-5F.DAT", 1747);
  Cut(run, "B-10F2.DAT", "B-10F.DAT", 1747);
  Cut(run, "B-11F2.DAT", "B-11F2.DAT", 3000);  // floor 17 ends in item 11: still current
  EXPECT_EQ(LoadForPlay(run, "B"), Place::kEnterTown);
  auto& screen = run.screen();
  EXPECT_EQ(screen.GridRow(10), At(4, "地下 3階のＭＡＰデータがありません"));
  EXPECT_EQ(screen.GridRow(12), At(4, "地下 5階のＭＡＰデータは旧形式です"));
  EXPECT_EQ(screen.GridRow(8), At(42, "地下16階のＭＡＰデータは旧形式です"));
  for (int row : {9, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}) EXPECT_EQ(screen.GridRow(row), "") << row;
  EXPECT_EQ(screen.GridColourAt(4, 10), 7);
  ScenarioTables& t = run.state().tables;
  EXPECT_EQ(t.floor_headers.rows[2][4], 1);
  EXPECT_EQ(t.floor_file_formats.Floor(3), 0);
  EXPECT_EQ(t.floor_file_formats.Floor(17), 2);
  // An old floor has no second slot and no messages 5-9, whatever the store held.
  EXPECT_EQ(t.dungeon.Floor(5).Cell(0, 0, 4), 0);
  EXPECT_NE(t.dungeon.Floor(5).Cell(0, 0, 0), 0);
}

// A 1 x 1 BMP of one colour, 24 bits.
std::string OnePixelBmp(std::uint32_t rgb) {
  std::string b = "BM";
  const auto put = [&b](std::uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) b += static_cast<char>(v >> (8 * k));
  };
  put(58, 4), put(0, 4), put(54, 4), put(40, 4), put(1, 4), put(1, 4), put(1, 2), put(24, 2);
  put(0, 4), put(4, 4), put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
  put(rgb, 3), put(0, 1);
  return b;
}

TEST(LoadForPlay, TitlePictureStandsInsteadOfTheName) {
  HeadlessGame run("x");
  WriteScenario(run, "B", 1);
  run.temp.Write("B-TITLE.BMP", OnePixelBmp(0x123456));
  ASSERT_EQ(LoadForPlay(run, "B"), Place::kEnterTown);
  EXPECT_EQ(run.screen().PlanePixel(70, 5), 0x123456u);
  EXPECT_EQ(run.screen().PlanePixel(569, 404), 0x123456u);
  EXPECT_EQ(run.screen().PlanePixel(570, 405), 0u);
  EXPECT_EQ(run.screen().GridRow(17), "");
  EXPECT_EQ(run.state().main.load_stage, 98);

  // A picture that cannot be read gives the name screen.
  HeadlessGame broken("x");
  WriteScenario(broken, "B", 1);
  broken.temp.Write("B-TITLE.BMP", "not a picture");
  ASSERT_EQ(LoadForPlay(broken, "B"), Place::kEnterTown);
  EXPECT_EQ(broken.screen().GridRow(17), At(27, "シナリオ名   テストの迷宮"));
}

// Values whose raised form has seven digits and more, written with all of them: the temple's
// poison cure at base 0 % and fee 7, an old character's age, a visited square with every
// digit set, a shop stock above 2^23 and a floor cell whose parameter is 10000. The play load
// reads them whole from the files of either layout.
TEST(LoadForPlay, NumbersOfMoreThanSixDigitsComeBackWholeInBothLayouts) {
  for (const int layout : {slot::kCurrentLayout, slot::kPreviousLayout}) {
    SCOPED_TRACE(layout);
    HeadlessGame run("x");
    WriteScenario(run, "B", 1,
                  "SystemSettings 20 1000007\nCharacterRecords 1 6 950001\nVisitedMap 3 4 0 999999\n"
                  "ShopStock 7 8388609\nDungeonStore 1 2 3 0 1000001\n");
    const std::string temple_line = run.headless.files().ReadLines("B-S2.DAT")[1021];
    EXPECT_EQ(temple_line.size(), 9u) << temple_line;
    if (layout == slot::kPreviousLayout) {
      Cut(run, "B-S2.DAT", "B-S.DAT", 8625);
      Cut(run, "B-C2.DAT", "B-C.DAT", 2283);
      Cut(run, "B-1F2.DAT", "B-1F.DAT", 1747);
    }
    ASSERT_EQ(LoadForPlay(run, "B", layout), Place::kEnterTown);
    ScenarioTables& t = run.state().tables;
    EXPECT_EQ(t.settings.Get(setting::kPoisonCureFee), 7);
    EXPECT_EQ(t.settings.Get(setting::kPoisonCureChance), 0);
    EXPECT_EQ(t.characters.Cell(1, 6), 950001);
    EXPECT_EQ(t.visited.Cell(3, 4, 0), 999999);
    EXPECT_EQ(t.shop_stock.At(7), 8388609);
    t.party.Cell(party_field::kFloorFacing.cell) = 100;
    FLREAD(*run.game);
    EXPECT_EQ(t.map_cells.Cell(2, 3, 0), 1000001);
  }
}

TEST(LoadForPlay, NothingOfAnEarlierLoadStays) {
  HeadlessGame run("xx");
  WriteScenario(run, "A", 2, "ItemTable 200 5 777\nMonsterTable 300 0 -12\nTerms 40 XYZ\nSystemSettings 90 5\n"
                             "PartyState 25 3\nCharacterRecords 4 44 9");
  WriteScenario(run, "B", 1);
  Cut(run, "B-S2.DAT", "B-S.DAT", 8625);
  Cut(run, "B-C2.DAT", "B-C.DAT", 2283);
  ASSERT_EQ(LoadForPlay(run, "A"), Place::kEnterTown);
  ScenarioTables& t = run.state().tables;
  ASSERT_EQ(t.items.Cell(200, 5), 777);
  ASSERT_EQ(t.floor_file_formats.Floor(2), 2);
  ASSERT_EQ(LoadForPlay(run, "B", slot::kPreviousLayout), Place::kEnterTown);
  EXPECT_EQ(t.items.Cell(200, 5), 0);
  EXPECT_EQ(t.monsters.Cell(300, 0), 0);
  EXPECT_EQ(t.settings.Cell(90), 0);
  EXPECT_EQ(t.party.Cell(25), 0);
  EXPECT_EQ(t.characters.Cell(4, 44), 0);
  EXPECT_NE(run.state().terms[term::kItem], "XYZ");
  EXPECT_FALSE(run.state().terms[term::kItem].empty());
  // Floor 2 of the first scenario is not kept either: it counts as missing.
  EXPECT_EQ(t.dungeon.Floor(2).Cell(0, 0, 0), 0);
  EXPECT_EQ(t.floor_headers.Floor(2)[4], 1);
}

TEST(LoadForPlay, TestPlayResumesInTheLabyrinthOnlyFromTheMaker) {
  // An ordinary play start waits and goes to town, even with the party saved in the labyrinth.
  HeadlessGame run("x");
  WriteScenario(run, "B", 2, "PartyState 9 201");
  EXPECT_EQ(LoadForPlay(run, "B"), Place::kEnterTown);
  EXPECT_TRUE(run.headless.input().ScriptUsedUp());

  // The maker's test play with floors saved since: the conversions and the floors again on
  // the tables in memory, then the labyrinth at once, without a key.
  GameState& state = run.state();
  state.control[ca::kTestPlay] = 2;
  state.control[ca::kFloorsCurrent] = 0;
  EXPECT_EQ(RunTrapped(*run.game, Place::kLoadConversions), Place::kEnterLabyrinth);
  EXPECT_EQ(state.control[ca::kFloorsCurrent], 1);
  // With the party in town it waits for a key (the script has none left) before the town.
  state.tables.party.Cell(party_field::kFloorFacing.cell) = 0;
  state.control[ca::kFloorsCurrent] = 0;
  EXPECT_EQ(RunTrapped(*run.game, Place::kLoadConversions), Place::kEnterTownAfterLoad);
  EXPECT_THROW(RunTrapped(*run.game, Place::kEnterTownAfterLoad), platform::HeadlessScriptEnd);
}

}  // namespace
}  // namespace tavro::testing
