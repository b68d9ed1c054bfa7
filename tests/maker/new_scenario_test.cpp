// A new scenario: its kind, the builder's hand-back, and one made by hand with its floors,
// PIN, blank tables and files.
#include <gtest/gtest.h>

#include <string>

#include "generator/floor_grid.hpp"
#include "maker/divavev.hpp"
#include "maker/maker_screen.hpp"
#include "maker/new_scenario.hpp"
#include "maker/pin.hpp"
#include "maker_fixture.hpp"
#include "places/maker_load.hpp"
#include "places/slots.hpp"
#include "program.hpp"

namespace tavro {
namespace {

TEST(ScenarioKind, OnlyTheMiddleBandOfEachBoxTakesAClick) {
  const struct {
    int x, y;
    std::optional<int> kind;
  } cases[] = {
      {300, 240, {}}, {300, 246, {}}, {300, 247, 1}, {300, 275, 1}, {300, 276, {}}, {150, 250, 1},
      {536, 250, 1},  {149, 250, {}}, {537, 250, {}}, {300, 301, 2}, {300, 329, 2}, {300, 330, {}},
      {300, 355, 3},  {300, 383, 3},  {300, 384, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ScenarioKindAtClick(c.x, c.y), c.kind) << c.x << "," << c.y;
  EXPECT_EQ(ScenarioKindForKey("3"), 3);
  EXPECT_EQ(ScenarioKindForKey("0"), std::nullopt);
  EXPECT_EQ(ScenarioKindForKey("4"), std::nullopt);
  // The maker's floor grid stands 72 units lower than the builder's.
  EXPECT_EQ(FloorCountAtClick(kMakerFloorGrid, 19, 182), 1);
  EXPECT_EQ(FloorCountAtClick(kMakerFloorGrid, 18, 200), std::nullopt);
  EXPECT_EQ(FloorCountAtClick(kMakerFloorGrid, 78, 227), 1);
  EXPECT_EQ(FloorCountAtClick(kMakerFloorGrid, 78, 228), std::nullopt);
}

// From the first menu into a new scenario, up to the question of its floors: the maker's own
// for one made by hand, the builder's for the other two kinds. The kind screen's question,
// boxes and labels are gone; from the question down nothing but the floor grid stands.
TEST(NewScenario, TheFloorCountScreenShowsNothingOfTheKindScreen) {
  const struct {
    const char* kind;
    FloorGridPlace place;
    int background;
  } cases[] = {{"1", kMakerFloorGrid, kMakerBackground}, {"2", kBuilderFloorGrid, 0}, {"3", kBuilderFloorGrid, 0}};
  using platform::Screen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    test::MakerRun run(std::string("25") + c.kind);
    EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);
    ASSERT_TRUE(run.Wrote(25, c.place.prompt_row, "迷宮は地下何階までですか ?", 7));
    const Screen& screen = run.screen();
    // The key of a cell, or 0: "1"-"9" then "A"-"U", one left of each box.
    const auto key_at = [&c](int column, int row) -> char {
      const int r = row - c.place.key_row;
      if (r < 0 || r % 3 != 0 || column % 10 != 1) return 0;
      const int f = r / 3 * 8 + column / 10;
      if (f >= 30) return 0;
      return static_cast<char>(f < 9 ? '1' + f : 'A' + f - 9);
    };

    for (int row = c.place.prompt_row; row < Screen::kRows; ++row) {
      std::string expected = row == c.place.prompt_row ? tavro::testing::At(25, "迷宮は地下何階までですか ?") : "";
      for (int column = 0; column < Screen::kColumns; ++column) {
        if (const char key = key_at(column, row)) {
          expected.resize(static_cast<std::size_t>(column), ' ');
          expected += key;
        }
      }
      EXPECT_EQ(screen.GridRow(row), expected) << "row " << row;
    }

    // Every pixel off the boxes and off the keys' cells is the plane's background.
    int stray = 0;
    for (int y = (c.place.prompt_row + 1) * Screen::kCellHeight; y < Screen::kHeight; ++y) {
      for (int x = 0; x < Screen::kWidth; ++x) {
        if (FloorCountAtClick(c.place, x, y) || key_at(x / Screen::kCellWidth, y / Screen::kCellHeight)) continue;
        if (screen.DrawingColourAt(x, y) != c.background && stray++ < 5) ADD_FAILURE() << "pixel " << x << "," << y;
      }
    }
    EXPECT_EQ(stray, 0);
  }
}

TEST(PinReply, TheFirstEightBytesAsAWholeNumberOfAtMostEightDigits) {
  const struct {
    const char* item;
    std::optional<std::int32_t> pin;
  } cases[] = {
      {"", 0},          {"abc", 0},      {"0", 0},         {"1234", 1234},   {"00001234", 1234},
      {"123456789", 12345678},           {"99999999", 99999999},             {"12ab", 12},
      {"12 34", 12},    {"2.5", 2},      {"3.5", 4},       {"0.5", 0},       {"-5", std::nullopt},
      {"1E9", std::nullopt},             {"1E7", 10000000}, {"1E39", std::nullopt},
      {"９９", 0},       {"0000000012", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PinOfReply(c.item), c.pin) << c.item;
}

TEST(NewScenario, MadeByHandWritesItsFilesAndOpensTheMainMenu) {
  // Slot 5, by hand, 3 floors; a reply that gives no PIN is asked again.
  test::MakerRun run("51{Shot floors}3{Shot pin}{Line -5}{Line 1E9}{Line 00001234}");
  run.control(ca::kMenuChoice) = ca::kChoiceCreate;
  run.control(ca::kFileLayout) = 0;
  EXPECT_EQ(run.OpenMaker(), MakerPlace::kShowEditorMainMenu);
  // The floor grid under the question, in place of the kind boxes.
  EXPECT_TRUE(run.Wrote(25, 8, "迷宮は地下何階までですか ?", 7));
  EXPECT_TRUE(run.Wrote(1, 11, "1", 6));
  EXPECT_TRUE(run.ShotHas("floors", "0 187 4 2 13  1"));
  EXPECT_TRUE(run.ShotHas("floors", "384 349 4 2 13  30"));
  // The PIN screen: its rules and the prompt, three times.
  EXPECT_TRUE(run.Wrote(29, 15, "８桁以下の正の整数です", 6));
  EXPECT_TRUE(run.Wrote(19, 23, "シナリオの修正はできなくなりますので注意して下さい", 6));
  EXPECT_EQ(run.Count("暗証番号は ?  "), 3);
  EXPECT_TRUE(run.Wrote(23, 11, "ただいま ＤＡＴＡ ＦＩＬＥ 作成中", 7));
  EXPECT_TRUE(run.Wrote(30, 15, "しばらくお待ち下さい", 7));
  EXPECT_EQ(run.game->state.scenario_pin, 1234);
  // The slot holds a current-layout scenario, the one in use.
  EXPECT_EQ(run.game->state.scenario_slots[4], slot::kCurrentLayout);
  EXPECT_EQ(run.control(ca::kFileLayout), slot::kCurrentLayout);

  const std::vector<std::string> scenario = run.Lines("5-S2.DAT");
  ASSERT_EQ(scenario.size(), 26211u);
  EXPECT_EQ(scenario[0], "");  // no name yet
  const char* words[] = {"居酒屋", "商店", "宿屋", "神殿", "宮殿", "武器", "鎧", "兜", "楯", "小手", "装身具", "持ち物"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(scenario[static_cast<std::size_t>(1 + i)], words[i]);
  EXPECT_EQ(scenario[133], "Broken Item");
  EXPECT_EQ(scenario[134], "Broken Item");
  EXPECT_EQ(scenario[6546], "靴");
  EXPECT_EQ(scenario[26209], "Click Left Button");
  EXPECT_EQ(scenario[26210], "Hit Any Key   ");
  const std::vector<std::string> characters = run.Lines("5-C2.DAT");
  ASSERT_EQ(characters.size(), 3953u);
  for (int r = 0; r < 20; ++r) EXPECT_EQ(characters[static_cast<std::size_t>(r)], "");
  for (const char* floor : {"5-1F2.DAT", "5-2F2.DAT", "5-3F2.DAT"}) EXPECT_EQ(run.Lines(floor).size(), 3487u);
  EXPECT_FALSE(run.Exists("5-4F2.DAT"));
}

TEST(NewScenario, OpeningItWithTheWrongPinAndTheRightOne) {
  test::MakerRun run("511{Line 1234}"
                     "{Line 1E39}"    // the load's PIN: beyond single precision is only wrong
                     "{Line 12345}"   // wrong
                     "{Line 1234}");  // right
  run.control(ca::kMenuChoice) = ca::kChoiceCreate;
  EXPECT_EQ(run.OpenMaker(), MakerPlace::kShowEditorMainMenu);
  run.game->state.scenario_pin = 0;
  const auto modify = [&run] {
    run.control(ca::kMenuChoice) = ca::kChoiceModify;
    run.control(ca::kTestPlay) = 0;
    run.control(ca::kFileLayout) = slot::kCurrentLayout;
    run.game->state.scenario_prefix = "5";
    return run.OpenMaker();
  };
  for (int wrong = 0; wrong < 2; ++wrong) {
    run.written.clear();
    EXPECT_EQ(modify(), MakerPlace::kLeave);
    EXPECT_EQ(run.control(ca::kMenuChoice), ca::kMakerBackToFirstMenu);
    EXPECT_TRUE(run.Wrote(29, 11, "暗証番号は ?  ", 7));
    EXPECT_TRUE(run.Wrote(33, 15, "違います !"));
    EXPECT_FALSE(run.Wrote(35, 15, "ＯＫ"));
    EXPECT_EQ(run.game->state.scenario_pin, 0);
  }
  run.written.clear();
  EXPECT_EQ(modify(), MakerPlace::kShowEditorMainMenu);
  EXPECT_TRUE(run.Wrote(35, 15, "ＯＫ"));
  EXPECT_FALSE(run.Wrote(33, 15, "違います !"));
  EXPECT_EQ(run.game->state.scenario_pin, 1234);
  EXPECT_EQ(run.tables().settings.Cell(28), 1);
  EXPECT_EQ(run.tables().settings.Cell(33), 120);
}

TEST(NewScenario, ABuildOffersToPlayOrToModify) {
  const struct {
    const char* choice;
    MakerPlace stop;  // the maker left to play, or its main menu to modify
  } cases[] = {{"{Click 300 250}", MakerPlace::kLeave}, {"2", MakerPlace::kShowEditorMainMenu},
               {"{Click 529 260}{Click 300 276}{Click 300 301}", MakerPlace::kShowEditorMainMenu}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    test::MakerRun run(std::string("E310") + c.choice);
    run.control(ca::kMenuChoice) = ca::kChoiceCreate;
    EXPECT_EQ(run.OpenMaker(), c.stop);
    EXPECT_TRUE(run.Wrote(31, 10, "どちらにしますか ?", 7));
    EXPECT_TRUE(run.Wrote(17, 14, "1       作成したシナリオをプレイする", 6));
    if (c.stop == MakerPlace::kLeave) {
      EXPECT_EQ(run.control(ca::kMenuChoice), ca::kMakerPlayGenerated);
    }
    EXPECT_EQ(run.game->state.scenario_slots[13], slot::kCurrentLayout);
    EXPECT_EQ(run.control(ca::kFileLayout), slot::kCurrentLayout);
    EXPECT_EQ(run.tables().party.Cell(0), 1);  // the one adventurer's build
    EXPECT_TRUE(run.Exists("E-1F2.DAT"));
  }
}

}  // namespace
}  // namespace tavro
