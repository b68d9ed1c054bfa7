// Values that no editor writes but a hand-edited file may hold, through the whole program: the
// maker's pages read and switch them without ending, and save and end writes what the author
// chose.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../scenario/load_fixture.hpp"
#include "maker_fixture.hpp"
#include "program.hpp"
#include "program_run.hpp"
#include "scenario/settings.hpp"

namespace tavro {
namespace {

using test::PlayLoad;

// Save and end from the maker's main menu, back at the first menu.
constexpr const char* kSaveAndEnd = "71{Shot first_menu}";
// The first menu's first choice, as the transcript writes it.
constexpr const char* kFirstMenuLine = "@ 180 190 2 2 13 シナリオをプレイする";

struct SwitchCase {
  const char* name;
  const char* overlay;  // the stray digit 2-9
  std::string to_page;  // from the maker's main menu to the page of the switch
  std::string toggle;   // the key that switches it
  std::string back;     // from the page to the main menu
  std::function<Number(const GameState&)> cell;
  Number after_one;  // the cell once switched: the stray digit goes off
  Number after_two;  // and switched again: on
};

TEST(StrayValuesRun, ASwitchHoldingAStrayDigitGoesOffThenOnAndIsSavedSo) {
  const SwitchCase cases[] = {
      {"class in use", "ClassTable 3 0 15\n", "1" "5" "4", "1", "000",
       [](const GameState& s) { return s.tables.classes.Cell(3, 0); }, 10, 11},
      {"trap kind adopted", "ChestTraps 0 0 5\n", "1" "E" "1", "1", "000",
       [](const GameState& s) { return s.tables.chest_traps.Cell(0, 0); }, 0, 1},
      {"trap kind of a rank", "TreasureRanks 15 9 50000\nChestTraps 0 0 1\n", "1" "D" "{Line 16}", "1",
       "0{Line 0}0", [](const GameState& s) { return s.tables.treasure_ranks.Cell(15, 9); }, 0, 10000},
      {"rank without a trap", "TreasureRanks 15 8 7\n", "1" "D" "{Line 16}", "G", "0{Line 0}0",
       [](const GameState& s) { return s.tables.treasure_ranks.Cell(15, 8); }, 0, 1},
  };
  for (const SwitchCase& c : cases) {
    for (int presses = 1; presses <= 2; ++presses) {
      SCOPED_TRACE(std::string(c.name) + ", presses " + std::to_string(presses));
      std::string toggles;
      for (int p = 0; p < presses; ++p) toggles += c.toggle;
      test::MakerRun run("3e" + c.to_page + toggles + c.back + kSaveAndEnd);
      testing::WriteScenario(run, "E", 2, c.overlay);
      EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);
      if (!run.ShotHas("first_menu", "180 190 2 2 13 シナリオをプレイする")) {
        ADD_FAILURE() << "the maker ended before save and end";
        continue;
      }
      EXPECT_EQ(c.cell(*PlayLoad(run.folder)), presses == 1 ? c.after_one : c.after_two);
    }
  }
}

TEST(StrayValuesRun, TheTrapIdentificationPreviewOfANormalMaximumOfZeroShowsRatesOfZero) {
  test::ProgramRun run("3e" "1" "3" "G" "1{Line 10}" "{Shot preview}" "x" "000" + std::string(kSaveAndEnd));
  run.Scenario("E", 2, "SystemSettings 13 0\n");
  run.Play();
  for (const int row : {6, 8, 12, 14, 18, 20}) {
    SCOPED_TRACE(row);
    const std::string rates = "  0%        0%        0%        0%        0%";
    EXPECT_EQ(run.ShotText("preview", row, 21, rates), rates);
  }
  EXPECT_EQ(PlayLoad(run.temp.path())->tables.settings.Get(setting::kTrapIdentifyDifficulty), 10);
}

// The trap chance of a failed disarming on the difficulty page: 2^(d - 1) percent for every
// digit d a file holds, and 0 for a cell below 10000, a negative one included.
TEST(StrayValuesRun, TheTrapChanceOfAnyDigitIsShownAsItsPowerOfTwo) {
  struct Case {
    const char* cell;
    const char* chance;  // at row 15, column 68; the grid ends at column 79
  };
  const Case cases[] = {{"60000", " 32 ％"}, {"330000", " 4.29497E+09"}, {"-30000", " 0 ％"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    test::ProgramRun run("3e" "1" "3" "{Shot page}" "00" + std::string(kSaveAndEnd));
    run.Scenario("E", 2, std::string("ItemTable 120 26 ") + c.cell + "\n");
    run.Play();
    EXPECT_EQ(run.ShotText("page", 15, 68, c.chance), c.chance);
    EXPECT_EQ(run.Count(kFirstMenuLine), 2u) << "the maker ended before save and end";
  }
}

// A normal maximum of 0 leaves the race editor's clicked base value no box to click: the
// editor asks for the ability again, and its back box still leads out to save and end.
TEST(StrayValuesRun, ARaceBaseValueWithNoValueToClickAsksForTheAbilityAgain) {
  test::ProgramRun run("3e" "1" "8" "Y" "1"
                       "{Click 350 410}"  // the race menu's base values, by click
                       "{Click 40 410}"   // ability 1: no value can be clicked
                       "{Shot again}"
                       "{Click 560 380}"  // the ability choice's back box
                       "000" + std::string(kSaveAndEnd));  // the race menu, the race choice, the settings
  run.Scenario("E", 2, "SystemSettings 2 0\nRaceTable 0 0 1\nSystemSettings 13 0\n");
  run.Play();
  EXPECT_EQ(run.Count("21 21 7 どの能力値を変更しますか ?"), 2u);
  EXPECT_EQ(run.ShotText("again", 21, 21, "どの能力値を変更しますか ?"), "どの能力値を変更しますか ?");
  EXPECT_EQ(run.Count(kFirstMenuLine), 2u) << "the maker ended before save and end";
}

}  // namespace
}  // namespace tavro
