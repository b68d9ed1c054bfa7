// The shop's customer, its panel, and buying from the stock list.
#pragma once

#include <array>

namespace tavro {

struct Game;
struct ScenarioTables;

// The customer of ShowShopMenu: its record (ControlArray element 1), the counts of its slots
// and the layout of the customer panel.
struct Customer {
  int record = 0;
  int item_count = 0;          // CustomerItemCount
  int sellable_count = 0;      // SellableItemCount
  int unidentified_count = 0;  // UnidentifiedItemCount
  int slots_per_row = 0;       // PanelSlotsPerRow
  int first_column = 0;        // PanelFirstColumn
  int name_width = 0;          // PanelNameWidth
};

// Counts the customer's slots and draws them on rows 18 and 19: the name cut to the panel's
// width, "?" after an unidentified name, "*" before an equipped item.
void DrawCustomerPanel(Game& game, Customer& customer);

// BuyFromShop: the stock list in pages and the purchases, until "0" or a full set of slots.
void BuyFromShop(Game& game, Customer& customer);

// The stock list's order of item kinds (StockGroup) and its pages.
inline constexpr int kStockGroups = 8;
inline constexpr int kStockPageRows = 15;
int StockGroupOf(int item_type);
// Whether item i is listed in group g: of that group, in stock, not the quest item, priced.
bool StockListed(const ScenarioTables& tables, int item, int group);

// One scan of the stock from a starting point: the items of the page's rows (0 for an empty
// row), where it stopped and whether the list ran out before the page was full.
struct StockScan {
  std::array<int, kStockPageRows> rows{};
  int first_item_before = 0;  // the item after which the page's first row was found
  int first_group = 0;
  int stop_item = 0;
  int stop_group = 0;
  bool list_ended = false;
};
StockScan ScanStock(const ScenarioTables& tables, int start_item, int start_group);

}  // namespace tavro
