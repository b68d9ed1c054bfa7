// The item editor's shell: where each click and key leads, item 1's few fields, the keyboard
// sub-menus, and the locks with their two ways of refusing (the bare wait, or the redraw).
#include <gtest/gtest.h>

#include "item_editor_fixture.hpp"

namespace tavro::test {
namespace {

void NoSetup(ScenarioTables&) {}
void NoRange(ScenarioTables& t) { t.settings.Set(setting::kWeaponRange, 0); }
void NoUnidentifiedNames(ScenarioTables& t) { t.settings.Set(setting::kItemUnidentifiedOff, 1); }
void NoAlignments(ScenarioTables& t) { t.settings.Set(setting::kAlignments, 0); }
void NoRaces(ScenarioTables& t) { t.settings.Set(setting::kNoRaces, 1); }
void NoClassInUse(ScenarioTables& t) {
  for (int c = 0; c < kClassCount; ++c) t.classes.Set(c, class_field::kInUse, 0);
}
void NoRaceInUse(ScenarioTables& t) {
  for (int r = 0; r < kRaceCount; ++r) t.races.Cell(r, 0) = 0;
}
void ItemTwoIsAShield(ScenarioTables& t) { t.items.Set(2, item::kType, item_type::kShield); }
void ItemTwoIsAnAccessory(ScenarioTables& t) { t.items.Set(2, item::kType, item_type::kAccessory); }

// What a script leads to: the editor left, or a screen with a text at a place; and how many
// times the sheet was drawn in all (1: the first redraw only, so a refusal waited).
struct ItemShellCase {
  const char* name;
  void (*setup)(ScenarioTables&);
  int item;
  std::string script;
  bool leaves;
  int row;
  int column;
  const char* text;
  int sheets;
};

class ItemEditorShellTest : public ItemEditorTest, public ::testing::WithParamInterface<ItemShellCase> {};

TEST_P(ItemEditorShellTest, LeadsWhereItShould) {
  const ItemShellCase& c = GetParam();
  StartEditor(PickItem(c.item) + c.script);
  c.setup(tables());
  CountSheets();
  const bool left = Run();
  ASSERT_EQ(left, c.leaves) << c.name;
  if (c.leaves) return;
  if (c.text != nullptr) {
    EXPECT_EQ(TextAt(c.column, c.row, c.text), c.text) << c.name;
  }
  if (c.sheets > 0) {
    EXPECT_EQ(sheets_, c.sheets) << c.name;
  }
}

const char* const kChooseList = "何番のアイテムを選択しますか ?";
const char* const kCarryPage = "どれを変更しますか ?";

INSTANTIATE_TEST_SUITE_P(
    ClicksAndKeys, ItemEditorShellTest,
    ::testing::Values(
        // The menu strip of row 0, the item number included, leaves.
        ItemShellCase{"click over the item number", NoSetup, 2, Click(30, 5), true, 0, 0, nullptr, 0},
        ItemShellCase{"click at the strip's corner", NoSetup, 2, Click(244, 17), true, 0, 0, nullptr, 0},
        ItemShellCase{"click right of the strip", NoSetup, 2, Click(245, 5), false, 0, 0, "Item  No   2", 1},
        ItemShellCase{"key 0", NoSetup, 2, "0", true, 0, 0, nullptr, 0},
        // The menu boxes.
        ItemShellCase{"next item", NoSetup, 2, Click(118, 35), false, 0, 0, "Item  No   3", 2},
        ItemShellCase{"previous item", NoSetup, 2, Click(10, 36), false, 0, 0, "Item  No   1", 2},
        ItemShellCase{"next after 360", NoSetup, 360, "1", false, 0, 0, "Item  No   1", 2},
        ItemShellCase{"previous before 1", NoSetup, 1, "2", false, 0, 0, "Item  No 360", 2},
        ItemShellCase{"item list by click", NoSetup, 2, Click(140, 18), false, 22, 19, kChooseList, 1},
        ItemShellCase{"item number by key", NoSetup, 2, "3", false, 22, 11, kChooseList, 1},
        ItemShellCase{"data page", NoSetup, 2, Click(244, 53), false, 21, 31, "どれにしますか ?", 2},
        // The unmarked carry area at the bottom right, also on item 1; "v" in either case.
        ItemShellCase{"carry area", NoSetup, 2, Click(608, 161), false, 0, 24, kCarryPage, 1},
        ItemShellCase{"carry area on item 1", NoSetup, 1, Click(639, 431), false, 0, 24, kCarryPage, 0},
        ItemShellCase{"left of the carry area", NoSetup, 2, Click(607, 300), false, 0, 0, "Item  No   2", 1},
        ItemShellCase{"above the carry area", NoSetup, 2, Click(620, 160), false, 0, 0, "Item  No   2", 1},
        ItemShellCase{"key v", NoSetup, 2, "v", false, 0, 24, kCarryPage, 1},
        // The columns' x bounds: left 10-102, middle 258-350, right 490-591.
        ItemShellCase{"left column's first x", NoSetup, 2, Click(10, 95), false, 21, 19, "どれにしますか ?", 2},
        ItemShellCase{"left column's last x", NoSetup, 2, Click(102, 95), false, 21, 19, "どれにしますか ?", 2},
        ItemShellCase{"left of the left column", NoSetup, 2, Click(9, 95), false, 0, 0, "Item  No   2", 1},
        ItemShellCase{"right of the left column", NoSetup, 2, Click(103, 95), false, 0, 0, "Item  No   2", 1},
        ItemShellCase{"middle column's first x", NoSetup, 2, Click(258, 150), false, 5, 15,
                  "攻撃によるダメージ判定には何面ダイスを用いますか ?", 1},
        ItemShellCase{"middle column's last x", NoSetup, 2, Click(350, 150), false, 5, 15,
                  "攻撃によるダメージ判定には何面ダイスを用いますか ?", 1},
        ItemShellCase{"right of the middle column", NoSetup, 2, Click(351, 150), false, 0, 0, "Item  No   2", 1},
        ItemShellCase{"right column's first x", NoSetup, 2, Click(490, 60), false, 2, 11,
                  "身につけるとＡＣをいくら増減させますか ?", 2},
        ItemShellCase{"right column's last x", NoSetup, 2, Click(591, 60), false, 2, 11,
                  "身につけるとＡＣをいくら増減させますか ?", 2},
        ItemShellCase{"right of the right column", NoSetup, 2, Click(592, 60), false, 0, 0, "Item  No   2", 1},
        // Item 1 offers its two names only.
        ItemShellCase{"item 1's name by click", NoSetup, 1, LeftRow(3), false, 21, 11, "新しい名称は ?", 2},
        ItemShellCase{"item 1's unidentified name by key", NoSetup, 1, "6", false, 21, 11, "新しい名称は ?", 2},
        ItemShellCase{"item 1's type by click", NoSetup, 1, LeftRow(5), false, 0, 0, "Item  No   1", 1},
        ItemShellCase{"item 1's middle row", NoSetup, 1, MiddleRow(9), false, 0, 0, "Item  No   1", 1},
        ItemShellCase{"item 1's type by key", NoSetup, 1, "7", false, 0, 0, "Item  No   1", 1},
        ItemShellCase{"item 1's carry key", NoSetup, 1, "V", false, 0, 0, "Item  No   1", 1},
        // "4" on item 1 draws the menu again and waits; no sheet is drawn.
        ItemShellCase{"item 1's data key", NoSetup, 1, "4", false, 0, 0, "Item  No   1", 1},
        // The sub-menus.
        ItemShellCase{"class sub-menu", NoSetup, 2, "9", false, 20, 21, kCarryPage, 1},
        ItemShellCase{"race sub-menu", NoSetup, 2, "C", false, 21, 21, kCarryPage, 1},
        ItemShellCase{"race key without races", NoRaces, 2, "C", false, 0, 0, "Item  No   2", 1},
        ItemShellCase{"resistance sub-menu", NoSetup, 2, "k", false, 21, 26, kCarryPage, 1},
        ItemShellCase{"monster kind sub-menu", NoSetup, 2, "U", false, 20, 21, kCarryPage, 1},
        ItemShellCase{"class sub-menu ignores 0, G and unused slots", NoSetup, 2, "90G9A", false, 20, 21,
                  kCarryPage, 1},
        // The locks: a click waits, a sub-menu's key redraws.
        ItemShellCase{"unused class row by click", NoSetup, 2, LeftRow(7 + 9), false, 0, 0, "Item  No   2", 1},
        ItemShellCase{"no class in use: any slot, then the redraw", NoClassInUse, 2, "91", false, 0, 0,
                  "Item  No   2", 2},
        ItemShellCase{"no race in use: any race, then the redraw", NoRaceInUse, 2, "C1", false, 0, 0,
                  "Item  No   2", 2},
        ItemShellCase{"unused race row by click", NoSetup, 2, MiddleRow(5), false, 0, 0, "Item  No   2", 1},
        ItemShellCase{"unidentified name switched off", NoUnidentifiedNames, 2, "6", false, 0, 0, "Item  No   2", 1},
        ItemShellCase{"alignments switched off", NoAlignments, 2, "A", false, 0, 0, "Item  No   2", 1},
        ItemShellCase{"range switched off", NoRange, 2, RightRow(0), false, 0, 0, "Item  No   2", 1},
        ItemShellCase{"corrosion of an accessory by key", ItemTwoIsAnAccessory, 2, "K9", false, 0, 0,
                  "Item  No   2", 2},
        ItemShellCase{"corrosion of an accessory by click", ItemTwoIsAnAccessory, 2, MiddleRow(23), false, 0, 0,
                  "Item  No   2", 1},
        // A shield's range row has no box but is taken: nothing changes, the editor is redrawn.
        ItemShellCase{"range of a shield", ItemTwoIsAShield, 2, RightRow(0), false, 0, 0, "Item  No   2", 2},
        ItemShellCase{"keys W and Z", NoSetup, 2, "WZ", false, 0, 0, "Item  No   2", 1}),
    [](const ::testing::TestParamInfo<ItemShellCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(ItemEditorShellTest, SubMenusSetTheFieldTheirKeyNames) {
  // Class slot 0 by "9" "1"; monster kind 14 by "U" "f"; fire by "K" "2", switched on and left
  // with "0" at once.
  StartEditor(PickItem(2) + "91" + "Uf" + "K20" + "0");
  EXPECT_TRUE(Run());
  EXPECT_EQ(Cell(2, 1), 10000);
  EXPECT_EQ(Cell(2, 14), 10000);
  EXPECT_EQ(Cell(2, 15), 10000);
}

TEST_F(ItemEditorShellTest, TheListsBackBoxLeavesTheEditor) {
  // From the menu's list box too, not only from the opening list.
  StartEditor(PickItem(2) + Click(200, 20) + Click(40, 400));
  EXPECT_TRUE(Run());
  StartEditor(Click(40, 400));
  EXPECT_TRUE(Run());
  StartEditor("x0" + Click(40, 400));
  EXPECT_TRUE(Run());
  EXPECT_TRUE(input().ScriptUsedUp());
}

}  // namespace
}  // namespace tavro::test
