// Saves and loads of whole scenarios: every table comes back exactly, whatever the keys.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "../scenario/load_fixture.hpp"
#include "data_files/character_file.hpp"
#include "data_files/floor_file.hpp"
#include "data_files/load_checks.hpp"
#include "data_files/scenario_file.hpp"
#include "data_files/scramble.hpp"
#include "data_files/value_line.hpp"
#include "scenario/table_reset.hpp"

namespace tavro::testing {
namespace {

// Plain values as the tables hold them: whole numbers from the lowest age (-32000) up to
// 899,999. Each element's own range, up to its edges, is the element ranges' test.
struct Filler {
  // The fixed seed makes every run draw the same values in the same order, so a failing table can
  // be filled again exactly. Adding or moving a draw in FillEverything shifts every value drawn
  // after it.
  std::mt19937 generator{20261212};
  Number Value() {
    // Draws an int over the whole plain range and turns it into a Number, so every value is whole,
    // from -32000 to 899999.
    return static_cast<Number>(std::uniform_int_distribution<int>(-32000, 899999)(generator));
  }
  // Purse cells are 32-bit integers, not Numbers, so they get their own wider draw of up to two
  // thousand million either way, short of the int32 limits.
  std::int32_t Whole() { return std::uniform_int_distribution<std::int32_t>(-2000000000, 2000000000)(generator); }
  // Builds a text of one to five fragments: one, then generator() % 5 more, so a draw of 3 gives
  // four fragments.
  std::string Text() {
    // The fragments mix multibyte and half-width characters with a blank, a comma and a colon, the
    // characters the item reader splits at or trims, so names that would be cut still have to come
    // back whole.
    static const std::string fragments[] = {"剣", "A", "b", "盾の", "7", "ｶﾅ", "x y", "a,b", "c:d", "ー"};
    std::string text = fragments[generator() % 10];
    for (int n = static_cast<int>(generator() % 5); n > 0; --n) text += fragments[generator() % 10];
    return text;
  }
  template <class Table>
  void Cells(Table& table) {
    for (auto& row : table.rows) {
      for (Number& cell : row) cell = Value();
    }
  }
  template <class Record>
  void Elements(Record& record) {
    for (Number& cell : record.cells) cell = Value();
  }
  template <class Table>
  void Names(Table& names) {
    for (auto& row : names.rows) {
      for (std::string& name : row) name = Text();
    }
  }
};

// Gives every table that CompareScenario checks, and the test scenario's floors, values drawn from
// one Filler, so the writer saves non-zero data nearly everywhere.
void FillEverything(GameState& s, test::TestScenario& scenario) {
  Filler fill;
  ScenarioTables& t = s.tables;
  fill.Cells(t.classes);
  fill.Cells(t.races);
  // The settings are filled first; the cell below then replaces its random value with a form it
  // must keep.
  fill.Elements(t.settings);
  // A temple cure at a base chance of 0 % with a fee of 5000: seven digits ending in 0.
  t.settings.Cell(20) = 1005000;
  fill.Cells(t.floor_encounters);
  fill.Cells(t.chest_traps);
  fill.Cells(t.spells);
  fill.Cells(t.treasure_ranks);
  fill.Cells(t.floor_access_rules);
  fill.Cells(t.items);
  fill.Cells(t.monsters);
  fill.Elements(t.initial_shop_stock);
  fill.Cells(t.characters);
  fill.Elements(t.party);
  // The remaining steps of the two party effects are in neither layout.
  t.party.Cell(party_field::kFloatingSteps.cell) = 0;
  t.party.Cell(party_field::kInvisibleSteps.cell) = 0;
  // The purse takes Whole draws, because its cells are std::int32_t and not Number.
  for (auto& row : t.purse.rows) {
    for (std::int32_t& cell : row) cell = fill.Whole();
  }
  // The visited map runs column by column, then square by square, then over each square's own
  // cells.
  for (auto& column : t.visited.cells) {
    for (auto& square : column) {
      for (Number& cell : square) cell = fill.Value();
    }
  }
  for (Number& cell : t.shop_stock.items) cell = fill.Value();
  // Draws 1,000,000 to 3,000,000 and divides by 1e6, giving a factor from 1.0 to 3.0 with up to
  // six decimals; a draw of 2718281 gives 2.718281.
  for (int k = 0; k < kClassCount; ++k) {
    t.class_exp_factor[static_cast<std::size_t>(k)] =
        static_cast<Number>(std::uniform_int_distribution<int>(1000000, 3000000)(fill.generator) / 1e6);
  }
  fill.Names(t.class_names);
  fill.Names(t.race_names);
  fill.Names(t.monster_names);
  fill.Names(t.item_names);
  fill.Names(t.spell_names);
  fill.Names(t.trap_names);
  fill.Names(t.character_names);
  // Terms and ability names are texts as well, so they take the same fragment texts as the name
  // tables.
  for (std::string& term : s.terms) term = fill.Text();
  for (std::string& name : s.names.ability_names) name = fill.Text();
  // A known PIN, so that after the load the two PinWords can be lowered and compared with it.
  s.scenario_pin = 9081726;
  // Each floor gets random cells and settings, and message bytes from 0 to 255 at positions 1 to
  // kFloorMessageBytes.
  for (auto& floor : scenario.floors) {
    for (auto& column : floor.cells.cells) {
      for (auto& square : column) {
        for (Number& cell : square) cell = fill.Value();
      }
    }
    for (Number& setting : floor.settings) setting = fill.Value();
    for (int m = 0; m < kFloorMessageCount; ++m) {
      for (int p = 1; p <= kFloorMessageBytes; ++p) {
        floor.messages.At(m, p) = static_cast<Number>(fill.generator() % 256);
      }
    }
  }
}

// Every difference between two tables, "Table[i][j]: expected != actual", at most a few.
struct Differences {
  // Collects the printed lines; count goes on counting past the five that are printed, so the
  // summary gives the full total.
  std::ostringstream out;
  int count = 0;
  template <class A>
  void Check(const char* name, int i, int j, const A& expected, const A& actual) {
    // Uses ==, so Numbers must match bit for bit in value; any rounding on the way through the
    // file counts as a difference.
    if (expected == actual) return;
    // Only the first five differences are written out; the rest are counted but not printed.
    if (++count <= 5) out << name << "[" << i << "][" << j << "]: " << expected << " != " << actual << "\n";
  }
  template <class Table>
  void Rows(const char* name, const Table& e, const Table& a) {
    // Walks the shape of the expected table and indexes the actual one the same way.
    for (std::size_t i = 0; i < e.rows.size(); ++i) {
      for (std::size_t j = 0; j < e.rows[i].size(); ++j) {
        Check(name, static_cast<int>(i), static_cast<int>(j), e.rows[i][j], a.rows[i][j]);
      }
    }
  }
  template <class Record>
  void Cells(const char* name, const Record& e, const Record& a) {
    // A flat record has one index, so its column is reported as 0.
    for (std::size_t i = 0; i < e.cells.size(); ++i) Check(name, static_cast<int>(i), 0, e.cells[i], a.cells[i]);
  }
  template <class Array>
  void Flat(const char* name, const Array& e, const Array& a) {
    for (std::size_t i = 0; i < e.size(); ++i) Check(name, static_cast<int>(i), 0, e[i], a[i]);
  }
};

// Returns an empty string when everything matches, so a test comparing it with "" prints the
// differences when it fails.
std::string CompareScenario(const GameState& e, const GameState& a) {
  const ScenarioTables& x = e.tables;
  const ScenarioTables& y = a.tables;
  Differences d;
  d.Cells("SystemSettings", x.settings, y.settings);
  d.Rows("ClassTable", x.classes, y.classes);
  d.Rows("ClassNames", x.class_names, y.class_names);
  d.Flat("ClassExpFactor", x.class_exp_factor, y.class_exp_factor);
  d.Rows("RaceTable", x.races, y.races);
  d.Rows("RaceNames", x.race_names, y.race_names);
  d.Rows("MonsterTable", x.monsters, y.monsters);
  d.Rows("MonsterNames", x.monster_names, y.monster_names);
  d.Rows("ItemTable", x.items, y.items);
  d.Rows("ItemNames", x.item_names, y.item_names);
  d.Rows("SpellTable", x.spells, y.spells);
  // Spell 0 has no name in the file.
  for (int s = 1; s < kSpellCount; ++s) d.Check("SpellNames", s, 0, x.spell_names.At(s), y.spell_names.At(s));
  d.Rows("TreasureRanks", x.treasure_ranks, y.treasure_ranks);
  d.Rows("ChestTraps", x.chest_traps, y.chest_traps);
  d.Rows("TrapNames", x.trap_names, y.trap_names);
  d.Rows("FloorEncounters", x.floor_encounters, y.floor_encounters);
  d.Rows("FloorAccessRules", x.floor_access_rules, y.floor_access_rules);
  d.Cells("InitialShopStock", x.initial_shop_stock, y.initial_shop_stock);
  // Only the first check word is compared directly; words 1 and 2 hold the PIN and are checked
  // after lowering.
  d.Check("ScenarioIdentity", 0, 0, x.check_words[0], y.check_words[0]);
  d.Rows("CharacterRecords", x.characters, y.characters);
  d.Rows("CharacterPurse", x.purse, y.purse);
  d.Rows("CharacterNames", x.character_names, y.character_names);
  d.Cells("PartyState", x.party, y.party);
  for (int i = 0; i < kGridSize; ++i) {
    // Each square is compared as a flat array, so a reported index is the cell within the square,
    // not its place on the grid.
    for (int j = 0; j < kGridSize; ++j) d.Flat("VisitedMap", x.visited.cells[i][j], y.visited.cells[i][j]);
  }
  d.Flat("ShopStock", x.shop_stock.items, y.shop_stock.items);
  d.Flat("Terms", e.terms, a.terms);
  d.Flat("AbilityNames", e.names.ability_names, a.names.ability_names);
  // Ends the report with the total, which includes any differences that were not printed.
  if (d.count > 0) d.out << d.count << " differences\n";
  return d.out.str();
}

TEST(SaveAndLoad, EveryTableComesBackExactly) {
  // The writer builds a scenario with prefix "Q" and 30 floors, fills it with random values and
  // writes it.
  HeadlessGame run("");
  auto& writer = *run.game;
  auto scenario = test::BuildTestScenario(writer, "Q", 30);
  FillEverything(writer.state, scenario);
  test::WriteTestScenario(writer, scenario);

  // A fresh Game on the same headless platform reads the files the writer wrote, so nothing is
  // carried over in memory.
  auto reader = std::make_unique<Game>(run.headless.platform());
  reader->state.scenario_prefix = "Q";
  ASSERT_TRUE(ReadAndUnscramble(*reader));
  EXPECT_EQ(CompareScenario(writer.state, reader->state), "");
  // Play leaves the PinWords keyed; lowered they give the PIN back.
  const Number key = reader->state.tables.settings.Cell(0);
  // kLowerAlways subtracts the offset even from a stored 0, so a word is always taken as raised.
  const auto lowered = [&](int w) {
    return Lower(reader->state.tables.check_words[static_cast<std::size_t>(w)],
                 ScrambleOffset(Scrambled::kScenarioCheckWords, key, w), ZeroRule::kLowerAlways);
  };
  EXPECT_EQ(PinFromWords(lowered(1), lowered(2)), 9081726);

  // Every floor, read into the store and lowered as FLREAD lowers it.
  for (int f = 1; f <= 30; ++f) {
    // words[0] keys the other two words: word 1 lowers to the scenario identity and word 2 to the
    // floor number.
    const FloorReadBack back = ReadFloorAsPlay(*reader, "Q", f);
    const std::array<Number, 3>& words = back.words;
    const test::TestFloor& expected = scenario.floors[static_cast<std::size_t>(f - 1)];
    EXPECT_TRUE(back.floor.cells.cells == expected.cells.cells) << "floor " << f;
    EXPECT_EQ(back.floor.settings, expected.settings) << "floor " << f;
    EXPECT_TRUE(back.floor.messages.codes == expected.messages.codes) << "floor " << f;
    EXPECT_EQ(Lower(words[1], ScrambleOffset(Scrambled::kFloorIdentityWord, words[0]), ZeroRule::kLowerAlways),
              writer.state.tables.check_words[0]);
    EXPECT_EQ(Lower(words[2], ScrambleOffset(Scrambled::kFloorNumberWord, words[0]), ZeroRule::kLowerAlways), f);
  }
}

// Each save changes the key, so two saves of the same scenario give different bytes on disk but
// must load to the same tables.
TEST(SaveAndLoad, TwoSavesDifferOnDiskAndLoadEqual) {
  HeadlessGame run("");
  auto& writer = *run.game;
  test::BuildTestScenario(writer, "P", 1);
  SaveScenarioFile(writer);
  SaveCharacterFile(writer);
  // The saves write P-S2.DAT and P-C2.DAT for prefix "P"; their first contents are kept to compare
  // with the second save.
  const std::string first_scenario = run.temp.Read("P-S2.DAT");
  const std::string first_characters = run.temp.Read("P-C2.DAT");
  auto first = std::make_unique<Game>(run.headless.platform());
  first->state.scenario_prefix = "P";
  ASSERT_TRUE(ReadAndUnscramble(*first));

  SaveScenarioFile(writer);
  SaveCharacterFile(writer);
  EXPECT_NE(run.temp.Read("P-S2.DAT"), first_scenario);
  EXPECT_NE(run.temp.Read("P-C2.DAT"), first_characters);
  auto second = std::make_unique<Game>(run.headless.platform());
  second->state.scenario_prefix = "P";
  ASSERT_TRUE(ReadAndUnscramble(*second));
  // The key differs; everything it keys comes back the same.
  first->state.tables.settings.Cell(0) = second->state.tables.settings.Cell(0);
  EXPECT_EQ(CompareScenario(first->state, second->state), "");
}

}  // namespace
}  // namespace tavro::testing
