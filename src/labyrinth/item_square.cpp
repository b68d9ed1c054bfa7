// Item squares and merchants: an item found by searching, or one bought from a merchant.
#include "common/grid_text.hpp"
#include "labyrinth/labyrinth_screen.hpp"
#include "labyrinth/square_event_parts.hpp"
#include "labyrinth/square_events.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// Added to an item's code once it is identified. Item 57 becomes 10057, and its low three digits
// still mark the slot as used.
constexpr int kIdentified = 10000;

bool IdentificationOff(const Game& game) {
  return game.state.tables.settings.Get(setting::kItemUnidentifiedOff) == 1;
}

// The item field (14 up) of the first free slot of a member, or 0 when all are full.
int FirstFreeItemField(const Game& game, int record) {
  const auto& t = game.state.tables;
  const int slots = ItemSlotCount(t.settings);
  for (int slot = 1; slot <= slots; ++slot) {
    const CharacterField field = character_field::ItemSlot(slot);
    if (Mod(t.characters.Cell(record, field.cell), 1000) == 0) return field.cell;
  }
  return 0;
}

// The goods as a merchant names them: its true name when it shows the item or when items
// need no identification, its unidentified name when it hides what it is.
const std::string& ShownItemName(const Game& game, int item, bool hides_name) {
  return game.state.tables.item_names.At(item, hides_name && !IdentificationOff(game) ? 1 : 0);
}

// Puts the square's item into field `field` of record `record` with the receipt message.
void GiveSquareItem(Game& game, int record, int field) {
  auto& screen = game.screen();
  auto& t = game.state.tables;
  // The feature code picks the wording. The named sale shows the true name. The unidentified sale
  // shows the true name only when identification is off, and otherwise the unidentified name. Any
  // other code shows only "something".
  const int code = SquareHere(game).square_feature;
  const int item = SlotParameter(game, 1);
  OpenMessageBox(game);
  PrintAt(screen, 32, 9, t.character_names.At(record) + " は");
  if (code == feature::kItemForSaleNamed ||
      (code == feature::kItemForSaleUnidentified && IdentificationOff(game))) {
    PrintAt(screen, 26, 11, t.item_names.At(item, 0) + "を手に入れた");
  } else if (code == feature::kItemForSaleUnidentified) {
    PrintAt(screen, 26, 11, t.item_names.At(item, 1) + "を手にいれた");
  } else {
    PrintAt(screen, 30, 11, "何かを手にいれた");
  }
  // The item is stored before the wait. The identified mark is added only afterwards, and only
  // when identification is off or the sale is named.
  t.characters.Cell(record, field) = static_cast<Number>(item);
  WaitAfterSquareMessage(game);
  if (IdentificationOff(game) || code == feature::kItemForSaleNamed) {
    t.characters.Cell(record, field) += kIdentified;
  }
}

LabyrinthNext CloseItemSquare(Game& game) {
  CloseMessageBox(game);
  return LabyrinthNext::kRedrawAndFinishSquareEvents;
}

}  // namespace

LabyrinthNext SearchItemSquare(Game& game) {
  auto& screen = game.screen();
  auto& t = game.state.tables;
  OpenMessageBox(game);
  screen.SetTextColour(square_colour::kYellowText);
  PrintAt(screen, 32, 8, "何かがあります");
  screen.SetTextColour(square_colour::kWhiteText);
  PrintAt(screen, 33, 10, "探しますか ?");
  if (!AskYesNo(game)) return CloseItemSquare(game);
  PrintBlanksAt(screen, 32, 8, 16);
  PrintBlanksAt(screen, 32, 10, 16);
  screen.FillBox(240, 210, 400, 238, square_colour::kBlack);
  const int members = PartySize(t.party);
  // The first member in party order with a free slot takes the item. If nobody has room, nothing
  // is given and the square keeps its item.
  for (int position = 1; position <= members; ++position) {
    const int record = MemberRecord(t.party, position);
    const int field = FirstFreeItemField(game, record);
    if (field == 0) continue;
    GiveSquareItem(game, record, field);
    const LabyrinthScalars& here = SquareHere(game);
    // Zeroing the first of the active slot's four cells removes the item, so a second search finds
    // nothing.
    t.map_cells.Cell(here.party_x, here.party_y, 4 * here.active_slot) = 0;
    break;
  }
  return CloseItemSquare(game);
}

LabyrinthNext RunMerchantSquare(Game& game) {
  auto& screen = game.screen();
  auto& t = game.state.tables;
  const LabyrinthScalars& here = SquareHere(game);
  const int item = SlotParameter(game, 1);
  // The price comes from the map cells of the active slot on the party's square.
  const std::int32_t price = SalePrice(t.map_cells, here.party_x, here.party_y, here.active_slot);
  OpenMessageBoxWithPanel(game);
  // A hidden sale names no goods.
  if (here.square_feature == feature::kItemForSaleHidden) {
    PrintAt(screen, 30, 8, "何かを売っている");
  } else {
    const bool hides_name = here.square_feature == feature::kItemForSaleUnidentified;
    PrintAt(screen, 26, 8, ShownItemName(game, item, hides_name) + "を売っている");
  }
  PrintAt(screen, 32, 9, game.state.terms[term::kPrice] + " " + WholeNumberText(price));
  DrawMemberButtons(game);
  for (;;) {
    DrawBackBoxAndQuestion(game, "だれが買いますか ?", 212);
    const int position = ChooseMemberOrBack(game);
    if (position == 0) return CloseItemSquare(game);
    const int record = MemberRecord(t.party, position);
    std::int32_t& gold = t.purse.At(record, purse::kGold);
    // A member who is short of gold, or whose slots are all full, is refused and the question
    // repeats.
    if (gold < price) {
      RefuseMember(game, game.state.terms[term::kGold] + "が足りません");
      continue;
    }
    const int field = FirstFreeItemField(game, record);
    if (field == 0) {
      RefuseMember(game, "これ以上持てません");
      continue;
    }
    // This box is closed first because GiveSquareItem opens its own box for the receipt.
    CloseMessageBox(game);
    GiveSquareItem(game, record, field);
    // Gold is taken only after the item is placed. Unlike a searched item, the square's slot stays
    // as it was.
    gold = ToInteger(static_cast<double>(gold) - price);
    return CloseItemSquare(game);
  }
}

}  // namespace tavro
