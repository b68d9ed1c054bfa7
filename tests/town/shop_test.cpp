// The shop: the stock list's pages, the equip column, buying until the gold runs short, and
// selling and identification at the amounts the list shows.
#include "town/shop.hpp"

#include <gtest/gtest.h>

#include "../common/transcript.hpp"
#include "common/item_lists.hpp"
#include "scenario/terms.hpp"
#include "town/item_services.hpp"
#include "town/shop_parts.hpp"
#include "town_fixture.hpp"

namespace tavro::test {
namespace {

class ShopTest : public ::testing::Test {
 protected:
  void Start(const std::string& script = "") {
    g = std::make_unique<TownGame>(script);
    g->AddMember(1, 0);
    t.Listen(g->screen());
  }
  ScenarioTables& tables() { return g->tables(); }
  // An item of a type in stock at a price.
  void Stock(int item, int type, int price, int stock = 1) {
    MakeItem(tables(), item, type);
    SetItemPrice(tables().items, item, price);
    tables().shop_stock.At(item) = static_cast<Number>(stock);
    tables().item_names.At(item, 0) = "ITEM" + std::to_string(item);
  }
  std::vector<int> Rows(const StockScan& scan) {
    std::vector<int> rows;
    for (int item : scan.rows) {
      if (item != 0) rows.push_back(item);
    }
    return rows;
  }

  std::unique_ptr<TownGame> g;
  Transcript t;
};

std::vector<int> Range(int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

TEST_F(ShopTest, TheStockIsListedByKindInPagesOfFifteen) {
  Start();
  // Nothing listed: an empty page that ends the list.
  StockScan scan = ScanStock(tables(), 0, 0);
  EXPECT_TRUE(Rows(scan).empty());
  EXPECT_TRUE(scan.list_ended);

  // Exactly fifteen weapons: a full page, then an empty page that ends the list.
  for (int i = 2; i <= 16; ++i) Stock(i, item_type::kWeapon, 10);
  scan = ScanStock(tables(), 0, 0);
  EXPECT_EQ(Rows(scan), Range(2, 16));
  EXPECT_FALSE(scan.list_ended);
  EXPECT_EQ(scan.stop_item, 16);
  scan = ScanStock(tables(), scan.stop_item, scan.stop_group);
  EXPECT_TRUE(Rows(scan).empty());
  EXPECT_TRUE(scan.list_ended);

  // Not listed: out of stock, the quest item, a price of 0.
  tables().shop_stock.At(3) = 0;
  tables().settings.Set(setting::kQuestItem, 4);
  SetItemPrice(tables().items, 5, 0);
  // The kinds come in their order: shoes (7) before accessories (5) before other items (6),
  // large weapons with weapons and large shields with shields.
  Stock(40, item_type::kCarried, 10);
  Stock(41, item_type::kAccessory, 10);
  Stock(42, item_type::kShoes, 10);
  Stock(43, item_type::kLargeShield, 10);
  Stock(44, item_type::kLargeWeapon, 10);
  scan = ScanStock(tables(), 0, 0);
  EXPECT_EQ(Rows(scan), (std::vector<int>{2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 44, 43, 42}));
  EXPECT_EQ(scan.first_item_before, 1);
  EXPECT_EQ(scan.stop_item, 42);
  EXPECT_EQ(scan.stop_group, 5);
  scan = ScanStock(tables(), scan.stop_item, scan.stop_group);
  EXPECT_EQ(Rows(scan), (std::vector<int>{41, 40}));
  EXPECT_EQ(scan.first_item_before, 40);
  EXPECT_EQ(scan.first_group, 6);
}

TEST_F(ShopTest, APageEndingOnTheLastItemGoesOnWithTheNextKindOrBackToTheStart) {
  // Items 346-360 of the last kind: the page stops on item 360 of group 7.
  Start();
  for (int i = 346; i <= 360; ++i) Stock(i, item_type::kCarried, 10);
  StockScan scan = ScanStock(tables(), 0, 0);
  EXPECT_EQ(scan.stop_item, 360);
  EXPECT_EQ(scan.stop_group, 7);
  EXPECT_FALSE(scan.list_ended);

  // The same items as weapons, and an armour: the next page lists the armour.
  Start();
  for (int i = 346; i <= 360; ++i) Stock(i, item_type::kWeapon, 10);
  Stock(2, item_type::kArmour, 10);
  scan = ScanStock(tables(), 0, 0);
  EXPECT_EQ(scan.stop_item, 360);
  EXPECT_EQ(scan.stop_group, 0);
  scan = ScanStock(tables(), scan.stop_item, scan.stop_group);
  EXPECT_EQ(Rows(scan), std::vector<int>{2});
  EXPECT_EQ(scan.first_group, 1);
  EXPECT_TRUE(scan.list_ended);
}

TEST_F(ShopTest, PagingTurnsThePagesAndStartsAgainAfterTheLast) {
  // 16 weapons: "N" to page 2 (item 17), "N" from that last page wraps to page 1, "R" on page
  // 1 is ignored; "N" to page 2 again and "r" back to page 1.
  Start("1{Shot p1}N{Shot p2}N{Shot p1again}RN{Shot p2again}r{Shot back}00");
  for (int i = 2; i <= 17; ++i) Stock(i, item_type::kWeapon, 10);
  tables().purse.At(0, purse::kGold) = 5;
  EXPECT_EQ(EnterShop(*g->game), Place::kEnterTown);
  auto shot_row = [&](const std::string& shot, int row) {
    std::ifstream in(ShotFolder() / (shot + ".txt"));
    std::string line;
    for (int r = 0; r <= row && std::getline(in, line); ++r) {
    }
    return line;
  };
  EXPECT_NE(shot_row("p1", 2).find("ITEM2"), std::string::npos);
  EXPECT_NE(shot_row("p2", 2).find("ITEM17"), std::string::npos);
  EXPECT_NE(shot_row("p2", 0).find("Page  2"), std::string::npos);
  EXPECT_NE(shot_row("p1again", 2).find("ITEM2"), std::string::npos);
  EXPECT_NE(shot_row("p2again", 2).find("ITEM17"), std::string::npos);
  EXPECT_NE(shot_row("back", 0).find("Page  1"), std::string::npos);
  // The "N" label is red on the last page, which ends the list.
  EXPECT_TRUE(t.Drew(8, 405, 5, "N  次ページを見る"));
}

TEST_F(ShopTest, TheEquipColumnNamesWhatBarsTheCustomer) {
  Start("100");
  auto& s = tables().settings;
  s.Set(setting::kAlignments, 1);
  s.Set(setting::kSexes, 1);
  s.Set(setting::kNoRaces, 0);
  auto& c = tables().characters;
  c.Set(0, character_field::kClass, 0);
  c.Set(0, character_field::kAlignment, 1);
  c.Set(0, character_field::kSex, 0);
  c.Set(0, character_field::kRace, 2);
  tables().purse.At(0, purse::kGold) = 100;
  auto& items = tables().items;
  Stock(2, item_type::kCarried, 10);
  SetClassBarredFromItem(items, 2, 0, true);  // "非" all the same
  Stock(3, item_type::kArmour, 10);
  SetClassBarredFromItem(items, 3, 0, true);
  items.Set(3, item::kAlignmentRestriction, 2);  // the class word wins
  items.Set(3, item::kEquipRestrictionOutcome, 1);
  Stock(4, item_type::kArmour, 10);
  items.Set(4, item::kAlignmentRestriction, 2);  // bars the good, but only curses: "可"
  Stock(5, item_type::kArmour, 10);
  items.Set(5, item::kAlignmentRestriction, 2);
  items.Set(5, item::kEquipRestrictionOutcome, 1);  // the alignment bar refuses
  Stock(6, item_type::kArmour, 10);
  items.Set(6, item::kSexRestriction, 2);  // bars sex 0 and refuses
  Stock(7, item_type::kArmour, 10);
  items.Set(7, item::kRaceEquipBits, 1 << 2);  // bars race 2 and refuses
  Stock(8, item_type::kArmour, 10);
  items.Set(8, item::kAbilityChange, 3);
  items.Set(8, item::kChangedAbility, 8);  // names no ability: the value alone
  items.Set(4, item::kAbilityChange, -2);
  items.Set(4, item::kChangedAbility, 2);
  Stock(9, item_type::kArmour, 10);
  items.Set(9, item::kSexRestriction, 2);
  items.Set(9, item::kEquipRestrictionOutcome, 2);  // the sex bar only curses
  EXPECT_EQ(EnterShop(*g->game), Place::kEnterTown);
  const auto& terms = g->state().terms;
  // The armour (items 3-9) comes before the other item (2): page row r on text row r + 1.
  // "非" or "可" at column 39, a bar's mark over it at column 38.
  EXPECT_TRUE(t.Wrote(9, 39, 6, "非"));
  EXPECT_TRUE(t.Wrote(3, 48, 6, "知識 -2"));
  EXPECT_TRUE(t.Wrote(7, 48, 6, "  3"));
  EXPECT_TRUE(t.Wrote(2, 37, 1, terms[term::kClass]));
  EXPECT_FALSE(t.Wrote(2, 39, 6, "可"));
  struct Row {
    int row;
    std::string mark;  // "" for none
  };
  const Row rows[] = {{3, ""}, {4, "性格"}, {5, "性別"}, {6, terms[term::kRace]}, {7, ""}, {8, ""}};
  for (const Row& r : rows) {
    EXPECT_TRUE(t.Wrote(r.row, 39, 6, "可")) << r.row;
    bool marked = false;
    for (const std::string& line : t.lines()) {
      if (line.rfind(std::to_string(r.row) + " 38 1 ", 0) == 0) {
        marked = true;
        EXPECT_EQ(line, std::to_string(r.row) + " 38 1 " + r.mark) << r.row;
      }
    }
    EXPECT_EQ(marked, !r.mark.empty()) << r.row;
  }
}

TEST_F(ShopTest, BuyingUntilTheGoldRunsShort) {
  // Buy row 1 twice (the last unit drops the item from the page), then row 1 is the item of
  // 300: refused; "0" ends buying, "0" leaves the shop.
  Start("1111{Shot refused}00");
  Stock(5, item_type::kWeapon, 100, 2);
  Stock(6, item_type::kArmour, 300, 9999);
  tables().purse.At(0, purse::kGold) = 250;
  EXPECT_EQ(EnterShop(*g->game), Place::kEnterTown);
  EXPECT_TRUE(t.Wrote(21, 13, 3, "NAME0 の所持金では買えません"));
  EXPECT_EQ(tables().purse.At(0, purse::kGold), 50);
  EXPECT_EQ(tables().shop_stock.At(5), 0);
  EXPECT_EQ(tables().shop_stock.At(6), 9999);
  for (int slot : {1, 2}) {
    EXPECT_EQ(tables().characters.Cell(0, character_field::ItemSlot(slot).cell), 10005) << slot;
  }
  EXPECT_EQ(tables().characters.Cell(0, character_field::ItemSlot(3).cell), 0);
  EXPECT_TRUE(t.Wrote(21, 13, 7, "NAME0 はどれを買いますか ?"));
  EXPECT_TRUE(t.Wrote(2, 76, 6, "  1"));  // the stock column before the second purchase
  EXPECT_EQ(g->MediaLog(),
            (std::vector<std::string>{"OPEN -SHOP.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1"}));
}

TEST_F(ShopTest, APurchaseThatFillsTheLastSlotEndsBuying) {
  // Eight slots, seven taken: one purchase returns to the menu, where "1" is refused.
  Start("111{Shot menu}0");
  for (int slot = 1; slot <= 7; ++slot) g->GiveItem(0, slot, 4, 0);
  Stock(5, item_type::kWeapon, 10, 9999);
  tables().purse.At(0, purse::kGold) = 100;
  EXPECT_EQ(EnterShop(*g->game), Place::kEnterTown);
  EXPECT_EQ(tables().characters.Cell(0, character_field::ItemSlot(8).cell), 10005);
  EXPECT_EQ(tables().purse.At(0, purse::kGold), 90);
  EXPECT_TRUE(t.Drew(8, 410, 5, "1     買う"));
}

TEST_F(ShopTest, TheServicesChargeWhatTheListShows) {
  struct Case {
    ItemListMode mode;
    int price;
    int percentage;     // elements 46, 51, 52
    int charm_rule;     // element 11
    int charm;          // the eighth ability
    Number reference;
    std::int64_t amount;
  };
  const Case cases[] = {
      {ItemListMode::kSell, 1234, 40, 0, 13, 20, 493},
      {ItemListMode::kSell, 1234, 40, 1, 13, 20, 505},      // m = 3: p = 41
      {ItemListMode::kIdentify, 1234, 30, 1, 13, 20, 357},  // p = 29
      {ItemListMode::kUncurse, 1234, 100, 1, 13, 20, 1196}, // p = 97
      {ItemListMode::kSell, 1000, 40, 1, 0, 20, 360},       // m = -10: p = 36
      {ItemListMode::kIdentify, 1000, 30, 1, 0, 20, 330},   // p = 33
      {ItemListMode::kSell, 25000000, 40, 0, 0, 20, 10000000},
      {ItemListMode::kSell, 1234, 40, 1, 13, 0, 493},       // no reference: the plain rate
  };
  for (const Case& c : cases) {
    Start();
    auto& s = tables().settings;
    s.Cell(46) = static_cast<Number>(c.percentage);
    s.Cell(51) = static_cast<Number>(c.percentage);
    s.Cell(52) = static_cast<Number>(c.percentage);
    s.Cell(11) = static_cast<Number>(c.charm_rule);
    SetItemPrice(tables().items, 5, c.price);
    tables().characters.Set(0, character_field::Ability(7), c.charm);
    EXPECT_EQ(ServiceAmount(tables(), c.mode, 0, c.reference, 5), c.amount)
        << static_cast<int>(c.mode) << " " << c.price << " " << c.charm;
  }
}

TEST_F(ShopTest, SellingRefusesWhatItMustAndPaysTheListedAmount) {
  // Slot 1 unidentified, slot 2 equipped, slot 3 priced 0, slot 4 sold; then slot 1 again
  // after slot 4 has gone (the list closes up): still refused; "0" back, "0" out.
  Start("2123{Shot before}410{Shot menu}0");
  tables().settings.Cell(46) = 40;
  tables().characters.Cell(0, character_field::ItemSlot(1).cell) = 7;
  g->GiveItem(0, 2, 4, 1);
  g->GiveItem(0, 3, 6, 0);
  g->GiveItem(0, 4, 5, 0);
  SetItemPrice(tables().items, 4, 100);
  SetItemPrice(tables().items, 5, 1234);
  SetItemPrice(tables().items, 7, 100);
  tables().shop_stock.At(5) = 7999;
  tables().purse.At(0, purse::kGold) = 999999900;
  EXPECT_EQ(EnterShop(*g->game), Place::kEnterTown);
  EXPECT_TRUE(t.Wrote(1, 10, 3, "    鑑別していないアイテムは売れません                   "));
  EXPECT_TRUE(t.Wrote(1, 10, 3, "    装備しているアイテムは売れません                   "));
  EXPECT_TRUE(t.Wrote(1, 10, 3, "    そのアイテムは売れません                   "));
  EXPECT_TRUE(t.Wrote(10, 47, 6, "      493"));  // the amount listed beside slot 4
  EXPECT_EQ(tables().purse.At(0, purse::kGold), 1000000000);
  EXPECT_EQ(tables().shop_stock.At(5), 8000);
  EXPECT_EQ(tables().characters.Cell(0, character_field::ItemSlot(4).cell), 0);
  EXPECT_EQ(tables().characters.Cell(0, character_field::ItemSlot(3).cell), 10006);
}

TEST_F(ShopTest, IdentificationRevealsTheNameForItsFee) {
  // Slot 1 is identified for 30 of 1,000: the list shows its true name; slot 2 costs more than
  // is left and is ignored; "0", "0".
  Start("41{Shot after}200");
  tables().settings.Cell(51) = 30;
  tables().characters.Cell(0, character_field::ItemSlot(1).cell) = 7;
  tables().characters.Cell(0, character_field::ItemSlot(2).cell) = 8;
  SetItemPrice(tables().items, 7, 100);
  SetItemPrice(tables().items, 8, 100000);
  tables().item_names.At(7, 0) = "TRUE";
  tables().item_names.At(7, 1) = "ROD";
  tables().purse.At(0, purse::kGold) = 1000;
  EXPECT_EQ(EnterShop(*g->game), Place::kEnterTown);
  EXPECT_EQ(tables().characters.Cell(0, character_field::ItemSlot(1).cell), 10007);
  EXPECT_EQ(tables().characters.Cell(0, character_field::ItemSlot(2).cell), 8);
  EXPECT_EQ(tables().purse.At(0, purse::kGold), 970);
  EXPECT_TRUE(t.Wrote(4, 29, 6, "TRUE"));
  EXPECT_TRUE(t.Wrote(18, 8, 6, "ROD?"));  // the customer panel before
}

}  // namespace
}  // namespace tavro::test
