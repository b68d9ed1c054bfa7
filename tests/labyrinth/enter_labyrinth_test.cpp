// Entering the labyrinth: the key help, the start square of a fresh descent, the resume, the
// test play and the re-entries.
#include "labyrinth/enter_labyrinth.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "labyrinth_fixture.hpp"
#include "scenario/terms.hpp"

namespace tavro::test {
namespace {

// A party in town about to descend: the town has set floor 1, facing north, square 0.
struct EntryGame : LabyrinthGame {
  explicit EntryGame(const std::string& script) : LabyrinthGame(script, 3) {
    std::filesystem::remove_all(ShotFolder());
    std::filesystem::create_directories(ShotFolder());
    PlaceParty(1, 0, 0, kNorth);
    lab().labyrinth_resume = 0;
    tables().characters.Set(0, character_field::kLevel, 7);
  }

  // Stores floor 1 with up stairs on the given squares and slots.
  void StairsOnFloorOne(std::initializer_list<std::array<int, 3>> squares,
                        FloorSettings settings = {}) {
    MapCells floor;
    for (const auto& [x, y, slot] : squares) {
      PlaceFeature(floor, x, y, slot, feature::kUpStairs, {4, 0, 0, 0});
    }
    StoreFloor(1, floor, settings);
  }

  // Runs an entry until it leaves the labyrinth or the script is used up in the square loop.
  std::optional<Place> Run(Place (*entry)(Game&)) {
    try {
      return entry(*game);
    } catch (const platform::HeadlessScriptEnd&) {
      return std::nullopt;
    }
  }

  int Field(int field) const { return ToInteger(game->state.tables.characters.Cell(0, field)); }
  bool Saved() const { return std::filesystem::exists(ShotFolder() / "-C2.DAT"); }
};

TEST(EnterLabyrinth, ShowsTheKeyHelpAndTheClickGuide) {
  EntryGame g("{Shot help}p");
  g.state().terms[term::kScenarioName] = "NAME";
  g.state().main.map_display_level = 2;
  g.StairsOnFloorOne({{{0, 0, 0}}});
  g.Run(EnterLabyrinthAtStart);
  const auto rows = [&](int row, int column, const std::string& text) {
    return LabyrinthGame::TextOf(g.ShotRow("help", row), column, text) == text;
  };
  EXPECT_TRUE(rows(1, 36, "パーティは"));
  EXPECT_TRUE(rows(4, 38, "NAME の"));
  EXPECT_TRUE(rows(7, 27, "Ｄｕｎｇｅｏｎ に入っていきます"));
  EXPECT_TRUE(rows(17, 1, "７･Ｇ･／　直進する　 ８･Ｆ･↑  前進する　 ９･Ｐ･＊  扉を開く"));
  EXPECT_TRUE(rows(21, 1, "１･Ｚ･＝　休息する"));
  EXPECT_TRUE(rows(21, 28, "３･Ｖ  地図を見る"));
  EXPECT_TRUE(rows(15, 19, "移動中に使用する Ｋｅｙ"));
  EXPECT_TRUE(rows(16, 63, "画面上Click位置"));
  EXPECT_TRUE(rows(23, 7, "（ ５･Ｙ･＋  Ｙｅｓ　　０･Ｎ･－　Ｎｏ ）"));
  EXPECT_TRUE(g.ShotHas("help", "600 373 2 1 13 V"));
  EXPECT_TRUE(g.ShotHas("help", "512 343 2 1 13 L"));
  EXPECT_TRUE(g.ShotHas("help", "328 211 1 1 13 0    ＰＬＡＹ開始    (P)"));
  EXPECT_TRUE(g.ShotHas("help", "146 211 1 1 13 1  表示時間変更  (C)"));
}

TEST(EnterLabyrinth, NoMapLineWithoutTheMapKey) {
  EntryGame g("{Shot help}p");
  g.state().main.map_display_level = 1;
  g.StairsOnFloorOne({{{0, 0, 0}}});
  g.Run(EnterLabyrinthAtStart);
  EXPECT_TRUE(g.ShotHas("help", " １･Ｚ･＝　休息する"));
  EXPECT_FALSE(g.ShotHas("help", "600 373 2 1 13 V"));
}

// The first square by x, then y, whose first or second slot holds up stairs.
TEST(EnterLabyrinth, AFreshDescentStartsOnTheFirstUpStairsOfFloorOne) {
  EntryGame g("p");
  g.StairsOnFloorOne({{{7, 0, 0}}, {{3, 9, 0}}, {{3, 4, 1}}});
  EXPECT_EQ(g.Run(EnterLabyrinthAtStart), std::nullopt);
  EXPECT_EQ(g.SquareNow(), SquareCode(3, 4));
  EXPECT_EQ(g.Field(2), 1007);  // floor 1, level kept
  EXPECT_EQ(g.Field(3), 304);   // left on the start square, facing north
  EXPECT_TRUE(g.Saved());
  EXPECT_EQ(g.control(ca::kCurrentCharacter), 1);
  EXPECT_EQ(FeatureCodeAt(g.cells(), 3, 4, 1), feature::kUpStairs);
}

TEST(EnterLabyrinth, AFloorOneWithoutUpStairsReportsTheMismatch) {
  EntryGame g("p");
  g.StairsOnFloorOne({});
  EXPECT_EQ(g.Run(EnterLabyrinthAtStart), Place::kRestartProgram);
  EXPECT_EQ(g.TextAt(28, 15, "   ＤＡＴＡが違います"), "   ＤＡＴＡが違います");
  EXPECT_EQ(g.Field(2), 7);
  EXPECT_FALSE(g.Saved());
}

TEST(EnterLabyrinth, AResumeKeepsThePlaceAndSavesNothing) {
  EntryGame g("p");
  g.StairsOnFloorOne({{{0, 0, 0}}});
  g.PlaceParty(2, 12, 3, kSouth);
  g.tables().characters.Cell(0, 2) = 2007;
  g.tables().characters.Cell(0, 3) = 21203;
  EXPECT_EQ(g.Run(EnterLabyrinth), std::nullopt);
  EXPECT_EQ(g.lab().current_floor, 2);
  EXPECT_EQ(g.lab().labyrinth_resume, 1);
  EXPECT_EQ(g.SquareNow(), SquareCode(12, 3));
  EXPECT_EQ(g.Field(2), 2007);
  EXPECT_EQ(g.Field(3), 21203);
  EXPECT_FALSE(g.Saved());
}

TEST(EnterLabyrinth, ATestPlayShowsNoHelpAndStaysOnTheTownsSquare) {
  for (int mode : {2, 3}) {
    EntryGame g("0");  // the camp's resume
    g.control(ca::kTestPlay) = mode;
    g.StairsOnFloorOne({{{3, 4, 0}}});
    EXPECT_EQ(g.Run(EnterLabyrinthAtStart), std::nullopt);
    EXPECT_EQ(g.SquareNow(), 0) << mode;
    EXPECT_EQ(g.Field(2), 7) << mode;
    EXPECT_FALSE(g.Saved()) << mode;
    // The map view of a test play draws no party panel.
    EXPECT_EQ(g.screen().GridRow(16).find("NAME0") != std::string::npos, mode == 2) << mode;
  }
}

TEST(EnterLabyrinth, TheMessageTimeButtonChoosesThenStartsPlay) {
  for (const char* script : {"c5", "{Click 200 220}5", "1{Click 20 20}5"}) {
    EntryGame g(script);
    g.StairsOnFloorOne({{{0, 0, 0}}});
    EXPECT_EQ(g.Run(EnterLabyrinthAtStart), std::nullopt) << script;
    EXPECT_EQ(g.control(ca::kMessageWait), 2500) << script;
  }
}

TEST(EnterLabyrinth, OtherKeysAndClicksLeaveTheHelpWaiting) {
  EntryGame g("x{Click 343 220}{Click 100 100}");
  g.StairsOnFloorOne({{{0, 0, 0}}});
  EXPECT_EQ(g.Run(EnterLabyrinthAtStart), std::nullopt);
  EXPECT_EQ(g.Field(2), 7);  // still waiting at the help: no descent yet
  EntryGame start("{Click 344 220}");
  start.StairsOnFloorOne({{{0, 0, 0}}});
  start.Run(EnterLabyrinthAtStart);
  EXPECT_EQ(start.Field(2), 1007);
}

// Another procedure's value in the work band must not keep encounters away.
TEST(EnterLabyrinth, ClearsTheArrivalSkipCount) {
  EntryGame g("p");
  g.StairsOnFloorOne({{{0, 0, 0}}});
  g.control(ca::kArrivalSkip) = 5;
  g.Run(EnterLabyrinthAtStart);
  EXPECT_EQ(g.control(ca::kArrivalSkip), 0);
}

TEST(EnterLabyrinth, PlaysTheLabyrinthMusicAfterTheCampUnlessMusicIsOff) {
  // "p" starts play, "0" resumes from the camp.
  EntryGame g("p0");
  g.StairsOnFloorOne({{{0, 0, 0}}});
  g.Run(EnterLabyrinthAtStart);
  EXPECT_EQ(g.MediaLog(), (std::vector<std::string>{"OPEN -CAMP.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1",
                                                    "OPEN -DUNGEO.MID MIDI1", "PLAY MIDI1"}));

  EntryGame off("p0");
  off.control(ca::kMusicOff) = 1;
  off.StairsOnFloorOne({{{0, 0, 0}}});
  off.Run(EnterLabyrinthAtStart);
  EXPECT_EQ(off.MediaLog(), std::vector<std::string>{"CLOSE MIDI1"});
}

TEST(EnterLabyrinth, AFloorThatBarsAMemberSendsThePartyHome) {
  EntryGame g("p");
  g.tables().characters.Set(0, character_field::kAlignment, 2);
  g.StairsOnFloorOne({{{0, 0, 0}}}, {0, 0, 0, 1});
  EXPECT_EQ(g.Run(EnterLabyrinthAtStart), Place::kEnterTown);
  EXPECT_EQ(g.FloorFacingNow(), 0);
  EXPECT_FALSE(g.Saved());
}

TEST(EnterLabyrinth, TheResumeEntriesDrawThePanelOnlyBelowDisplayModeTwo) {
  for (int mode : {0, 1, 2}) {
    EntryGame g("");
    g.control(ca::kDisplayMode) = mode;
    EXPECT_EQ(ClearAndResumeLabyrinth(*g.game), LabyrinthNext::kProcessSquareArrival);
    EXPECT_EQ(g.screen().GridRow(16).find("NAME0") != std::string::npos, mode < 2) << mode;
  }
}

}  // namespace
}  // namespace tavro::test
