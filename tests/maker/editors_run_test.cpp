// The editors behind the maker's main menu through the whole program: a scenario opened for
// editing from the first menu, a few values changed in one editor, then save and end back to
// the first menu. A play load of the saved files gives the tables of a play load before the
// edit with exactly those values changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "../scenario/load_fixture.hpp"
#include "maker_fixture.hpp"
#include "program.hpp"
#include "program_run.hpp"
#include "scenario/items.hpp"
#include "scenario/settings.hpp"
#include "scenario/terms.hpp"

namespace tavro {
namespace {

using test::Click;
using test::PlayLoad;

template <class Rows>
void CompareRows(std::ostringstream& out, const char* table, const Rows& expected, const Rows& actual) {
  for (std::size_t r = 0; r < expected.size(); ++r) {
    for (std::size_t c = 0; c < expected[r].size(); ++c) {
      if (expected[r][c] != actual[r][c]) {
        out << table << "(" << r << ", " << c << "): expected " << expected[r][c] << ", got " << actual[r][c] << "\n";
      }
    }
  }
}
template <class Cells>
void CompareCells(std::ostringstream& out, const char* table, const Cells& expected, const Cells& actual,
                  std::size_t first = 0) {
  for (std::size_t i = first; i < expected.size(); ++i) {
    if (expected[i] != actual[i]) out << table << " " << i << ": expected " << expected[i] << ", got " << actual[i] << "\n";
  }
}

// Every table the four editors write, element by element.
std::string Differences(const GameState& expected, const GameState& actual) {
  std::ostringstream out;
  const ScenarioTables& e = expected.tables;
  const ScenarioTables& a = actual.tables;
  // Element 0 holds the scenario file's scramble key, drawn anew by each save.
  CompareCells(out, "SystemSettings", e.settings.cells, a.settings.cells, 1);
  CompareCells(out, "Terms", expected.terms, actual.terms);
  CompareCells(out, "AbilityNames", expected.names.ability_names, actual.names.ability_names);
  CompareRows(out, "FloorEncounters", e.floor_encounters.rows, a.floor_encounters.rows);
  CompareRows(out, "TreasureRanks", e.treasure_ranks.rows, a.treasure_ranks.rows);
  CompareRows(out, "MonsterTable", e.monsters.rows, a.monsters.rows);
  CompareRows(out, "MonsterNames", e.monster_names.rows, a.monster_names.rows);
  CompareRows(out, "ItemTable", e.items.rows, a.items.rows);
  CompareRows(out, "ItemNames", e.item_names.rows, a.item_names.rows);
  CompareCells(out, "InitialShopStock", e.initial_shop_stock.cells, a.initial_shop_stock.cells);
  CompareRows(out, "SpellTable", e.spells.rows, a.spells.rows);
  CompareRows(out, "CharacterRecords", e.characters.rows, a.characters.rows);
  CompareRows(out, "CharacterNames", e.character_names.rows, a.character_names.rows);
  CompareRows(out, "CharacterPurse", e.purse.rows, a.purse.rows);
  CompareCells(out, "PartyState", e.party.cells, a.party.cells);
  return out.str();
}

struct EditorCase {
  const char* editor;
  std::string script;                          // from the main menu back to it
  std::function<void(GameState&)> edits;       // the same changes through the accessors
};

TEST(EditorsRun, EachEditorsValuesComeBackFromAPlayLoadAfterSaveAndEnd) {
  const EditorCase cases[] = {
      {"settings",
       // The name and the goal item on composition page one, the negotiation chance on
       // difficulty page one, the tavern's word in the vocabulary.
       "1" "1" "1{Line 新しい迷宮}" "3{Line 5}" "0" "3" "2{Line 55}" "0" "I" "1{Line 酒場}" "0" "0",
       [](GameState& s) {
         s.terms[term::kScenarioName] = "新しい迷宮";
         s.tables.settings.Set(setting::kQuestItem, 5);
         s.tables.settings.Set(setting::kNegotiationChance, 55);
         s.terms[1] = "酒場";
       }},
      {"monster",
       // Monster 1: experience, hit points (faces, dice, bonus), a quoted name with a comma,
       // and monster 360 (the last cell of the list's third page) as its companion at 100 %.
       "3" + Click(60, 5) + "@{Line 60000}" "S{Line 99}{Line 300}{Line 99}" "5{Line \"A,B\"}" "^" +
           Click(500, 400) + Click(500, 400) + Click(600, 350) + "{Line 100}" "0",
       [](GameState& s) {
         MonsterTable& m = s.tables.monsters;
         m.Set(0, monster::kExperience, 60000);
         m.Set(0, monster::kHitPointFaces, 99);
         m.Set(0, monster::kHitPointDice, 300);
         m.Set(0, monster::kHitPointBonus, 99);
         m.Set(0, monster::kCompanion, 359);
         m.Set(0, monster::kCompanionChance, 100);
         s.tables.monster_names.At(0, 0) = "A,B             ";
       }},
      {"item",
       // Item 5: its name with a comma and its price.
       "4" + Click(60, 18 * 4 + 5) + "5{Line \"A,B\"}" "8{Line 33333333}" "0",
       [](GameState& s) {
         s.tables.item_names.At(5, 0) = "A,B";
         SetItemPrice(s.tables.items, 5, 33333333);
       }},
      {"character",
       // Record 0 from the roster: its name with a comma and a colon, level and gold.
       "5" "1" "1{Line \"K,n:1\"}" "6{Line 20}" "J{Line 7654321}" "0" "0",
       [](GameState& s) {
         s.tables.character_names.At(0) = "K,n:1";
         s.tables.characters.Set(0, character_field::kLevel, 20);
         s.tables.purse.At(0, purse::kGold) = 7654321;
       }},
  };
  for (const EditorCase& c : cases) {
    SCOPED_TRACE(c.editor);
    test::MakerRun run("3e" + c.script + "7" "1" "{Shot first_menu}");
    testing::WriteScenario(run, "E", 2);
    const std::unique_ptr<GameState> expected = PlayLoad(run.folder);
    c.edits(*expected);

    EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);
    EXPECT_TRUE(run.ShotHas("first_menu", "180 190 2 2 13 シナリオをプレイする"));
    EXPECT_EQ(run.Lines("E-S2.DAT").size(), 26211u);
    EXPECT_EQ(run.Lines("E-C2.DAT").size(), 3953u);
    EXPECT_EQ(Differences(*expected, *PlayLoad(run.folder)), "");
  }
}

// The temple's poison cure at a base of 0 % and a fee of 7 is stored as 1,000,007, seven
// digits before its offset: opened again after save-and-end, the temple page shows both.
TEST(EditorsRun, ATempleFeeReadsAsTypedWhenTheScenarioIsOpenedAgain) {
  test::ProgramRun run("3e" "1" "H" "1{Line 7}" "7{Line 0}" "0" "0" "7" "1"  // edit, save and end
                       "3e" "1" "H" "{Shot temple}");                       // open it again
  run.Scenario("E", 2, "");
  run.Play();
  EXPECT_EQ(run.ShotText("temple", 5, 23, "毒からの回復"), "毒からの回復");
  EXPECT_EQ(run.ShotText("temple", 5, 47, "   7"), "   7");
  EXPECT_EQ(run.ShotText("temple", 5, 67, "  0"), "  0");
  // The element's line holds every digit of its raised value.
  const std::string line = run.headless.files().ReadLines("E-S2.DAT")[1021];
  EXPECT_EQ(line.size(), 9u) << line;
  EXPECT_EQ(line.find_first_not_of(" 0123456789"), std::string::npos) << line;
}

// The uncursing fee is a number of the line: its sign position, its digits, a blank, then
// " ％", drawn alike before, during and after its change.
TEST(EditorsRun, TheTemplesUncursingLineShowsTheFeeAsANumberOfTheLine) {
  struct LineCase {
    const char* shot;
    std::string line;
  };
  const LineCase cases[] = {
      {"table", "アイテムの解呪料金  6   アイテム価格の  100  ％"},
      {"chooser", "アイテムの解呪料金      アイテム価格の  100  ％"},
      {"changed", "アイテムの解呪料金  6   アイテム価格の  50  ％"},
  };
  test::ProgramRun run("3e" "1" "H" "{Shot table}" "6" "{Shot chooser}" "5" "{Shot changed}");
  run.Scenario("E", 2, "");
  run.Play();
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.shot);
    EXPECT_EQ(run.ShotText(c.shot, 16, 23, c.line + " "), c.line + " ");
  }
}

// "取り消し" under the item lists of the copy and of the after-break item answers every click
// left of its box's right edge, the column of pixels left of the box included.
TEST(EditorsRun, TheItemListsCancelBoxTakesClicksFromTheLeftEdgeOfTheWindow) {
  struct CancelCase {
    const char* list;
    std::string opener;  // from item 5's sheet
    int x, y;
  };
  const CancelCase cases[] = {
      {"copy target", "4" "1", 0, 384},
      {"copy target", "4" "1", 85, 425},
      {"after-break item", "J", 0, 425},
      {"after-break item", "J", 85, 384},
  };
  for (const CancelCase& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    test::MakerRun run("3e" "4" + Click(60, 18 * 4 + 5) + c.opener + Click(c.x, c.y));
    testing::WriteScenario(run, "E", 2);
    EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);
    // Item 5's sheet again, with the last row of its middle column.
    EXPECT_EQ(run.screen().GridRow(23).find("B 性別"), 0u) << run.screen().GridRow(23);
    EXPECT_EQ(run.screen().GridRow(22).find("取り消し"), std::string::npos);
  }
}

TEST(EditorsRun, ARenamedTavernShowsInTheTestPlayAfterSaveAndEnd) {
  // The vocabulary's first word, then save and end with a test play of the saved scenario.
  test::MakerRun run("3e" "1" "I" "1{Line 酒場}" "0" "0" "7" "2" "x");
  testing::WriteScenario(run, "E", 2);
  EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);
  EXPECT_EQ(run.screen().GridRow(4).find("1   酒場"), 2u);
  EXPECT_NE(run.screen().GridRow(2).find("B  シナリオ編集に戻る"), std::string::npos);
}

}  // namespace
}  // namespace tavro
