// The item editor's field pages: each writes only its own digits of the item's row, as keys or
// clicks give the value, and ends in the editor's full redraw.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "item_editor_fixture.hpp"

namespace tavro::test {
namespace {

using Cells = std::vector<std::pair<int, Number>>;

// Item 2 with some columns set, a script that picks it and leaves the editor, and the columns
// that differ afterwards; every other column of the row must stay as it was.
struct FieldCase {
  const char* name;
  Cells before;
  std::string script;
  Cells after;
};

class ItemFieldTest : public ItemEditorTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ItemFieldTest, WritesOnlyItsOwnDigits) {
  const FieldCase& c = GetParam();
  StartEditor(PickItem(2) + c.script + "0");
  for (const auto& [column, value] : c.before) Cell(2, column) = value;
  ItemRow expected = Row(2);
  for (const auto& [column, value] : c.after) expected[static_cast<std::size_t>(column)] = value;
  ASSERT_TRUE(Run()) << c.name << ": the script did not leave the editor";
  EXPECT_EQ(ItemRowDifferences(expected, Row(2)), "") << c.name;
  EXPECT_TRUE(input().ScriptUsedUp()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndClicks, ItemFieldTest,
    ::testing::Values(
        // Price: column 14 holds the price MOD 10000 and column 15 the rest, each with a
        // switch above its four digits that stays.
        FieldCase{"price at its top", {{14, 10000}, {15, 10000}}, "8{Line 50000000}", {{14, 10000}, {15, 15000}}},
        FieldCase{"price split", {}, "8{Line 12345678}", {{14, 5678}, {15, 1234}}},
        FieldCase{"price of eight digits kept whole", {}, "8{Line 33333333}", {{14, 3333}, {15, 3333}}},
        FieldCase{"price beyond, negative, then a fraction", {},
                  "8{Line 50000001}{Line -1}{Line 1E9}{Line 123456789012345678901234567890}{Line 12.9}",
                  {{14, 12}}},
        FieldCase{"price empty", {{14, 500}}, "8{Line }", {{14, 0}}},
        // Type: "A" gives the large shield, choice 6 the shoes; "0" and "B" are ignored.
        FieldCase{"type by key", {}, "70Ba", {{0, 5009}}},
        FieldCase{"type by click on choice 6", {}, "7" + Click(100, 420), {{0, 5007}}},
        FieldCase{"type click between boxes", {}, "7" + Click(165, 400) + Click(200, 400), {{0, 5001}}},
        // Class flags: slot 0 is the ten-thousands digit of column 1; slot 14 the units of 3.
        FieldCase{"class slot 0 by key", {}, "91", {{1, 10000}}},
        FieldCase{"class slot 0 by click, twice", {}, LeftRow(7) + LeftRow(7), {}},
        FieldCase{"class slot 4", {{1, 10000}}, LeftRow(11), {{1, 10001}}},
        FieldCase{"class digit 2 from a file", {{1, 20000}}, "91", {{1, 0}}},
        // Alignment: choice 5 and outcome 1 (cannot equip) sets bit 0 of column 16's tens.
        FieldCase{"alignment with its outcome", {}, "A51", {{0, 5048}, {16, 10}}},
        // x 90 is inside the first drawn box but outside every click area.
        FieldCase{"alignment click areas", {}, "A" + Click(90, 400) + Click(220, 400) + "1",
                  {{0, 5018}, {16, 10}}},
        FieldCase{"alignment none keeps the outcome", {{0, 5048}, {16, 10}}, "A1", {{0, 5008}}},
        FieldCase{"sex with the cursing outcome", {}, "B22", {{16, 21}}},
        FieldCase{"sex by clicks", {}, "B" + Click(190, 400) + Click(320, 400) + Click(321, 400) + Click(100, 425),
                  {{16, 2}}},
        // Race 3: barred with the cursing outcome, then allowed again without a question.
        FieldCase{"race 3 barred, cursing", {}, "C42", {{16, 840}}},
        FieldCase{"race 3 barred, refusing", {}, MiddleRow(3) + "1", {{16, 800}}},
        FieldCase{"race 3 allowed again", {{16, 840}}, "C4", {{16, 40}}},
        // Damage: faces, dice, then the constant, by keys; a value out of range asks again.
        FieldCase{"damage by keys", {{4, 10000}, {5, 10025}}, "D{Line 8}{Line 91}{Line 2}{Line 3}",
                  {{4, 10802}, {5, 10325}}},
        FieldCase{"damage by clicks", {}, MiddleRow(8) + GridBox(6) + GridBox(3) + GridBox(90), {{4, 603}, {5, 9050}}},
        // Ability change: the ability keyed, then the amount typed.
        FieldCase{"ability change by keys", {{7, 1230}}, "E3{Line -5}", {{6, 5045}, {7, 1232}}},
        FieldCase{"ability change out of range asks again", {}, "E3{Line 21}2{Line 20}", {{6, 5070}, {7, 1}}},
        FieldCase{"ability change by clicks", {}, "E" + Click(300, 420) + NegativeBox(20), {{6, 5030}, {7, 5}}},
        // Armour class: -30 to 30 kept in the hundreds pair plus 50.
        FieldCase{"armour class by key", {{0, 15038}}, "O{Line 31}{Line -30}", {{0, 12038}}},
        FieldCase{"armour class empty line", {{0, 7008}}, "O{Line }", {{0, 5008}}},
        FieldCase{"armour class by click", {}, RightRow(3) + NegativeBox(5), {{0, 4508}}},
        // Attacks: the floor of the typed number.
        FieldCase{"attacks -2.5", {{6, 15050}}, "P{Line -2.5}", {{6, 14750}}},
        FieldCase{"attacks 2.7", {}, "P{Line 2.7}", {{6, 5250}}},
        FieldCase{"attacks by click", {}, RightRow(4) + GridBox(30), {{6, 8050}}},
        FieldCase{"attacks negative by click", {}, RightRow(4) + NegativeBox(10) , {{6, 4050}}},
        // Critical hit: switched on and given a level; the lower digits of 17 and 18 stay.
        FieldCase{"critical level 3", {{17, 7525}, {18, 10000}}, "Q3", {{6, 15050}, {17, 17525}, {18, 0}}},
        FieldCase{"critical level by click", {}, RightRow(5) + Click(100, 420), {{6, 15050}, {18, 10000}}},
        FieldCase{"critical switched off", {{6, 15050}, {17, 10000}}, "Q", {{6, 5050}}},
        FieldCase{"critical keys 0 and 6 ignored", {}, "Q064", {{6, 15050}, {17, 10000}, {18, 10000}}},
        // Hit points per step.
        FieldCase{"hit points per step by key", {}, "R{Line -31}{Line -30}", {{5, 20}}},
        FieldCase{"hit points per step by click", {}, RightRow(6) + NegativeBox(17), {{5, 33}}},
        // Range, curse, weight and difficulty.
        FieldCase{"range of a weapon, twice", {{5, 350}}, "LL", {}},
        FieldCase{"range of a weapon", {{5, 350}}, "L", {{5, 10350}}},
        FieldCase{"range of armour", {{0, 5001}}, "L", {}},
        FieldCase{"curse", {}, "S", {{0, 15008}}},
        FieldCase{"weight by key", {{13, 2500}}, "M{Line 100}{Line 12.9}", {{13, 2512}}},
        FieldCase{"weight by click", {{13, 2500}}, RightRow(1) + GridBox(99), {{13, 2599}}},
        FieldCase{"difficulty 7", {{8, 10101}}, "T7", {{8, 17101}}},
        FieldCase{"difficulty by click, after a gap", {}, "T" + Click(64, 420) + Click(66, 420), {{8, 1000}}},
        // Monster kinds.
        FieldCase{"kind 0", {{8, 3000}}, "U1", {{8, 3100}}},
        FieldCase{"kinds 3 and 7", {}, "U4U8", {{9, 10001}}},
        FieldCase{"kind 13", {{4, 806}}, "UE", {{4, 10806}}},
        FieldCase{"kind 14", {{14, 5000}}, RightRow(23), {{14, 15000}}},
        FieldCase{"kind digit 2 from a file", {{9, 20}}, "U7", {{9, 0}}},
        // Break chances: 100 % above the spell or miracle number.
        FieldCase{"use break by key", {{11, 5}}, "G{Line 100}", {{11, 10005}}},
        FieldCase{"miracle break by click", {{12, 3}}, MiddleRow(13) + GridBox(55), {{12, 5503}}},
        // Spell protection: centred on 50, 0 switching it off and keeping the chance.
        FieldCase{"spell protection 49", {}, "K1" "1{Line 49}" "0", {{7, 1000}, {17, 9900}}},
        FieldCase{"spell protection 100 by click", {}, "K1" + Click(300, 150) + GridBox(100) + "0",
                  {{7, 1000}, {17, 5000}}},
        FieldCase{"spell protection 0", {{7, 1000}, {17, 9900}}, "K1" "1{Line 0}" "0", {{7, 0}}},
        // Critical protection: the chance as its complement in the low pair of column 22.
        FieldCase{"critical protection 1", {{22, 3300}}, "K8{Line 0}{Line 1}", {{22, 13399}}},
        FieldCase{"critical protection switched off", {{22, 13399}}, MiddleRow(22), {{22, 3399}}},
        // Fire: the switch above the price, then the breath chance and the signed amount.
        FieldCase{"fire breath chance", {{15, 12}}, "K2" "1{Line 80}" "0", {{15, 10012}, {17, 20}}},
        FieldCase{"fire amount -20", {}, "K2" "4" + NegativeBox(20) + "0", {{15, 10000}, {23, 18000}}},
        FieldCase{"fire amount 1 after -20", {{23, 18030}}, "K2" "4" + GridBox(1) + "0",
                  {{15, 10000}, {23, 6130}}},
        FieldCase{"cold amount 40", {}, "K3" "4" + GridBox(40) + "0", {{7, 10}}},
        // Petrification: the scope click stores at once, then the chance.
        FieldCase{"petrification gaze and scope", {}, "K5" + Click(300, 180) + Click(200, 170) + GridBox(39) + "0",
                  {{8, 10000}, {20, 10000}, {25, 9900}}},
        FieldCase{"paralysis gaze by key", {}, "K7" "3{Line 0}{Line 100}" "0", {{21, 10000}, {25, 60}}},
        FieldCase{"paralysis offers no breath", {}, "K7" "1" "2" "4" "0", {{21, 10000}}},
        FieldCase{"poison special attack", {}, "K4" "5{Line 30}" "0", {{7, 100}, {20, 70}}},
        FieldCase{"drain breath amount", {}, "K6" "2{Line 1}" "0", {{7, 10000}, {20, 5100}}}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(ItemFieldTest, StockSetsBothStocks) {
  // 1000 is refused; 9999 is the unlimited stock; a fraction is cut.
  StartEditor(PickItem(2) + "N{Line 1000}{Line 9999}" + "N{Line 999.9}" + "0");
  ASSERT_TRUE(Run());
  EXPECT_EQ(tables().initial_shop_stock.Cell(2), 999);
  EXPECT_EQ(tables().shop_stock.At(2), 999);
  StartEditor(PickItem(3) + "N{Line -0.5}{Line 9999}" + "0");
  ASSERT_TRUE(Run());
  EXPECT_EQ(tables().initial_shop_stock.Cell(3), 9999);
  EXPECT_EQ(tables().shop_stock.At(3), 9999);
}

TEST_F(ItemFieldTest, CorrosionLivesInTheMonsterRowBeforeTheItem) {
  // Item 2's chance is in monster row 1: 100 % is the pair 0, 1 % the pair 99; the monster's
  // digits above the pair stay.
  StartEditor(PickItem(2) + "K9{Line 100}" + "22" + "K9{Line 1}" + "0");
  tables().monsters.Cell(1, 25) = 4512;
  tables().monsters.Cell(359, 25) = 4500;
  ASSERT_TRUE(Run());
  EXPECT_EQ(Cell(2, 19), 10000);
  EXPECT_EQ(tables().monsters.Cell(1, 25), 4500);
  EXPECT_EQ(Cell(360, 19), 10000);
  EXPECT_EQ(tables().monsters.Cell(359, 25), 4599);
}

TEST_F(ItemFieldTest, BlockedSpellIsPickedOnTheListOfSpellsInUse) {
  // Spell 3 (level 2) and spell 42 (level 1) in use: the first school's list has spell 3 first,
  // the second school's spell 42 first in the right half.
  StartEditor(PickItem(2) + "K1" "2" + Click(50, 20) + "2" + Click(400, 20) + "0" + "0");
  auto& spells = tables().spells;
  spells.Set(3, spell::kInUse, 1);
  spells.Set(3, spell::kLevel, 2);
  spells.Set(42, spell::kInUse, 1);
  spells.Set(42, spell::kLevel, 1);
  tables().monsters.Cell(1, 21) = 10012;
  ASSERT_TRUE(Run());
  EXPECT_EQ(tables().monsters.Cell(1, 21), 14212);
}

TEST_F(ItemFieldTest, NamesAreCutAndTrimmed) {
  // A name of 20 bytes keeps its first 16; a double-byte character that would be cut in half
  // is dropped; blanks around a quoted name go; a comma is kept.
  StartEditor(PickItem(2) + "5{Line ABCDEFGHIJKLMNOPQRST}" + "6{Line Aあいうえおかきくけ}" + "1" +
              "5{Line \"  A,B  \"}" + "0");
  ASSERT_TRUE(Run());
  EXPECT_EQ(tables().item_names.At(2, 0), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(tables().item_names.At(2, 1), "Aあいうえおかき");
  EXPECT_EQ(tables().item_names.At(3, 0), "A,B");
}

TEST_F(ItemFieldTest, AnEmptyNameKeepsTheOldOrAsksAgain) {
  StartEditor(PickItem(2) + "5{Line }{Line }{Line Sword}" + "5{Line }" + "0");
  ASSERT_TRUE(Run());
  EXPECT_EQ(tables().item_names.At(2, 0), "Sword");
  EXPECT_TRUE(input().ScriptUsedUp());
}

TEST_F(ItemFieldTest, ItemOneTwentysUnidentifiedNameIsTheShoesWord) {
  // While item 120's price ends in 120; its name, or another price, leaves the word.
  StartEditor(PickItem(120) + "6{Line ブーツ}" + "5{Line X}" + "0");
  SetItemPrice(items(), 120, 1120);
  ASSERT_TRUE(Run());
  EXPECT_EQ(game_->state.terms[13], "ブーツ");
  StartEditor(PickItem(120) + "6{Line ブーツ}" + "0");
  SetItemPrice(items(), 120, 1121);
  ASSERT_TRUE(Run());
  EXPECT_EQ(game_->state.terms[13], "靴");
}

}  // namespace
}  // namespace tavro::test
