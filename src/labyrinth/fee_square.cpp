// The fee square: a conveyance to a fixed target that one member pays for.
#include "common/grid_text.hpp"
#include "labyrinth/labyrinth_screen.hpp"
#include "labyrinth/square_event_parts.hpp"
#include "labyrinth/square_events.hpp"
#include "labyrinth/transfers.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// Gold per unit of slot parameter 4, so a p4 of 5 makes a fee of 5000.
constexpr int kFeeUnit = 1000;

}  // namespace

LabyrinthNext RunFeeSquare(Game& game) {
  auto& screen = game.screen();
  auto& t = game.state.tables;
  // A fee beyond a whole number's range (p4 above 2,147,483) stops at the number error.
  const std::int32_t fee = ToInteger(static_cast<double>(SlotParameter(game, 4)) * kFeeUnit);
  // Each pass redraws the view and asks the yes/no question again. Choosing back from the member
  // list lands here, so the question comes round once more.
  for (;;) {
    // If nobody in the party can act, the party goes to the wipe before any question is shown.
    if (!RedrawLabyrinthScreen(game)) return LabyrinthNext::kPartyWipe;
    OpenMessageBox(game);
    screen.SetTextColour(square_colour::kYellowText);
    PrintAt(screen, 32, 8, game.state.terms[term::kConveyance] + "があります");
    PrintAt(screen, 36, 9, "（利用料" + WholeNumberText(fee) + "）");
    screen.SetTextColour(square_colour::kWhiteText);
    PrintAt(screen, 33, 10, "利用しますか ?");
    if (!AskYesNo(game)) {
      CloseMessageBox(game);
      return LabyrinthNext::kRedrawAndFinishSquareEvents;
    }
    PrintBlanksAt(screen, 33, 10, 15);
    screen.FillBox(240, 210, 400, 238, square_colour::kBlack);
    DrawMemberButtons(game);
    for (;;) {
      DrawBackBoxAndQuestion(game, "だれが払いますか ?", 212);
      const int position = ChooseMemberOrBack(game);
      // Back (position 0) only leaves the member choice; the outer loop then redraws and asks
      // again.
      if (position == 0) break;
      const int record = MemberRecord(t.party, position);
      std::int32_t& gold = t.purse.At(record, purse::kGold);
      // A member short of the fee is refused and the question repeats, so another member may pay.
      if (gold < fee) {
        RefuseMember(game, game.state.terms[term::kGold] + "が足りません");
        continue;
      }
      // The fee leaves only this member's gold, and TransferParty's result decides where the loop
      // goes next.
      gold = ToInteger(static_cast<double>(gold) - fee);
      return TransferParty(game);
    }
  }
}

}  // namespace tavro
