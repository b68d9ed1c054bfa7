// The shop: a customer buys, sells, pools the party's gold and has items identified.
#include "town/shop.hpp"

#include <optional>
#include <string>

#include "common/click_box.hpp"
#include "common/grid_text.hpp"
#include "common/party_gold.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "town/entry_chooser.hpp"
#include "town/item_services.hpp"
#include "town/scene_music.hpp"
#include "town/shop_parts.hpp"
#include "town/town_parts.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace town_colour;

constexpr int kTitleRow = 2;
constexpr int kLabelY = 410;

// ReadChoice compares KeyValue's result directly with these values, so each choice's number is its
// key. kNone is never returned.
enum Choice { kLeave = 0, kBuy = 1, kSell = 2, kPool = 3, kIdentify = 4, kNone = -1 };

struct MenuEntry {
  Choice choice;
  int label_x;
  ClickBox box;
};
// Drawn left to right in this order, each box 112 pixels wide. ReadChoice tests x ranges that
// mirror these boxes, and takes any click right of 529 as leaving.
constexpr MenuEntry kEntries[] = {
    {kBuy, 8, {18, 407, 130, 431}},        {kSell, 136, {146, 407, 258, 431}},
    {kPool, 264, {274, 407, 386, 431}},    {kIdentify, 392, {402, 407, 514, 431}},
    {kLeave, 520, {530, 407, 639, 431}},
};

void WriteShopTitle(Game& game) {
  game.screen().SetTextColour(kYellowText);
  PrintCentred(game, kTitleRow, game.state.terms[term::kShop]);
}

// Identification is in use unless the unidentified-off setting is exactly 1.
bool IdentificationUsed(const ScenarioTables& tables) {
  return tables.settings.Get(setting::kItemUnidentifiedOff) != 1;
}

std::int32_t Gold(const Game& game, const Customer& c) {
  return game.state.tables.purse.At(c.record, purse::kGold);
}

// Buying needs a free slot and at least 1 gold. ReadChoice repeats this test for clicks and keys.
bool BuyingOffered(const Game& game, const Customer& c) {
  return c.item_count < ItemSlotCount(game.state.tables.settings) && Gold(game, c) >= 1;
}

void DrawMenu(Game& game, const Customer& c) {
  const auto& tables = game.state.tables;
  const auto& terms = game.state.terms;
  for (const MenuEntry& e : kEntries) {
    std::string label;
    bool available = true;
    switch (e.choice) {
      case kBuy:
        label = "1     買う";
        available = BuyingOffered(game, c);
        break;
      case kSell:
        label = "2     売る";
        available = c.sellable_count > 0;
        break;
      case kPool:
        // A scenario whose party size setting is 1 has no pooling choice at all. With a larger
        // limit the choice is drawn, with available false while the party has one member.
        if (tables.settings.Get(setting::kPartySize) == 1) continue;
        label = "3  " + terms[term::kMoney] + "を集める";
        available = PartySize(tables.party) > 1;
        break;
      case kIdentify:
        // With identification off, the identify choice is left out rather than drawn as
        // unavailable.
        if (!IdentificationUsed(tables)) continue;
        label = "4   " + terms[term::kIdentify] + "する";
        available = c.unidentified_count > 0;
        break;
      case kLeave:
      case kNone:
        label = "0   外に出る";
        break;
    }
    DrawChoice(game, e.box, e.label_x, kLabelY, label, available);
  }
}

// The choice a click or a key makes; the refusals of each are the menu's own.
Choice ReadChoice(Game& game, const Customer& c) {
  const auto& tables = game.state.tables;
  const int slots = ItemSlotCount(tables.settings);
  const std::int32_t gold = Gold(game, c);
  const bool identify = IdentificationUsed(tables) && c.unidentified_count > 0;
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const ClickAt click = LastClick(game);
      // Clicks outside the menu strip (y 407-430, x from 18) are ignored. A click in a gap between
      // boxes also falls through to continue.
      if (click.x < 18 || click.y < 407 || click.y > 430) continue;
      if (click.x > 529) return kLeave;
      if (click.x >= 402 && click.x <= 514) {
        if (identify) return kIdentify;
      } else if (click.x >= 274 && click.x <= 386) {
        // Taken even where the choice is drawn red or not at all: pooling alone changes nothing.
        return kPool;
      } else if (click.x >= 146 && click.x <= 258) {
        if (c.sellable_count > 0) return kSell;
      } else if (click.x >= 18 && click.x <= 130) {
        if (c.item_count < slots && gold > 0) return kBuy;
      }
      continue;
    }
    if (answer.key == "0") return kLeave;
    switch (KeyValue(answer.key)) {
      case kBuy:
        // item_count + 1 <= slots is the same free-slot test as the click's item_count < slots.
        if (c.item_count + 1 <= slots && gold != 0) return kBuy;
        break;
      case kSell:
        if (c.sellable_count != 0) return kSell;
        break;
      case kPool: return kPool;
      case kIdentify:
        if (identify) return kIdentify;
        break;
      default: break;
    }
  }
}

// ShowShopMenu for the customer at a party position, until the customer leaves.
void ServeCustomer(Game& game, int position) {
  auto& screen = game.screen();
  for (;;) {
    screen.Clear();
    WriteShopTitle(game);
    // A fresh Customer is built on each pass, and DrawCustomerPanel recounts its slots. The counts
    // and gold shown after a sale, purchase, pooling or identification are therefore current.
    Customer c;
    c.record = MemberRecord(game.state.tables.party, position);
    // The customer's record is stored in the control array before any action runs.
    game.control(ca::kCurrentCharacter) = static_cast<Number>(c.record);
    DrawCustomerPanel(game, c);
    screen.SetTextColour(kWhiteText);
    PrintAt(screen, 15, 21, game.state.tables.character_names.At(c.record) + " は何をしますか ?");
    screen.SetTextColour(kYellowText);
    PrintAt(screen, 57, 21, game.state.terms[term::kGold] + "  " + WholeNumberText(Gold(game, c)));
    DrawMenu(game, c);
    const Choice choice = ReadChoice(game, c);
    if (choice == kLeave) return;
    // The menu strip is blanked before the chosen action draws in its place.
    screen.FillBox(6, 407, 639, 431, kBlack);
    switch (choice) {
      case kBuy: BuyFromShop(game, c); break;
      case kSell: SellItems(game, c.record); break;
      case kPool: GTAK(game); break;
      case kIdentify: IdentifyItems(game, c.record); break;
      default: break;
    }
  }
}

}  // namespace

void DrawCustomerPanel(Game& game, Customer& c) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  const int slots = ItemSlotCount(tables.settings);
  // Counts restart at zero because BuyStockItem redraws the panel for the same Customer after each
  // purchase.
  c.item_count = c.sellable_count = c.unidentified_count = 0;
  c.slots_per_row = slots / 2;
  // Ten slots use column 1 and 14-character names; any other count uses column 8 and 16. With ten
  // slots, slot index 7 lands at column 1 + 16 * (7 mod 5) = 33 on row 18 + 7 / 5 = 19.
  c.first_column = slots == 10 ? 1 : 8;
  c.name_width = slots == 10 ? 14 : 16;
  screen.SetTextColour(kYellowText);
  for (int i = 0; i < slots; ++i) {
    const Number code = tables.characters.Cell(c.record, character_field::ItemSlot(i + 1).cell);
    const int item = slot_code::Item(code);
    if (item == 0) continue;
    ++c.item_count;
    const bool identified = slot_code::Identified(code);
    // An unidentified item is never counted as sellable. An identified one counts only while it is
    // carried, not equipped.
    if (!identified) {
      ++c.unidentified_count;
    } else if (slot_code::Held(code) == slot_code::kCarried) {
      ++c.sellable_count;
    }
    // A file's count of one slot gives rows of no slot: the MOD and the division by it stop
    // at the division error, as the panel's arithmetic does, instead of dividing by zero.
    const int column = c.first_column + (c.name_width + 2) * Mod(i, c.slots_per_row);
    const int row = 18 + ToInteger(Int(Divide(i, c.slots_per_row)));
    const bool true_name = identified || !IdentificationUsed(tables);
    // Name index 0 is the true name; index 1 is the name shown while the item is unidentified.
    std::string name = CutName(tables.item_names.At(item, true_name ? 0 : 1), c.name_width);
    if (!true_name) name += "?";
    PrintAt(screen, column, row, name);
    // Equipped items are marked; a cursed one is not.
    if (slot_code::Held(code) == slot_code::kEquipped) PrintAt(screen, column - 1, row, "*");
  }
}

Place EnterShop(Game& game) {
  // The music is started again for each customer. A party of one leaves after its first customer,
  // and only that exit stops the music here.
  for (;;) {
    StartSceneMusic(game, scene::kShop);
    const std::optional<int> position = TakeEnteringMember(game, kDarkGreen, term::kShop);
    if (!position) return Place::kEnterTown;
    ServeCustomer(game, *position);
    if (PartySize(game.state.tables.party) == 1) break;
  }
  StopSceneMusic(game);
  return Place::kEnterTown;
}

}  // namespace tavro
