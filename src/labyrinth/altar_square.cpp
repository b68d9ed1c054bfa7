// The altar: a member offers one item; the item the altar asks for is exchanged.
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "common/wait.hpp"
#include "labyrinth/labyrinth_screen.hpp"
#include "labyrinth/square_event_parts.hpp"
#include "labyrinth/square_events.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kListLeft = 160, kListTop = 40, kListRight = 480, kListBottom = 340;
constexpr int kRowBoxLeft = 230, kRowBoxRight = 378;
constexpr ClickBox kItemBackBox{424, 68, 476, 93};
constexpr int kGreenDrawn = 9;
constexpr int kPartyPanelRow = 15;
constexpr int kIdentified = 10000;

// The member choice of the altar; returns the marching position, or 0 for leaving.
int ChooseOfferingMember(Game& game) {
  auto& screen = game.screen();
  OpenMessageBoxWithPanel(game);
  PrintAt(screen, 34, 9, game.state.terms[term::kAltar] + "があります");
  DrawMemberButtons(game);
  DrawBackBoxAndQuestion(game, "だれが" + game.state.terms[term::kDedicate], 206);
  return ChooseMemberOrBack(game);
}

// Lists the member's items in the list box; returns how many there are.
int ListOfferableItems(Game& game, int record) {
  auto& screen = game.screen();
  auto& t = game.state.tables;
  CloseMessageBox(game);
  for (int row = 4; row <= 22; ++row) PrintBlanksAt(screen, 0, row, 80);
  PrintBlanksAt(screen, 0, 23, 79);
  screen.Box(kListLeft, kListTop, kListRight, kListBottom, kGreenDrawn);
  screen.FillBox(kListLeft + 1, kListTop + 1, kListRight - 1, kListBottom - 1, square_colour::kBlack);
  game.control(ca::kCurrentCharacter) = static_cast<Number>(record);
  screen.SetTextColour(square_colour::kYellowText);
  const bool identification_off = t.settings.Get(setting::kItemUnidentifiedOff) == 1;
  int count = 0;
  const int slots = ItemSlotCount(t.settings);
  for (int slot = 1; slot <= slots; ++slot) {
    const Number code = t.characters.Cell(record, character_field::ItemSlot(slot).cell);
    const int item = Mod(code, 1000);
    if (item == 0) continue;
    DrawFramedBox(screen, kRowBoxLeft, 18 * slot + 108, kRowBoxRight, 18 * slot + 125);
    ++count;
    PrintAt(screen, 27, slot + 6, slot == 10 ? "A" : std::to_string(slot));
    const bool true_name = code > 9999 || identification_off;
    PrintAt(screen, 30, slot + 6, t.item_names.At(item, true_name ? 0 : 1));
  }
  return count;
}

// The item choice: the listed row 1..count, or 0 for back to the member choice.
int ChooseOfferedRow(Game& game, int record, int count) {
  auto& screen = game.screen();
  screen.SetTextColour(square_colour::kYellowText);
  PrintAt(screen, 25, 3, game.state.tables.character_names.At(record));
  screen.SetTextColour(square_colour::kWhiteText);
  PrintAt(screen, 23, 4,
          "どの" + game.state.terms[term::kItem] + "を" + game.state.terms[term::kOffer]);
  DrawFramedBox(screen, kItemBackBox);
  screen.DrawText(410, 72, 1, 1, square_colour::kYellowDrawn, "0  戻る");
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    int row = 0;
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      if (kItemBackBox.Contains(x, y)) return 0;
      if (x < kRowBoxLeft || x > kRowBoxRight || y < 126 || y > 18 * count + 125) continue;
      for (int j = 1; j <= count && row == 0; ++j) {
        if (y > 18 * j + 107 && y < 18 * j + 126) row = j;
      }
    } else if (input.key == "0") {
      return 0;
    } else {
      row = input.key == "A" || input.key == "a" ? 10 : KeyValue(input.key);
    }
    if (row >= 1 && row <= count) return row;
  }
}

// The offering of slot `slot`: the asked-for item is exchanged in its place, any other lost.
void OfferItem(Game& game, int record, int slot) {
  auto& screen = game.screen();
  auto& t = game.state.tables;
  for (int row = 2; row <= 19; ++row) PrintBlanksAt(screen, 19, row, 50);
  screen.FillBox(kListLeft, kListTop, kListRight, kListBottom, square_colour::kBlack);
  const int field = character_field::ItemSlot(slot).cell;
  const Number offered = t.characters.Cell(record, field);
  t.characters.Cell(record, field) = 0;
  if (Mod(offered, 1000) == SlotParameter(game, 2)) {
    screen.Box(200, 135, 440, 242, square_colour::kYellowDrawn);
    const int given = SlotParameter(game, 3);
    const bool identification_off = t.settings.Get(setting::kItemUnidentifiedOff) != 0;
    t.characters.Cell(record, field) = static_cast<Number>(identification_off ? kIdentified + given : given);
    screen.SetTextColour(square_colour::kWhiteText);
    PrintAt(screen, 34, 9, t.character_names.At(record) + " は");
    PrintAt(screen, 32, 11, "何かを得た");
    game.clock().Sleep(20);
    TMWAIT(game);
    return;
  }
  RemoveItemFromSlot(t, record, slot);
}

// Leaving the altar. The square loop offers a second-slot altar no more, because the step
// flag is down by then; a first-slot altar would be offered again at once, so the party
// goes on with the square's second slot (or the command input) instead.
LabyrinthNext LeaveAltar(Game& game) {
  game.screen().Clear();
  if (SquareHere(game).active_slot == 0) return LabyrinthNext::kRedrawAndFinishSquareEvents;
  return LabyrinthNext::kResumeLabyrinth;
}

}  // namespace

LabyrinthNext RunAltarSquare(Game& game) {
  auto& t = game.state.tables;
  for (;;) {
    const int position = ChooseOfferingMember(game);
    if (position == 0) return LeaveAltar(game);
    const int record = MemberRecord(t.party, position);
    const int count = ListOfferableItems(game, record);
    if (count == 0) continue;
    const int row = ChooseOfferedRow(game, record, count);
    if (row == 0) {
      game.screen().FillBox(kListLeft, kListTop, kListRight, kListBottom, square_colour::kBlack);
      game.control(ca::kPartyListRow) = kPartyPanelRow;
      if (!RedrawLabyrinthScreen(game)) return LabyrinthNext::kPartyWipe;
      HYOJI(game);
      continue;
    }
    OfferItem(game, record, row);
    return LeaveAltar(game);
  }
}

}  // namespace tavro
