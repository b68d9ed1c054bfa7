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
#include "scenario/classes.hpp"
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

// A whole element that a page switches to 1 (or 3) minus itself: a file's -2147483648 has no
// such difference within 32 bits, and the maker ends at its error trap rather than store a
// wrapped value. The line is the switch's own row, so that the run reached its page.
TEST(StrayValuesRun, AWholeSwitchAtTheLowestWholeNumberEndsTheMakerAtItsTrap) {
  struct Case {
    const char* name;
    const char* overlay;
    std::string keys;  // from the maker's main menu to the page, then the switch
    const char* line;
  };
  const Case cases[] = {
      {"monster pictures, page one", "SystemSettings 60 -2147483648\n", "1" "1" "L", "20 0 6 L モンスターのグラフィック"},
      {"armour class, page one", "SystemSettings 38 -2147483648\n", "1" "1" "D", "12 0 6 D ＡＣ"},
      {"unidentified monster names, page one", "SystemSettings 53 -2147483648\n", "1" "1" "J" "1",
       "18 0 6 J 名称の不確定名"},
      {"thieves, page two", "SystemSettings 35 -2147483648\n", "1" "2" "1", "0 0 6 1 盗賊 TYPE の モンスター"},
      {"spells in a surprise, difficulty page", "SystemSettings 25 -2147483648\n", "1" "3" "4",
       "3 0 6 4 戦闘の際に奇襲になった場合"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ProgramRun run("3e" + c.keys);
    run.Scenario("E", 2, c.overlay);
    EXPECT_EQ(run.Outcome(), kExitEditorError);
    EXPECT_GE(run.Count(c.line), 1u) << c.line;
  }
}

// A negative cell gives negative digits, codes below every table: the editors' pages show
// nothing for them, as for the codes above their tables, and the editor goes on.
TEST(StrayValuesRun, ACodeBelowItsTableShowsNothingOnTheEditorsPages) {
  struct BelowCase {
    const char* name;
    const char* overlay;
    std::string script;  // from the first menu to the shot "page"
    int row;
    int column;
    std::string text;  // the label or the rest of the value, then the blank value
  };
  const std::string item_five = "3e" "4" + test::Click(60, 18 * 4 + 5);
  const BelowCase cases[] = {
      // Class -23, alignment -1, race -1.
      {"character sheet, alignment -1", "CharacterRecords 0 1 -123\n", "3e" "5" "1" "{Shot page}", 3, 2,
       "性格" + std::string(15, ' ')},
      {"item sheet, type -9", "ItemTable 5 0 -9\n", item_five + "{Shot page}", 5, 0,
       "7 ＴＹＰＥ　 " + std::string(18, ' ')},
      {"item sheet, alignment restriction -1", "ItemTable 5 0 -10\n", item_five + "{Shot page}", 22, 0,
       "A 性格　  　  " + std::string(17, ' ')},
      {"item sheet, sex restriction -1", "ItemTable 5 16 -1\n", item_five + "{Shot page}", 23, 0,
       "B 性別　  　  " + std::string(17, ' ')},
      // A change of +5 of ability -1: the name before "度" is left out.
      {"item sheet, changed ability -1", "ItemTable 5 6 5055\nItemTable 5 7 -1\n", item_five + "{Shot page}", 9,
       31, "E 追加能力値　度  5 "},
      {"alignment restriction page", "SystemSettings 3 1\nItemTable 5 0 -10\n", item_five + "A{Shot page}", 21, 34,
       "現在は" + std::string(16, ' ')},
      {"sex restriction page", "SystemSettings 34 1\nItemTable 5 16 -1\n", item_five + "B{Shot page}", 21, 34,
       "現在は" + std::string(16, ' ')},
  };
  for (const BelowCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::ProgramRun run(c.script);
    run.Scenario("E", 2, c.overlay);
    run.Play();
    EXPECT_EQ(run.ShotText("page", c.row, c.column, c.text), c.text);
  }
}

// Values past half the limit of a whole number, two of which add up beyond it, give sums that
// do not wrap round to a negative number. A base value of race 0 is changed to 5; the sums are
// then the race-based maxima's increments and race 1's base value.
TEST(StrayValuesRun, ARaceBaseValueEditAddsLargeMaximaAndBaseValuesWithoutWrapping) {
  const std::string kBaseValueEdit = "3e" "1" "8" "Y" "1" "3" "1{Line 5}" "0" "0" "0" "0";
  struct SumCase {
    const char* name;
    const char* overlay;
    std::function<Number(const GameState&)> cell;
    Number expected;
  };
  const SumCase cases[] = {
      // The highest value of ability 0 lies far above 20: its hidden modifiers, from value 11
      // on, are cleared (row 10 of MonsterTable column 30 is value 11 of its first band).
      {"hidden modifiers", "SystemSettings 14 1200000000\nRaceTable 1 1 1200000000\nMonsterTable 10 30 7\n",
       [](const GameState& s) { return s.tables.monsters.Cell(10, 30); }, 0},
      // The eight increments of 300,000,000 add up beyond the limit: they leave the largest
      // bonus (30, code 80) all the headroom it needs.
      {"bonus points", "SystemSettings 13 300000050\nSystemSettings 80 380\n",
       [](const GameState& s) { return s.tables.settings.Cell(80); }, 380},
  };
  for (const SumCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::MakerRun run(kBaseValueEdit + std::string(kSaveAndEnd));
    testing::WriteScenario(run, "E", 2, std::string("RaceTable 0 0 1\n") + c.overlay);
    EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);
    if (!run.ShotHas("first_menu", "180 190 2 2 13 シナリオをプレイする")) {
      ADD_FAILURE() << "the maker ended before save and end";
      continue;
    }
    EXPECT_EQ(c.cell(*PlayLoad(run.folder)), c.expected);
  }
}

// The 健康 modifier page counts from the highest value an ability reaches: a race-based special
// maximum's increment and a base value that add up beyond the largest whole number reach it.
TEST(StrayValuesRun, TheModifierPageOfAMaximumBeyondTheLimitCountsFromTheLargestWholeNumber) {
  test::ProgramRun run("3e" "1" "7" "4" "2" "{Shot page}");
  run.Scenario("E", 2, "SystemSettings 14 1200000000\nRaceTable 1 2 1200000000\n");
  run.Play();
  EXPECT_EQ(run.Count("@ 12 23 1 1 15 2147483647"), 1u);
  EXPECT_EQ(run.Count("@ 12 203 1 1 15 2147483638"), 1u);
}

// The character editor's full abilities under a race-based normal maximum: race 0's base value
// of ability 0 and the increment add up beyond the largest whole number, and the limit of 99
// holds for it as for every other ability.
TEST(StrayValuesRun, FullAbilitiesOfAMaximumBeyondTheLimitReachTheLimitOfNinetyNine) {
  test::ProgramRun run("3e" "5" "1" "X" "{Shot page}");
  run.Scenario("E", 2, "SystemSettings 13 1200000000\nRaceTable 0 1 1200000000\n");
  run.Play();
  for (int ability = 0; ability < kAbilityCount; ++ability) {
    SCOPED_TRACE(ability);
    EXPECT_EQ(run.ShotText("page", 10 + ability, 13, "99"), "99");
  }
}

// A growth count far below 0 gives every level the experience of level two, as a count of 1
// does: the class page's preview, and its growth check of a new experience for level two.
TEST(StrayValuesRun, AGrowthCountFarBelowZeroGivesEveryLevelTheExperienceOfLevelTwo) {
  test::ProgramRun run("3e" "1" "5" "1" "4" "{Shot preview}" "{Line 100}" "{Shot table}");
  run.Scenario("E", 2, "SystemSettings 58 -2147483648\n");
  run.Play();
  for (int level = 2; level <= 20; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(run.ShotText("preview", level - 1, 71, "     1000"), "     1000");
  }
  EXPECT_EQ(run.ShotText("table", 4, 57, " 100"), " 100");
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
