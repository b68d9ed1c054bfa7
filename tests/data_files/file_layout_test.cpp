// The three data-file layouts: the first and last line of every item, the line of single
// elements (row before column, each layer in its own scan), and the keys in the clear where
// their layouts put them.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "../scenario/load_fixture.hpp"
#include "data_files/character_file.hpp"
#include "data_files/floor_file.hpp"
#include "data_files/scenario_file.hpp"
#include "data_files/value_line.hpp"

namespace tavro::testing {
namespace {

using Lines = std::vector<std::pair<int, int>>;

// The 1-based first and last line of each of the 44 scenario-file items in writing order; each
// item starts one line after the previous one ends, and the last ends at 26211, the line count
// asserted for the written file below.
const Lines kScenarioItemLines = {
    {1, 13},         {14, 93},        {94, 101},       {102, 116},      {117, 131},
    {132, 373},      {374, 613},      {614, 913},      {914, 1001},     {1002, 1075},
    {1076, 1180},    {1181, 1210},    {1211, 1696},    {1697, 1699},    {1700, 2059},
    {2060, 2089},    {2090, 4025},    {4026, 6425},    {6426, 6546},    {6547, 6554},
    {6555, 6674},    {6675, 6795},    {6796, 7155},    {7156, 7518},    {7519, 8244},
    {8245, 8484},    {8485, 8492},    {8493, 8504},    {8505, 8625},    {8626, 8651},
    {8652, 9135},    {9136, 9735},    {9736, 17175},   {17176, 24615},  {24616, 24660},
    {24661, 24780},  {24781, 24796},  {24797, 25036},  {25037, 25141},  {25142, 25171},
    {25172, 25191},  {25192, 25671},  {25672, 26151},  {26152, 26211}};
const Lines kCharacterItemLines = {{1, 20},       {21, 820},     {821, 940},    {941, 943},
                                   {944, 2143},   {2144, 2162},  {2163, 2283},  {2284, 2503},
                                   {2504, 2513},  {2514, 2753},  {2754, 3953}};
const Lines kFloorItemLines = {{1, 400},     {401, 403},   {404, 803},   {804, 943},
                               {944, 1343},  {1344, 1347}, {1348, 1747}, {1748, 2147},
                               {2148, 2547}, {2548, 2947}, {2948, 3347}, {3348, 3487}};

// The lines each item takes, counted as the writer writes them one item after another.
template <class WriteItem>
Lines ItemLines(int items, WriteItem write) {
  // One writer takes every item in turn, so an item's first line is one past all the lines already
  // written: if item 1 writes 13 lines it gets {1, 13} and item 2 starts at 14.
  ItemWriter writer;
  Lines lines;
  for (int item = 1; item <= items; ++item) {
    const int first = static_cast<int>(writer.Lines().size()) + 1;
    write(writer, item);
    // The last line is read after the write; an item that wrote nothing would get a last line one
    // below its first.
    lines.emplace_back(first, static_cast<int>(writer.Lines().size()));
  }
  return lines;
}

TEST(FileLayout, ItemsStandOnTheirLines) {
  HeadlessGame run("");
  auto scenario = test::BuildTestScenario(*run.game, "L", 1);
  GameState& state = run.state();
  // Items are numbered from 1, so the vector's first pair belongs to item 1.
  EXPECT_EQ(ItemLines(kScenarioFileItems, [&](ItemWriter& w, int item) { WriteScenarioItem(state, w, item, 0); }),
            kScenarioItemLines);
  // The same words object is handed to every item call, here and in the element test below.
  CharacterFileWords words;
  EXPECT_EQ(ItemLines(kCharacterFileItems, [&](ItemWriter& w, int item) { WriteCharacterItem(state, w, item, words); }),
            kCharacterItemLines);
  // A zeroed three-value header stands in for the floor file's header in both tests.
  std::array<Number, 3> header{};
  test::TestFloor& floor = scenario.floors[0];
  EXPECT_EQ(ItemLines(kFloorFileItems,
                      [&](ItemWriter& w, int item) {
                        WriteFloorItem({floor.cells, floor.settings.data(), floor.messages, header}, w, item);
                      }),
            kFloorItemLines);
}

// Each case puts a marker into one element; the marker must stand on that line alone.
struct ElementLine {
  // Only a label for SCOPED_TRACE, so a failure names the element it concerns.
  const char* element;
  std::function<void(ScenarioTables&, test::TestFloor&, Number)> put;
  // The single 1-based line that must change once the marker is put.
  int line;
};

TEST(FileLayout, ElementsStandOnTheLinesOfTheirIndices) {
  HeadlessGame run("");
  auto scenario = test::BuildTestScenario(*run.game, "L", 1);
  GameState& state = run.state();
  ScenarioTables& tables = state.tables;
  test::TestFloor& floor = scenario.floors[0];
  using T = ScenarioTables;
  using F = test::TestFloor;
  const std::vector<ElementLine> scenario_cases = {
      {"ClassTable 3, 5", [](T& t, F&, Number v) { t.classes.Cell(3, 5) = v; }, 679},
      {"ClassExpFactorParts 3, 1", [](T& t, F&, Number v) { t.class_exp_factor_parts[3][1] = v; }, 693},
      {"RaceTable 2, 7", [](T& t, F&, Number v) { t.races.Cell(2, 7) = v; }, 943},
      {"SystemSettings 80", [](T& t, F&, Number v) { t.settings.Cell(80) = v; }, 8632},
      {"FloorEncounters 20, 4", [](T& t, F&, Number v) { t.floor_encounters.Cell(20, 4) = v; }, 25076},
      {"SpellTable 90, 2", [](T& t, F&, Number v) { t.spells.Cell(90, 2) = v; }, 24717},
      {"FloorAccessRules 16, 1", [](T& t, F&, Number v) { t.floor_access_rules.Cell(16, 1) = v; }, 25145},
      {"ItemTable 5, 3", [](T& t, F&, Number v) { t.items.Cell(5, 3) = v; }, 2173},
      {"ItemTable 7, 18", [](T& t, F&, Number v) { t.items.Cell(7, 18) = v; }, 7178},
      {"ItemTable 7, 22", [](T& t, F&, Number v) { t.items.Cell(7, 22) = v; }, 7563},
      {"ItemTable 7, 29", [](T& t, F&, Number v) { t.items.Cell(7, 29) = v; }, 8682},
      {"ItemTable 200, 30", [](T& t, F&, Number v) { t.items.Cell(200, 30) = v; }, 12215},
      {"MonsterTable 4, 19", [](T& t, F&, Number v) { t.monsters.Cell(4, 19) = v; }, 4125},
      {"MonsterTable 4, 22", [](T& t, F&, Number v) { t.monsters.Cell(4, 22) = v; }, 6809},
      {"MonsterTable 4, 28", [](T& t, F&, Number v) { t.monsters.Cell(4, 28) = v; }, 9158},
      {"MonsterTable 359, 0", [](T& t, F&, Number v) { t.monsters.Cell(359, 0) = v; }, 24585},
      {"ClassTable 14, 20", [](T& t, F&, Number v) { t.classes.Cell(14, 20) = v; }, 24660},
      {"RaceTable 7, 11", [](T& t, F&, Number v) { t.races.Cell(7, 11) = v; }, 24795},
      {"InitialShopStock 200", [](T& t, F&, Number v) { t.initial_shop_stock.Cell(200) = v; }, 24876},
  };
  const std::vector<ElementLine> character_cases = {
      {"CharacterRecords 19, 39", [](T& t, F&, Number v) { t.characters.Cell(19, 39) = v; }, 820},
      {"CharacterRecords 2, 45", [](T& t, F&, Number v) { t.characters.Cell(2, 45) = v; }, 2311},
      {"CharacterPurse 3, 2", [](T& t, F&, Number v) { t.purse.At(3, 2) = static_cast<std::int32_t>(v); }, 841},
      {"VisitedMap 2, 3, 1", [](T& t, F&, Number v) { t.visited.Cell(2, 3, 1) = v; }, 1074},
      {"VisitedMap 2, 3, 4", [](T& t, F&, Number v) { t.visited.Cell(2, 3, 4) = v; }, 2884},
      {"PartyState 25", [](T& t, F&, Number v) { t.party.Cell(25) = v; }, 2508},
      {"ShopStock 121", [](T& t, F&, Number v) { t.shop_stock.At(121) = v; }, 2514},
  };
  // By these expected lines each layer fills its own 400-line item, and the layers follow in the
  // order 1, 2, 3, 0, 5, 6, 7, 4 rather than by number.
  const std::vector<ElementLine> floor_cases = {
      {"layer 1 at 17, 2", [](T&, F& f, Number v) { f.cells.Cell(17, 2, 1) = v; }, 43},
      {"layer 2 at 17, 2", [](T&, F& f, Number v) { f.cells.Cell(17, 2, 2) = v; }, 461},
      {"layer 3 at 17, 2", [](T&, F& f, Number v) { f.cells.Cell(17, 2, 3) = v; }, 1301},
      {"layer 0 at 17, 2", [](T&, F& f, Number v) { f.cells.Cell(17, 2, 0) = v; }, 1690},
      {"layer 5 at 17, 2", [](T&, F& f, Number v) { f.cells.Cell(17, 2, 5) = v; }, 1790},
      {"layer 6 at 17, 2", [](T&, F& f, Number v) { f.cells.Cell(17, 2, 6) = v; }, 2205},
      {"layer 7 at 17, 2", [](T&, F& f, Number v) { f.cells.Cell(17, 2, 7) = v; }, 2905},
      {"layer 4 at 17, 2", [](T&, F& f, Number v) { f.cells.Cell(17, 2, 4) = v; }, 3290},
      {"message 3 byte 5", [](T&, F& f, Number v) { f.messages.At(3, 5) = v; }, 892},
      {"message 8 byte 28", [](T&, F& f, Number v) { f.messages.At(8, 28) = v; }, 3459},
      {"floor setting 2", [](T&, F& f, Number v) { f.settings[2] = v; }, 1346},
  };
  CharacterFileWords words;
  std::array<Number, 3> header{};
  // Writes every item, puts the marker, and writes every item again; the lines that differ must be
  // exactly the case's line.
  const auto check = [&](const std::vector<ElementLine>& cases, int items, auto write) {
    // The marker has to differ from what the element already holds, or no line would change and
    // the case would fail.
    constexpr Number kMarker = 123457;
    for (const ElementLine& c : cases) {
      SCOPED_TRACE(c.element);
      ItemWriter before;
      for (int item = 1; item <= items; ++item) write(before, item);
      // Markers are never taken back, so a later case sees earlier markers in both writes and only
      // its own element differs.
      c.put(tables, floor, kMarker);
      ItemWriter after;
      for (int item = 1; item <= items; ++item) write(after, item);
      const std::vector<std::string> before_lines = before.Lines();
      const std::vector<std::string> after_lines = after.Lines();
      std::vector<int> changed;
      for (std::size_t i = 0; i < after_lines.size(); ++i) {
        // Stored 1-based so it compares directly with the case's line number.
        if (after_lines[i] != before_lines[i]) changed.push_back(static_cast<int>(i) + 1);
      }
      EXPECT_EQ(changed, std::vector<int>{c.line});
      // Only checked when one line changed, so the index below stays within the written lines.
      if (changed.size() == 1) {
        // A value line holds the number with one blank before and after it.
        EXPECT_EQ(after_lines[static_cast<std::size_t>(changed[0] - 1)], " 123457 ");
      }
    }
  };
  check(scenario_cases, kScenarioFileItems,
        [&](ItemWriter& w, int item) { WriteScenarioItem(state, w, item, 0); });
  check(character_cases, kCharacterFileItems,
        [&](ItemWriter& w, int item) { WriteCharacterItem(state, w, item, words); });
  check(floor_cases, kFloorFileItems, [&](ItemWriter& w, int item) {
    WriteFloorItem({floor.cells, floor.settings.data(), floor.messages, header}, w, item);
  });
}

TEST(FileLayout, WrittenFilesHoldTheirKeysInTheClear) {
  HeadlessGame run("");
  // An empty scenario name makes every file name begin at the dash; ten floors are built so that
  // floor 10 has its own file.
  test::WriteTestScenario(*run.game, test::BuildTestScenario(*run.game, "", 10));
  const auto lines = [&](const std::string& name) { return run.headless.files().ReadLines(name); };
  const auto scenario = lines("-S2.DAT");
  ASSERT_EQ(scenario.size(), 26211u);
  // The first line of the scenario file is the scenario's title, written as text.
  EXPECT_EQ(scenario[0], "テストの迷宮");
  EXPECT_EQ(scenario[1001], NumberText(run.state().tables.settings.Cell(0)));
  const auto characters = lines("-C2.DAT");
  ASSERT_EQ(characters.size(), 3953u);
  EXPECT_EQ(characters[0], "勇者");
  const Number character_key = ItemReader({characters[940]}).Number();
  EXPECT_GE(character_key, 1);
  EXPECT_LE(character_key, 999999);
  // Floor 10's file name ends in A; every floor file has its 3,487 lines.
  EXPECT_EQ(lines("-AF2.DAT").size(), 3487u);
  // The floor number is written in hexadecimal: 30 gives 1E and 16 gives 10, and true adds the 2
  // before the extension while false leaves it out.
  EXPECT_EQ(FloorFileName("7", 30, true), "7-1EF2.DAT");
  EXPECT_EQ(FloorFileName("7", 16, false), "7-10F.DAT");
}

}  // namespace
}  // namespace tavro::testing
