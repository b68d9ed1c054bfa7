// The item editor's pages that reach beyond one field: the all-items modes, which write items
// 1-120 only, and the miracle page with the list it shows.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "item_editor_fixture.hpp"

namespace tavro::test {
namespace {

using Cells = std::vector<std::pair<int, Number>>;

// Every item starts with the same cells; the script works on item 2. Items first-120 must end
// with the in-scope cells, item 2 also with its own, and every other item as it was.
struct AllItemsCase {
  const char* name;
  Cells before;
  std::string script;
  int first;
  Cells in_scope;
  Cells item2;
};

class ItemAllItemsTest : public ItemEditorTest, public ::testing::WithParamInterface<AllItemsCase> {};

TEST_P(ItemAllItemsTest, WritesItemsUpTo120Only) {
  const AllItemsCase& c = GetParam();
  StartEditor(PickItem(2) + c.script + "0");
  for (int i = 1; i <= kLastItem; ++i) {
    for (const auto& [column, value] : c.before) Cell(i, column) = value;
  }
  std::vector<ItemRow> expected;
  for (int i = 0; i <= kLastItem; ++i) expected.push_back(Row(i));
  for (int i = c.first; i <= 120; ++i) {
    for (const auto& [column, value] : c.in_scope) expected[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)] = value;
  }
  for (const auto& [column, value] : c.item2) expected[2][static_cast<std::size_t>(column)] = value;
  ASSERT_TRUE(Run()) << c.name;
  EXPECT_TRUE(input().ScriptUsedUp()) << c.name;
  for (int i = 1; i <= kLastItem; ++i) {
    EXPECT_EQ(ItemRowDifferences(expected[static_cast<std::size_t>(i)], Row(i)), "") << c.name << ": item " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ItemAllItemsTest,
    ::testing::Values(
        // Bit 11 is stored inverted: shown 1 is a clear bit. The digits above the bits stay.
        AllItemsCase{"carry bit 11 by keys", {{26, 32049}}, "VZC2" "0", 1, {{26, 30001}}, {}},
        AllItemsCase{"carry bit 0 by clicks", {{26, 30000}},
                     "V" + Click(200, 45) + Click(100, 80) + Click(300, 170) + Click(400, 400), 1, {{26, 30001}}, {}},
        // "Z" twice changes nothing; the bit then flips for item 2 alone.
        AllItemsCase{"the mode turned off again", {{26, 0}}, "VZZ1" "0", 1, {}, {{26, 1}}},
        // The breath chance leaves item 1 alone.
        AllItemsCase{"fire breath chance", {{17, 4200}},
                     MiddleRow(16) + Click(300, 80) + Click(200, 150) + GridBox(30) + "0", 2, {{17, 4270}},
                     {{15, 10000}}},
        AllItemsCase{"breath amount", {{20, 7}},
                     MiddleRow(16) + Click(300, 130) + Click(200, 150) + Click(200, 150) + Click(200, 150) + GridBox(49) +
                         "0",
                     1, {{20, 9907}}, {{15, 10000}}},
        AllItemsCase{"cold spell amount -20", {{24, 5}},
                     MiddleRow(17) + Click(300, 240) + Click(400, 130) + NegativeBox(20) + "0", 1, {{24, 18005}},
                     {{7, 10}}},
        // The current item's scope goes with the chance.
        AllItemsCase{"petrification chance and scope", {{20, 20000}},
                     MiddleRow(19) + Click(300, 190) + Click(100, 170) + Click(200, 100) + GridBox(39) + "0", 1,
                     {{20, 10000}, {25, 9900}}, {{8, 10000}}},
        AllItemsCase{"poison special attack", {{20, 15533}},
                     MiddleRow(18) + Click(300, 290) + Click(200, 150) + GridBox(60) + "0", 1, {{20, 15540}},
                     {{7, 100}}},
        // Typed entry never offers the mode.
        AllItemsCase{"typed breath chance", {{17, 0}}, "K2" "1{Line 30}" "0", 1, {}, {{15, 10000}, {17, 70}}}),
    [](const ::testing::TestParamInfo<AllItemsCase>& info) { return "case" + std::to_string(info.index); });

// The miracle page over settings: the text colour of a list line (effect v stands on row v - 1
// of the left half, v - 19 of the right), and whether a key stores its effect.
struct MiracleCase {
  const char* name;
  void (*setup)(ScenarioTables&);
  std::vector<std::pair<int, int>> colours;  // effect, text colour
  std::string key;
  Number column12;  // after the key ("0" leaves the editor afterwards either way)
};

void Defaults(ScenarioTables&) {}
void Lineages(ScenarioTables& t) { t.settings.Set(setting::kSpellLineages, 1); }
void AbilityThreeOff(ScenarioTables& t) { t.settings.Set(setting::AbilityInUseField(3), 0); }
void OnlySlot14(ScenarioTables& t) {
  for (int c = 0; c < kClassCount; ++c) t.classes.Set(c, class_field::kInUse, c == 14 ? 1 : 0);
}

class ItemMiracleTest : public ItemEditorTest, public ::testing::WithParamInterface<MiracleCase> {};

TEST_P(ItemMiracleTest, OffersWhatAnItemMayCarry) {
  const MiracleCase& c = GetParam();
  // Chosen by a click: ControlArray 35 holds its y, below 1000.
  StartEditor(PickItem(2) + MiddleRow(12));
  c.setup(tables());
  EXPECT_FALSE(Run());
  for (const auto& [effect, colour] : c.colours) {
    const int column = effect <= 18 ? 0 : 40;
    const int row = effect <= 18 ? effect - 1 : effect - 19;
    EXPECT_EQ(screen().GridColourAt(column, row), colour) << c.name << ": effect " << effect;
  }
  StartEditor(PickItem(2) + MiddleRow(12) + c.key + "0" + "0");
  c.setup(tables());
  Cell(2, 12) = 1205;
  // A refused key waits: "0" then stores none and "0" leaves.
  ASSERT_TRUE(Run()) << c.name;
  EXPECT_EQ(Cell(2, 12), c.column12) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ItemMiracleTest,
    ::testing::Values(
        MiracleCase{"effects 1, 2 and 6 never", Defaults, {{1, 2}, {2, 2}, {3, 6}, {6, 2}, {7, 6}, {10, 6}}, "2", 1200},
        MiracleCase{"key 3", Defaults, {}, "3", 1203},
        MiracleCase{"classes in use and the skill groups", Defaults,
                    {{19, 6}, {26, 6}, {27, 2}, {33, 2}, {34, 6}, {35, 6}, {36, 2}, {37, 6}, {38, 6}}, "J", 1219},
        MiracleCase{"an unused class", Defaults, {}, "R", 1200},
        MiracleCase{"three skills without slots 10-13", Defaults, {}, "^", 1200},
        MiracleCase{"two skills", Defaults, {}, "Z", 1235},
        MiracleCase{"lineages close the classes", Lineages,
                    {{19, 2}, {33, 2}, {34, 2}, {35, 2}, {36, 2}, {37, 6}, {38, 6}}, "J", 1200},
        MiracleCase{"lineages keep death", Lineages, {}, "@", 1237},
        MiracleCase{"an unused ability", AbilityThreeOff, {{13, 6}, {14, 2}, {15, 6}}, "E", 1200},
        MiracleCase{"an ability in use", AbilityThreeOff, {}, "F", 1215},
        MiracleCase{"only slot 14", OnlySlot14, {{19, 2}, {32, 2}, {33, 6}, {34, 2}, {35, 2}, {36, 2}}, "X", 1233},
        MiracleCase{"only slot 14, no group", OnlySlot14, {}, "Y", 1200}),
    [](const ::testing::TestParamInfo<MiracleCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(ItemMiracleTest, TheListNamesTheItemsUser) {
  StartEditor(PickItem(2) + "H");
  tables().settings.Set(setting::AbilityInUseField(3), 0);
  Cell(2, 12) = 36;
  EXPECT_FALSE(Run());
  EXPECT_EQ(TextAt(4, 7, "本"), "本");
  EXPECT_EQ(TextAt(4, 13, "本"), "本");
  EXPECT_EQ(screen().GridColourAt(4, 13), 2);
  EXPECT_EQ(screen().GridColourAt(4, 12), 6);
  EXPECT_EQ(TextAt(68, 22, "現在は ^"), "現在は ^");
}

}  // namespace
}  // namespace tavro::test
