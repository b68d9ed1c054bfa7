// HYOJI2 and IHYJ with the price and weight rules: labels, names, marks, boxes and prices.
#include "common/item_lists.hpp"

#include "procedure_test.hpp"
#include "scenario/terms.hpp"

namespace tavro {
namespace {

using test::ProcedureTest;

class ItemListsTest : public ProcedureTest {
 protected:
  // Items 2 to 12 cost 1000, weigh their own number, and have identified and unidentified names in
  // columns 0 and 1. Control 1 is set to 3, the record SetSlot fills.
  Game& StartWithItems() {
    Game& game = Start();
    auto& t = game.state.tables;
    for (int i = 2; i <= 12; ++i) {
      t.item_names.At(i, 0) = "Item" + std::to_string(i);
      t.item_names.At(i, 1) = "Thing" + std::to_string(i);
      SetItemPrice(t.items, i, 1000);
      t.items.Set(i, item::kWeight, i);
    }
    // Cells 46, 51 and 52 give the 40, 30 and 50 percentages that show up as sell, identify and
    // uncurse prices of 400, 300 and 500.
    t.settings.Cell(46) = 40;
    t.settings.Cell(51) = 30;
    t.settings.Cell(52) = 50;
    t.settings.Cell(11) = 0;  // no charm modifier
    game.control(1) = 3;
    return game;
  }
  void SetSlot(int slot, int item, int held, bool identified) {
    game_->state.tables.characters.Cell(3, character_field::ItemSlot(slot).cell) =
        slot_code::Make(item, held, identified);
  }
  // A row's box is detected by colour 15 at x 216, 36 pixels per list row from y 67.
  bool BoxOnRowOf(int k) { return screen().DrawingColourAt(216, 36 * k + 67) == 15; }
};

TEST_F(ItemListsTest, SellListMarksWornItemsAndBoxesWhatTheShopBuys) {
  Game& game = StartWithItems();
  SetItemPrice(game.state.tables.items, 5, 0);
  SetSlot(1, 2, 0, true);   // sellable
  SetSlot(2, 3, 1, true);   // equipped
  SetSlot(3, 4, 0, false);  // unidentified
  SetSlot(4, 5, 0, true);   // price 0
  SetSlot(5, 6, 2, true);   // cursed
  screen().Locate(0, 20);
  screen().Print("stale text");
  // Control 13 selects the list mode; these tests use 0 to sell, 1 to identify and 2 to uncurse.
  game.control(13) = 0;
  HYOJI2(game);

  // Control 17 receives the number of listed items, here all five.
  EXPECT_EQ(game.control(17), 5);
  // Item k goes on grid row 2k + 4, with its key at column 25 and its name at 29; a worn item is
  // marked with * at 28. Prices are right-aligned in nine columns from 47.
  EXPECT_EQ(screen().GridRow(4), "                         1   Item2                   400");
  EXPECT_EQ(screen().GridRow(6), "                         2  *Item3                   400");
  EXPECT_EQ(TextAt(29, 8, "Thing4"), "Thing4");
  EXPECT_EQ(TextAt(47, 10, "        0"), "        0");
  EXPECT_EQ(TextAt(28, 12, "*Item6"), "*Item6");
  EXPECT_EQ(screen().GridRow(20), "");
  EXPECT_EQ(screen().GridColourAt(25, 4), 6);
  // Only the identified, carried, priced item is boxed; the worn, unidentified, price 0 and cursed
  // ones are not.
  EXPECT_TRUE(BoxOnRowOf(0));
  EXPECT_EQ(screen().DrawingColourAt(300, 80), 1);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(BoxOnRowOf(k)) << k;
  EXPECT_EQ(screen().DrawingColourAt(300, 36 * 5 + 80), 0);
}

TEST_F(ItemListsTest, IdentifyAndUncurseBoxTheirOwnItems) {
  Game& game = StartWithItems();
  SetItemPrice(game.state.tables.items, 5, 0);
  SetSlot(1, 2, 0, true);   // identified
  SetSlot(2, 3, 1, false);  // equipped, unidentified
  SetSlot(3, 5, 2, false);  // price 0
  game.control(13) = 1;
  HYOJI2(game);
  // In identify mode only the unidentified item is boxed. In uncurse mode all three are, including
  // the price 0 one, and each mode's prices follow its own percentage.
  EXPECT_FALSE(BoxOnRowOf(0));
  EXPECT_TRUE(BoxOnRowOf(1));
  EXPECT_FALSE(BoxOnRowOf(2));
  EXPECT_EQ(TextAt(47, 6, "      300"), "      300");

  game.control(13) = 2;
  HYOJI2(game);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(BoxOnRowOf(k)) << k;
  EXPECT_EQ(TextAt(47, 6, "      500"), "      500");
  EXPECT_EQ(TextAt(47, 8, "        0"), "        0");
}

TEST_F(ItemListsTest, TenItemsEndWithKeyA) {
  Game& game = StartWithItems();
  game.state.tables.settings.Set(setting::kItemSlots, 10);
  for (int s = 1; s <= 10; ++s) SetSlot(s, s + 1, 0, true);
  game.control(13) = 2;
  HYOJI2(game);
  EXPECT_EQ(game.control(17), 10);
  EXPECT_EQ(TextAt(24, 20, " 9 "), " 9 ");
  // The tenth item's key is A rather than 10, on row 22.
  EXPECT_EQ(TextAt(24, 22, " A"), " A");
  EXPECT_TRUE(BoxOnRowOf(9));
}

TEST_F(ItemListsTest, EmptyCharacterListsNothing) {
  Game& game = StartWithItems();
  // A stale count of 7 is reset to 0 when no slot holds an item.
  game.control(17) = 7;
  HYOJI2(game);
  EXPECT_EQ(game.control(17), 0);
  for (int row = 3; row <= 22; ++row) EXPECT_EQ(screen().GridRow(row), "") << row;
}

TEST_F(ItemListsTest, CharmMovesThePercentages) {
  Game& game = StartWithItems();
  auto& t = game.state.tables;
  // Cell 11 turns the charm modifier on, and ability 7 is the charm compared with the reference.
  t.settings.Cell(11) = 1;
  struct Case {
    int charm;
    Number reference;
    int sell, identify;
  };
  // Charm 9 against 18 leaves 40 and 30. Charm 18 raises selling by 4 and lowers identifying by 3,
  // and charm 0 does the reverse.
  const Case cases[] = {
      {18, 18, 44, 27}, {12, 18, 41, 29}, {0, 18, 36, 33},
      {9, 18, 40, 30},  {30, 0, 40, 30},  // a reference ability of 0 gives no modifier
  };
  for (const Case& c : cases) {
    SetAbility(t, 3, 7, c.charm);
    const Number m = CharmPriceModifier(t, 3, c.reference);
    EXPECT_EQ(PricePercentage(t, ItemListMode::kSell, m), c.sell) << c.charm << "/" << c.reference;
    EXPECT_EQ(PricePercentage(t, ItemListMode::kIdentify, m), c.identify)
        << c.charm << "/" << c.reference;
  }
  t.settings.Cell(11) = 0;
  EXPECT_EQ(CharmPriceModifier(t, 3, 18), 0);
}

// Below 20,000,000 the whole product is divided exactly; from there the price is divided
// first, and the quotient and the product are each one single-precision step before INT, so a
// large amount is rounded (up, or to even above 2^24) before its floor is taken.
TEST(ItemPriceTest, LargePricesAreDividedFirstInSinglePrecision) {
  struct Case {
    std::int64_t price;
    int percentage;
    std::int64_t amount;
  };
  // 16,777,217 at 100 stays exact because it is below 20,000,000, while 49,999,999 at 40 and
  // 99,999,999 at 100 round up to round amounts.
  const Case cases[] = {
      {1000, 40, 400},
      {1234, 40, 493},
      {999, 0, 0},
      {19999999, 44, 8799999},    // exact: 879,999,956 / 100
      {19999999, 110, 21999998},  // the charm's highest percentage
      {16777217, 100, 16777217},
      {25000000, 44, 11000000},
      {20000001, 44, 8800001},    // 200,000.01 is held as 200,000.015625
      {26215599, 40, 10486240},   // 10,486,239.6 rounds up
      {33554433, 100, 33554436},  // 335,544.33 is held as 335,544.34375
      {49999999, 40, 20000000},
      {99999999, 100, 100000000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PriceAtPercentage(c.price, c.percentage), c.amount)
        << c.price << " at " << c.percentage;
  }
}

TEST_F(ItemListsTest, SheetRowsWithWeights) {
  Game& game = StartWithItems();
  auto& t = game.state.tables;
  game.state.terms[term::kItem] = "アイテム";
  game.state.terms[term::kEquip] = "装備";
  // Capacity is 12 × 5 = 60. Worn weight 7 + 5 = 12 counts the worn and cursed items but not the
  // carried 9.
  t.settings.Cell(55) = 11;   // units digit 1: weights used
  t.settings.Cell(70) = 305;  // factor 5
  SetAbility(t, 3, 0, 12);
  t.item_names.At(9, 0) = "ExcaliburTheLongest";
  SetSlot(1, 7, 1, true);  // weight 7
  SetSlot(2, 5, 2, true);  // cursed, weight 5
  SetSlot(3, 9, 0, true);  // carried, weight 9: counts nothing
  SetSlot(4, 4, 0, false);
  SetSlot(5, 2, 0, true);
  screen().Locate(0, 7);
  screen().Print("stale row seven");
  IHYJ(game);
  EXPECT_EQ(screen().GridRow(6), "                 装備アイテム重量   12     装備可能重量    60");
  // Eight slots give four names a row, 18 columns apart from column 7, with the mark just before
  // each name. Names are cut to 16 characters, and an unidentified one ends in ?.
  EXPECT_EQ(screen().GridRow(7),
            "      *Item7            *Item5             ExcaliburTheLong  Thing4?");
  EXPECT_EQ(screen().GridRow(8), "       Item2");
  EXPECT_EQ(screen().GridColourAt(7, 7), 6);
}

TEST_F(ItemListsTest, SheetRowsForTenAndSixSlotsWithoutWeights) {
  Game& game = StartWithItems();
  auto& t = game.state.tables;
  t.settings.Set(setting::kItemSlots, 10);
  t.item_names.At(9, 1) = "AVeryLongUnknown";
  for (int s = 1; s <= 10; ++s) SetSlot(s, s + 1, 0, true);
  SetSlot(8, 9, 0, false);
  IHYJ(game);
  // Without weights, the weight line stays empty. Ten slots give five names a row, 16 columns
  // apart, and an unidentified name is cut to 14 characters before its ?.
  EXPECT_EQ(screen().GridRow(6), "");
  EXPECT_EQ(screen().GridRow(7),
            " Item2           Item3           Item4           Item5           Item6");
  EXPECT_EQ(screen().GridRow(8),
            " Item7           Item8           AVeryLongUnkno? Item10          Item11");

  t.settings.Set(setting::kItemSlots, 6);
  // Emptying slots 7 to 10 leaves six items. Six slots give three names a row, 18 columns apart
  // from column 7.
  for (int s = 7; s <= 10; ++s) SetSlot(s, 0, 0, false);
  IHYJ(game);
  EXPECT_EQ(screen().GridRow(7), "       Item2             Item3             Item4");
  EXPECT_EQ(screen().GridRow(8), "       Item5             Item6             Item7");
}

}  // namespace
}  // namespace tavro
