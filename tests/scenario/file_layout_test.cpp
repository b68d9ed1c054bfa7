// The three data-file layouts: the first and last line of every item, and the keys in the
// clear where their layouts put them.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "load_fixture.hpp"
#include "scenario/character_file.hpp"
#include "scenario/floor_file.hpp"
#include "scenario/scenario_file.hpp"
#include "scenario/value_line.hpp"

namespace tavro::testing {
namespace {

using Lines = std::vector<std::pair<int, int>>;

// Forty-four scenario items; the last ends at 26,211, the line count the written file is checked
// against below.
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
// Eleven character items ending at 3,953, the written character file's line count.
const Lines kCharacterItemLines = {{1, 20},       {21, 820},     {821, 940},    {941, 943},
                                   {944, 2143},   {2144, 2162},  {2163, 2283},  {2284, 2503},
                                   {2504, 2513},  {2514, 2753},  {2754, 3953}};
// Twelve floor items ending at 3,487, each floor file's line count.
const Lines kFloorItemLines = {{1, 400},     {401, 403},   {404, 803},   {804, 943},
                               {944, 1343},  {1344, 1347}, {1348, 1747}, {1748, 2147},
                               {2148, 2547}, {2548, 2947}, {2948, 3347}, {3348, 3487}};

// The lines each item takes, counted as the writer writes them one item after another.
template <class WriteItem>
Lines ItemLines(int items, WriteItem write) {
  // One writer takes every item in turn, so each range starts just after the lines already
  // written: if item 1 writes 13 lines it is (1, 13) and item 2 starts at 14. An item that wrote
  // nothing would show as (first, first - 1).
  ItemWriter writer;
  Lines lines;
  for (int item = 1; item <= items; ++item) {
    const int first = static_cast<int>(writer.Lines().size()) + 1;
    write(writer, item);
    lines.emplace_back(first, static_cast<int>(writer.Lines().size()));
  }
  return lines;
}

TEST(FileLayout, ItemsStandOnTheirLines) {
  HeadlessGame run("");
  auto scenario = test::BuildTestScenario(*run.game, "L", 1);
  GameState& state = run.state();
  EXPECT_EQ(ItemLines(kScenarioFileItems, [&](ItemWriter& w, int item) { WriteScenarioItem(state, w, item, 0); }),
            kScenarioItemLines);
  CharacterFileWords words;
  EXPECT_EQ(ItemLines(kCharacterFileItems, [&](ItemWriter& w, int item) { WriteCharacterItem(state, w, item, words); }),
            kCharacterItemLines);
  // The floor's three header words, passed as zero.
  std::array<Number, 3> header{};
  test::TestFloor& floor = scenario.floors[0];
  EXPECT_EQ(ItemLines(kFloorFileItems,
                      [&](ItemWriter& w, int item) {
                        WriteFloorItem({floor.cells, floor.settings.data(), floor.messages, header}, w, item);
                      }),
            kFloorItemLines);
}

TEST(FileLayout, WrittenFilesHoldTheirKeysInTheClear) {
  HeadlessGame run("");
  // Ten floors with an empty prefix, so every file name begins with the dash.
  test::WriteTestScenario(*run.game, test::BuildTestScenario(*run.game, "", 10));
  const auto lines = [&](const std::string& name) { return run.headless.files().ReadLines(name); };
  const auto scenario = lines("-S2.DAT");
  ASSERT_EQ(scenario.size(), 26211u);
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
  // The floor number is written in hexadecimal (10 as A, 16 as 10, 30 as 1E), and the true flag
  // adds the 2 after F.
  EXPECT_EQ(FloorFileName("7", 30, true), "7-1EF2.DAT");
  EXPECT_EQ(FloorFileName("7", 16, false), "7-10F.DAT");
}

}  // namespace
}  // namespace tavro::testing
