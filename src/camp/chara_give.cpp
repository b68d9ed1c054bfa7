// Handing over: the receiver's choice, items one after another, and gold (all or a typed
// amount) under the cap of every purse.
#include <cstdint>
#include <vector>

#include "camp/chara_parts.hpp"
#include "camp/item_slot_list.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/item_lists.hpp"
#include "common/typed_reply.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

using namespace chara_colour;

namespace {

// The pause, in hundredths of a second, that keeps the refusal to give an equipped item on screen.
constexpr int kRefusalHundredths = 60;

enum class Gift { kItem, kGold };

// Fullness is judged by the last slot alone: a member is full when that slot holds an item.
bool Full(const Game& game, int record) { return slot_code::Item(SlotValue(game, record, SlotCount(game))) != 0; }

int FilledSlots(const Game& game, int record) {
  int filled = 0;
  for (int slot = 1; slot <= SlotCount(game); ++slot) {
    if (slot_code::Item(SlotValue(game, record, slot)) != 0) ++filled;
  }
  return filled;
}

// Receivers are laid out four to a column, 240 pixels apart. Member e = 5 sits at column 1, row 1,
// in the box {368, 316, 480, 350}.
ClickBox ReceiverBox(int e) {
  const int c = e / 4;
  const int r = e % 4;
  return {128 + 240 * c, 280 + 36 * r, 240 + 240 * c, 314 + 36 * r};
}

// ChooseReceiver: the receiver's party position, or 0 when the player went back (the giver's
// sheet is then drawn again).
int ChooseReceiver(CharaVisit& visit, Gift gift) {
  Game& game = visit.game;
  auto& screen = game.screen();
  const auto& t = game.state.tables;
  const int size = PartySize(t.party);
  // In a party of two there is no choice to make, and no back box: position 1 gives to 2, and 2
  // gives to 1.
  if (size == 2) return 3 - visit.position;
  const ClickBox back = gift == Gift::kItem ? ClickBox{356, 226, 441, 260} : ClickBox{354, 226, 443, 260};
  DrawBackBox(game, back, 43, 13);
  const int slots = SlotCount(game);
  // The flags are indexed by party position from 1 to size, so index 0 is unused.
  std::vector<bool> refused(static_cast<std::size_t>(size) + 1, false);
  for (int e = 0; e < size; ++e) {
    const int p = e + 1;
    const int record = MemberRecord(t.party, p);
    const int column = 13 + 30 * (e / 4);
    const int row = 16 + 2 * (e % 4);
    const bool giver = p == visit.position;
    const bool full = gift == Gift::kItem && Full(game, record);
    // The giver, and a full member when an item is given, are drawn in red without a frame.
    // Picking them is ignored.
    refused[static_cast<std::size_t>(p)] = giver || full;
    if (!giver && !full) {
      DrawFramedBox(screen, ReceiverBox(e));
    }
    PrintAt(screen, column, row, giver || full ? kRedText : kYellowText,
            NumberField(p, 2) + "  " + t.character_names.At(record));
    if (gift == Gift::kItem && !giver) {
      PrintAt(screen, column + 19, row, NumberText(static_cast<Number>(FilledSlots(game, record))) + " / " +
                                            NumberText(static_cast<Number>(slots)));
    }
  }
  PrintAt(screen, 23, 13, kWhiteText, "誰に渡しますか ?");
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    int chosen = 0;
    if (!input.click) {
      if (input.key == "0") {
        ShowSheetAgain(game);
        return 0;
      }
      chosen = KeyValue(input.key);
      if (chosen < 1 || chosen > size) continue;
    } else {
      const ClickAt click = LastClick(game);
      if (click.Within(back)) {
        ShowSheetAgain(game);
        return 0;
      }
      // Clicks outside the area of all the receiver boxes are rejected before any single box is
      // tested.
      if (!click.Within({128, 280, 480, 422})) continue;
      for (int e = 0; e < size && chosen == 0; ++e) {
        if (click.Within(ReceiverBox(e))) chosen = e + 1;
      }
      if (chosen == 0) continue;
    }
    // A refused member keeps the wait going instead of ending the choice.
    if (!refused[static_cast<std::size_t>(chosen)]) return chosen;
  }
}

// The player's choice on the gold screen: true to give everything.
bool ChooseAllOrAmount(Game& game) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (!input.click) {
      if (input.key == "1") return true;
      if (input.key == "2") return false;
      continue;
    }
    const ClickAt click = LastClick(game);
    // The two boxes are 332–370 and 386–424. A click above y 376 counts as the upper box, giving
    // everything, and the gap between the boxes is split at 376.
    if (!click.Within({162, 332, 350, 424})) continue;
    return click.y < 376;
  }
}

}  // namespace

void HandOverItem(CharaVisit& visit) {
  Game& game = visit.game;
  auto& screen = game.screen();
  const int position = ChooseReceiver(visit, Gift::kItem);
  if (position == 0) return;
  const int giver = CurrentRecord(game);
  const int receiver = MemberRecord(game.state.tables.party, position);
  const auto& terms = game.state.terms;
  for (;;) {
    screen.FillBox(128, 226, 492, 422, kBlack);
    ShowItemSlots(visit, SlotListMode::kGiveOrDiscard);
    // The loop ends when nothing is listed or when every listed item is equipped, since equipped
    // items cannot be given.
    if (visit.listed_items == 0 || visit.listed_items == visit.equipped_items) break;
    int slot = 0;
    // The inner loop asks again after refusing an equipped item, until a slot is chosen or the
    // player goes back.
    while (slot == 0) {
      PrintBlanksAt(screen, 17, 11, 33);
      PrintAt(screen, 19, 11, kWhiteText, "どの" + terms[term::kItem] + "を渡しますか ?");
      slot = ChooseOnItemGrid(game, visit.listed_items);
      if (slot == 0) {
        ShowSheetAgain(game);
        return;
      }
      if (HeldAsEquipped(SlotValue(game, giver, slot))) {
        PrintAt(screen, 17, 11, kMagentaText, terms[term::kEquip] + "している" + terms[term::kItem] + "は渡せません");
        PauseHundredths(game, kRefusalHundredths);
        slot = 0;
      }
    }
    visit.chosen_slot = slot;
    // Copied unchanged: the new owner knows the item exactly as well as the giver did.
    AddItemToSlots(game.state.tables, receiver, SlotValue(game, giver, slot));
    RemoveItemFromSlot(game.state.tables, giver, slot);
    IHYJ(game);
    // A full receiver ends the giving. Otherwise the giver's slots are listed again for another
    // item.
    if (Full(game, receiver)) break;
  }
  ShowSheetAgain(game);
}

void HandOverGold(CharaVisit& visit) {
  Game& game = visit.game;
  auto& screen = game.screen();
  auto& t = game.state.tables;
  const int position = ChooseReceiver(visit, Gift::kGold);
  if (position == 0) return;
  const int giver = CurrentRecord(game);
  const int receiver = MemberRecord(t.party, position);
  screen.FillBox(128, 226, 480, 422, kBlack);
  // The purses are held in 64 bits so that r + g cannot overflow while it is tested against the
  // cap.
  const std::int64_t g = t.purse.At(giver, purse::kGold);
  const std::int64_t r = t.purse.At(receiver, purse::kGold);
  PrintBlanksAt(screen, 0, 13, 80);
  screen.FillBox(100, 280, 610, 431, kBlack);
  PrintAt(screen, 23, 14, kWhiteText, "どちらにしますか ?");
  PrintAt(screen, 23, 17, kYellowText, t.character_names.At(receiver) + "に");
  DrawFramedBox(screen, 162, 332, 350, 370);
  DrawFramedBox(screen, 162, 386, 350, 424);
  PrintAt(screen, 19, 19, "1   " + game.state.terms[term::kGold] + "の全額を渡す");
  PrintAt(screen, 19, 22, "2   渡す額を指定する");
  std::int64_t amount = -1;
  // Giving everything is accepted only when the receiver stays within the cap. Otherwise the
  // choice is asked again, and choosing to type an amount moves to the next loop.
  while (amount < 0) {
    if (!ChooseAllOrAmount(game)) break;
    if (r + g <= purse::kMostGoldOrExperience) amount = g;
  }
  while (amount < 0) {
    BlankRows(screen, 13, 22, 10, 65);
    screen.FillBox(100, 280, 610, 431, kBlack);
    PrintAt(screen, 21, 15, kWhiteText, "いくら渡しますか ?  ");
    const double typed = ReadTypedReplyNumber(game);
    // A number beyond any purse is asked again like any other amount out of range, before
    // it is rounded into 32 bits.
    if (!(typed > -1.0 && typed < static_cast<double>(g) + 1.0)) continue;
    const std::int64_t a = StoreInteger(typed);
    // The amount must lie between 0 and the giver's gold and keep the receiver within the cap. For
    // example, with the receiver 20 below the cap, typing 30 is asked again.
    if (a < 0 || a > g || r + a > purse::kMostGoldOrExperience) continue;
    amount = a;
  }
  // The checks above keep both results between 0 and the cap, and the narrowing to 32 bits relies
  // on that.
  t.purse.At(receiver, purse::kGold) = static_cast<std::int32_t>(r + amount);
  t.purse.At(giver, purse::kGold) = static_cast<std::int32_t>(g - amount);
  ShowSheetAgain(game);
}

}  // namespace tavro
