// Buying: the shop's stock listed by kind in pages of fifteen, and the purchases.
#include <array>
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/party_upkeep.hpp"
#include "common/wait.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "town/shop_parts.hpp"
#include "town/town_parts.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace town_colour;

// kLastGroup together with kLastItem marks the very end of the scan order.
constexpr int kLastGroup = kStockGroups - 1;
constexpr int kLargeWeapon = 8;
constexpr int kLargeShield = 9;
constexpr int kUnlimitedShown = 1000;
constexpr int kPromptRow = 21;
constexpr ClickBox kPreviousBox{180, 400, 316, 428};
constexpr ClickBox kNextBox{20, 400, 156, 428};
constexpr ClickBox kFirstBox{340, 400, 476, 428};
constexpr ClickBox kLeaveBox{500, 400, 636, 428};

// The type word of each ItemType: Terms 6-13 for types 0-7, large weapons and shields with the
// first six bytes of their small kind's word.
std::string TypeWord(const Game& game, int type) {
  const auto& terms = game.state.terms;
  if (type == kLargeWeapon || type == kLargeShield) {
    const int small = type == kLargeWeapon ? item_type::kWeapon : item_type::kShield;
    return CutName(terms[static_cast<std::size_t>(6 + small)], 6) + "(大型)";
  }
  return CutName(terms[static_cast<std::size_t>(6 + type)], 10);
}

// The equip column for the customer: "非" for an item nobody equips, the class word when the
// class may not, else "可" with the first rule that refuses it over its middle.
void WriteEquipColumn(Game& game, int record, int item, int row) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  // Carried-type items get "非" and nothing more. Class barring is checked next; when it applies,
  // the class term in blue replaces the whole column.
  if (tables.items.Get(item, item::kType) == item_type::kCarried) {
    PrintAt(screen, 39, row, "非");
    return;
  }
  if (ClassBarredFromItem(tables.items, item, tables.characters.Get(record, character_field::kClass))) {
    screen.SetTextColour(kBlueText);
    PrintAt(screen, 37, row, game.state.terms[term::kClass]);
    screen.SetTextColour(kYellowText);
    return;
  }
  PrintAt(screen, 39, row, "可");
  // A restriction that only curses the wearer leaves the "可" alone.
  const int refusing = RestrictionsRefusing(tables, record, item);
  std::string mark;
  if ((refusing & 1) != 0) {
    mark = "性格";
  } else if ((refusing & 2) != 0) {
    mark = "性別";
  } else if ((refusing & 4) != 0) {
    mark = game.state.terms[term::kRace];
  }
  if (mark.empty()) return;
  screen.SetTextColour(kBlueText);
  PrintAt(screen, 38, row, mark);
  screen.SetTextColour(kYellowText);
}

void WriteStockRow(Game& game, int record, int item, int page_row) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  const auto& items = tables.items;
  // Screen row 1 holds the header, so page row r is drawn on row r+1, with key label ListKey(r-1).
  const int row = page_row + 1;
  const int type = items.Get(item, item::kType);
  PrintAt(screen, 0, row, ListKey(page_row - 1));
  PrintAt(screen, 2, row, tables.item_names.At(item, 0));
  PrintAt(screen, 20, row, TypeWord(game, type));
  PrintAt(screen, 27, row, NumberField(ItemPrice(items, item), 9));
  WriteEquipColumn(game, record, item, row);
  const int armour = items.Get(item, item::kArmourClassChange);
  if (armour != 0) PrintAt(screen, 43, row, NumberField(armour, 3));
  const int bonus = items.Get(item, item::kAbilityChange);
  if (bonus != 0) {
    // The item editor names one of the eight abilities; any other digit names none: a stored
    // 8 or 9, or the negative digit of a negative cell.
    const int ability = items.Get(item, item::kChangedAbility);
    const std::string name = ability >= 0 && ability < kAbilityCount
                                 ? game.state.names.ability_names[static_cast<std::size_t>(ability)]
                                 : "";
    PrintAt(screen, 48, row, name + NumberField(bonus, 3));
  }
  const int dice = items.Get(item, item::kDamageDice);
  const int faces = items.Get(item, item::kDamageFaces);
  const int constant = items.Get(item, item::kDamageConstant);
  // Damage is shown when any of dice, faces or constant is nonzero. Faces of 9 or less take a
  // one-wide field, larger ones two.
  if (dice != 0 || faces != 0 || constant != 0) {
    PrintAt(screen, 58, row, NumberField(dice, 2) + "D");
    PrintAt(screen, 61, row, NumberField(faces, faces <= 9 ? 1 : 2));
    PrintAt(screen, 63, row, "+" + NumberField(constant, 2));
  }
  // The weight column depends on the weight setting being nonzero; the range mark depends on the
  // range setting and a weapon type.
  if (tables.settings.Get(setting::kItemWeight) != 0) {
    PrintAt(screen, 68, row, NumberField(items.Get(item, item::kWeight), 2));
  }
  if (tables.settings.Get(setting::kWeaponRange) != 0 &&
      (type == item_type::kWeapon || type == item_type::kLargeWeapon)) {
    PrintAt(screen, 73, row, items.Cell(item, 5) >= 10000 ? "遠" : "近");
  }
  const Number stock = tables.shop_stock.At(item);
  PrintAt(screen, 76, row, stock < kUnlimitedShown ? NumberField(stock, 3) : std::string(" ∞"));
}

void WriteHeader(Game& game) {
  auto& screen = game.screen();
  const auto& terms = game.state.terms;
  const auto& settings = game.state.tables.settings;
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 5, 1,
          "名称　   　　　ＴＹＰＥ    価格 " + terms[term::kEquip] + " " + terms[term::kArmourClass] +
              " 追加" + terms[term::kAbilityValues]);
  PrintAt(screen, 58, 1,
          terms[term::kDamage] + (settings.Get(setting::kItemWeight) == 1 ? " 重量" : ""));
  if (settings.Get(setting::kWeaponRange) == 1) PrintAt(screen, 72, 1, "射程");
  PrintAt(screen, 76, 1, "在庫");
}

// The buying screen's paging: the page on screen, where each page's scan began, and where the
// last scan stopped.
struct Pages {
  // page counts from 1. start_item and start_group are the ScanStock arguments for the page on
  // screen.
  int page = 1;
  int start_item = 0;
  int start_group = 0;
  // StockPageStarts, by page number.
  std::array<std::array<int, 2>, 29> starts{};
  StockScan scan;
};

void DrawBottomBoxes(Game& game, const Pages& p) {
  // Next is offered until a scan reaches the end of the list. Previous and First share one label
  // and are offered only past page 1, the only case in which the Previous frame is drawn.
  DrawChoice(game, kNextBox, 8, 405, "N  次ページを見る", !p.scan.list_ended);
  const bool back = p.page > 1;
  if (back) DrawFramedBox(game.screen(), kPreviousBox);
  DrawChoice(game, kFirstBox, 168, 405, "R  前ページに戻る   U  最初に戻る", back);
  DrawChoice(game, kLeaveBox, 488, 405, "0  " + game.state.terms[term::kShopping] + "終了",
             true);
}

void ShowStockPage(Game& game, const Customer& c, Pages& p) {
  auto& screen = game.screen();
  // Clears the row boxes and the 15 list rows (screen rows 2-16) before the scan, so a shorter
  // page shows no stale rows.
  screen.FillBox(8, 36, 155, 305, kBlack);
  for (int r = 1; r <= kStockPageRows; ++r) PrintBlanksAt(screen, 0, r + 1, 80);
  p.scan = ScanStock(game.state.tables, p.start_item, p.start_group);
  // A start is recorded only for a page that lists at least one item. Previous and the redraw
  // after a purchase read it back.
  if (p.scan.rows[0] != 0) p.starts.at(static_cast<std::size_t>(p.page)) = {p.scan.first_item_before, p.scan.first_group};
  screen.SetTextColour(kYellowText);
  for (int r = 1; r <= kStockPageRows; ++r) {
    const int item = p.scan.rows[static_cast<std::size_t>(r - 1)];
    // Rows fill from the top, so the first empty row ends the page.
    if (item == 0) break;
    DrawFramedBox(screen, 10, 18 * r + 18, 155, 18 * r + 35);
    WriteStockRow(game, c.record, item, r);
  }
  screen.FillBox(20, 400, 638, 428, kBlack);
  screen.SetTextColour(kGreenText);
  PrintAt(screen, 28, 0, "Page " + NumberText(static_cast<Number>(p.page)));
  screen.SetTextColour(kYellowText);
  DrawBottomBoxes(game, p);
}

void AskWhatToBuy(Game& game, const Customer& c) {
  auto& screen = game.screen();
  PrintBlanksAt(screen, 13, kPromptRow, 65);
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 57, kPromptRow,
          game.state.terms[term::kGold] + "  " +
              WholeNumberText(game.state.tables.purse.At(c.record, purse::kGold)));
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 13, kPromptRow, game.state.tables.character_names.At(c.record) + " はどれを買いますか ?");
}

enum class Input { kLeave, kNext, kPrevious, kFirst, kRow, kNone };
struct Answer {
  Input input = Input::kNone;
  int row = 0;
};

// Turns one key or click into an input. Anything unrecognised is kNone, which BuyFromShop discards
// before waiting again.
Answer ReadAnswer(Game& game) {
  const WaitOutcome answer = WaitKeyOrClick(game);
  if (answer.click) {
    const ClickAt click = LastClick(game);
    if (click.Within(kLeaveBox)) return {Input::kLeave};
    if (click.Within(kNextBox)) return {Input::kNext};
    if (click.Within(kPreviousBox)) return {Input::kPrevious};
    if (click.Within(kFirstBox)) return {Input::kFirst};
    for (int r = 1; r <= kStockPageRows; ++r) {
      // Row r's click area spans y 18r+18 to 18r+35, the boxes ShowStockPage frames; r = 1 covers
      // y 36-53.
      if (click.Within({8, 18 * r + 18, 155, 18 * r + 35})) return {Input::kRow, r};
    }
    return {};
  }
  const std::string& key = answer.key;
  if (key == "0") return {Input::kLeave};
  if (key == "N" || key == "n") return {Input::kNext};
  if (key == "R" || key == "r") return {Input::kPrevious};
  if (key == "U" || key == "u") return {Input::kFirst};
  const int index = RecordOfKey(key);  // "1"-"9", then "A"-... for rows 10 up
  // Index 0 selects row 1, and only indexes below 15 name a row.
  if (index >= 0 && index < kStockPageRows) return {Input::kRow, index + 1};
  return {};
}

// BuyStockItem: false when the price is beyond the customer's gold (the refusal is shown).
bool BuyStockItem(Game& game, Customer& c, int item) {
  auto& screen = game.screen();
  ScenarioTables& tables = game.state.tables;
  const int price = ItemPrice(tables.items, item);
  auto& gold = tables.purse.At(c.record, purse::kGold);
  // A refusal leaves gold, slots and stock untouched. The message stays for the message wait, then
  // BuyFromShop asks again.
  if (price > gold) {
    screen.SetTextColour(kMagentaText);
    PrintAt(screen, 13, kPromptRow,
            tables.character_names.At(c.record) + " の" + game.state.terms[term::kGold] + "では買えません");
    screen.SetTextColour(kYellowText);
    TMWAIT(game);
    return false;
  }
  gold = PurseAfterPaying(gold, price);
  // The item goes into the slot after the counted items, carried and identified. Buying is only
  // reached while item_count is below the slot count.
  tables.characters.Cell(c.record, character_field::ItemSlot(c.item_count + 1).cell) =
      slot_code::Make(item, slot_code::kCarried, true);
  TakeFromStock(tables.shop_stock, item);
  // Redrawing the panel also recounts the slots, so item_count grows by one and BuyFromShop can
  // see the last slot filled.
  DrawCustomerPanel(game, c);
  return true;
}

}  // namespace

int StockGroupOf(int item_type) {
  // Types 0-4 map to groups 0-4, 5 to 6, 6 to 7 and 7 to 5. The large kinds 8 and 9 join groups 0
  // and 3, beside their small kinds. Any other type meets CheckedIndex's bound of 0 to 9.
  static constexpr int kGroupOfType[] = {0, 1, 2, 3, 4, 6, 7, 5, 0, 3};
  return kGroupOfType[CheckedIndex(item_type, 0, 9, "item type")];
}

// The quest item and any item priced 0 never appear. An item whose stock falls below 1 drops out,
// which is how a sold-out item leaves the redrawn page.
bool StockListed(const ScenarioTables& tables, int item, int group) {
  return StockGroupOf(tables.items.Get(item, item::kType)) == group &&
         tables.shop_stock.At(item) >= 1 && item != tables.settings.Get(setting::kQuestItem) &&
         ItemPrice(tables.items, item) != 0;
}

// Scans groups in order, and within each group the items from after+1 to kLastItem, filling up to
// 15 rows. Example: a page whose first row is item 12 in group 3 records first_item_before 11, so
// ScanStock(tables, 11, 3) starts again at item 12. Filling row 15 stops the scan and records that
// item and group for the next page; running out instead sets list_ended.
StockScan ScanStock(const ScenarioTables& tables, int start_item, int start_group) {
  StockScan scan;
  int next_row = 1;
  int after = start_item;
  for (int g = start_group; g <= kLastGroup; ++g) {
    for (int i = after + 1; i <= kLastItem; ++i) {
      if (!StockListed(tables, i, g)) continue;
      if (next_row == 1) {
        scan.first_item_before = i - 1;
        scan.first_group = g;
      }
      scan.rows[static_cast<std::size_t>(next_row - 1)] = i;
      if (++next_row > kStockPageRows) {
        scan.stop_item = i;
        scan.stop_group = g;
        return scan;
      }
    }
    // Every later group is listed from its first item.
    after = 0;
  }
  scan.list_ended = true;
  return scan;
}

void BuyFromShop(Game& game, Customer& c) {
  Pages p;
  // Rows 21 and 23 are blanked, and the header written, only once. The list, the bottom strip and
  // the prompt are redrawn for each page.
  for (int row : {21, 23}) PrintBlanksAt(game.screen(), 0, row, 79);
  WriteHeader(game);
  const int slots = ItemSlotCount(game.state.tables.settings);
  for (;;) {
    ShowStockPage(game, c, p);
    Answer answer;
    for (;;) {
      AskWhatToBuy(game, c);
      // Inputs that cannot act are dropped here: nothing recognised, Previous on page 1, or a row
      // with no item.
      do {
        answer = ReadAnswer(game);
      } while (answer.input == Input::kNone ||
               (answer.input == Input::kPrevious && p.page == 1) ||
               (answer.input == Input::kRow &&
                p.scan.rows[static_cast<std::size_t>(answer.row - 1)] == 0));
      if (answer.input != Input::kRow) break;
      // A refused purchase loops back to the prompt on the same page. A successful one breaks out
      // with answer still kRow.
      if (BuyStockItem(game, c, p.scan.rows[static_cast<std::size_t>(answer.row - 1)])) break;
    }
    switch (answer.input) {
      case Input::kLeave: return;
      case Input::kNext:
        // Next wraps to page 1 when the list ended or the scan stopped on the last item of the
        // last group, since a further scan would find nothing. The recorded starts are kept.
        if (p.scan.list_ended || (p.scan.stop_item == kLastItem && p.scan.stop_group == kLastGroup)) {
          p = Pages{1, 0, 0, p.starts, {}};
        } else {
          ++p.page;
          p.start_item = p.scan.stop_item;
          p.start_group = p.scan.stop_group;
        }
        break;
      case Input::kPrevious:
        // Page 1 is filtered out above, and every later page was reached from a full page, so the
        // page before always has a recorded start.
        --p.page;
        p.start_item = p.starts.at(static_cast<std::size_t>(p.page))[0];
        p.start_group = p.starts.at(static_cast<std::size_t>(p.page))[1];
        break;
      case Input::kFirst: p = Pages{1, 0, 0, p.starts, {}}; break;
      case Input::kRow:
        // A purchase that fills the last slot ends buying; otherwise the page is drawn again
        // from its own start, an item sold out dropping from it.
        if (c.item_count == slots) return;
        p.start_item = p.starts.at(static_cast<std::size_t>(p.page))[0];
        p.start_group = p.starts.at(static_cast<std::size_t>(p.page))[1];
        CCHEC5(game);
        break;
      case Input::kNone: break;
    }
  }
}

}  // namespace tavro
