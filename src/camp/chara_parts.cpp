// Pieces the character menu's actions share: the item slots, the place of the party, the
// back box, the pauses and the choice of a spell's target.
#include "camp/chara_parts.hpp"

#include <algorithm>

#include "common/character_sheet.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/game.hpp"
#include "scenario/settings.hpp"
#include "scenario/terms.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

using namespace chara_colour;

namespace {
constexpr int kTownBelow = 100;  // PartyState element 9 below this: the party is in town
constexpr int kOneSecond = 100;
constexpr ClickBox kMemberListBackBox{450, 226, 539, 260};
constexpr int kFirstPartyLineRow = 15;

// The chosen member goes into ControlArray 12 beside the caster, and the choice is cleared.
int CloseTargetChoice(Game& game, int position) {
  // Wipes the question on text row 13 (65 cells from column 10) and the pixel area of the party
  // list, so the choice leaves no trace whichever member is picked.
  PrintBlanksAt(game.screen(), 10, 13, 65);
  game.screen().FillBox(92, 226, 542, 430, chara_colour::kBlack);
  const int caster = CurrentRecord(game);
  // Packs caster and target into one number, caster in the hundreds: a caster with record 7 aiming
  // at a member whose record is 31 gives 731.
  game.control(ca::kSpellCasterTarget) =
      static_cast<Number>(caster * 100 + MemberRecord(game.state.tables.party, position));
  return position;
}
}  // namespace

int CurrentRecord(const Game& game) { return ToInteger(game.state.control[ca::kCurrentCharacter]); }

int SlotCount(const Game& game) { return ItemSlotCount(game.state.tables.settings); }

Number SlotValue(const Game& game, int record, int slot) {
  // The slot's column in the roster table comes from character_field::ItemSlot(slot).cell, so
  // SlotValue and SetSlotValue always address the same cell for the same slot.
  return game.state.tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
}

void SetSlotValue(Game& game, int record, int slot, Number value) {
  game.state.tables.characters.Cell(record, character_field::ItemSlot(slot).cell) = value;
}

bool HeldAsEquipped(Number code) {
  const int held = slot_code::Held(code);
  return held == slot_code::kEquipped || held == slot_code::kCursed;
}

std::string SlotItemName(const Game& game, Number code, bool mark_unknown) {
  const auto& t = game.state.tables;
  const int item = slot_code::Item(code);
  // Column 0 of the item names holds the true name and column 1 the unidentified one; a setting of
  // exactly 1 shows true names even for unidentified items.
  if (slot_code::Identified(code) || t.settings.Get(setting::kItemUnidentifiedOff) == 1) {
    return t.item_names.At(item, 0);
  }
  // With mark_unknown false the unidentified name is returned bare, with no "?".
  return t.item_names.At(item, 1) + (mark_unknown ? "?" : "");
}

bool PartyInTown(const Game& game) {
  return game.state.tables.party.Get(party_field::kFloorFacing) < kTownBelow;
}

bool MagicBlockedHere(const Game& game) {
  // Town is tested first, so the map cells and floor settings are only consulted in the labyrinth.
  if (PartyInTown(game)) return false;
  const auto& t = game.state.tables;
  const int square = t.party.Get(party_field::kSquare);
  return MagicBlockedAt(t.map_cells, t.floor_settings, SquareX(square), SquareY(square));
}

int LastPartyLineRow(const Game& game) {
  // A file's party limit may be any number: the rows past the grid are not there to write, and
  // counting to a limit of billions would hold the screen for ever.
  const int limit = game.state.tables.settings.Get(setting::kPartySize);
  // A limit of 6 gives rows 15 to 20; a limit of 0 or below gives 14, so loops starting at row 15
  // draw nothing; a huge limit stops at row kRows - 1.
  return kFirstPartyLineRow - 1 + std::clamp(limit, 0, platform::Screen::kRows - kFirstPartyLineRow);
}

void ShowSheetAgain(Game& game) { LOOK(game); }

void DrawBackBox(Game& game, const ClickBox& box, int column, int row) {
  DrawFramedBox(game.screen(), box);
  // The label's "0" is the same key that every back choice accepts.
  PrintAt(game.screen(), column, row, kYellowText, "0    戻る");
}

void PauseHundredths(Game& game, int hundredths) { game.clock().Sleep(hundredths); }

void PauseOrWaitForInput(Game& game) {
  // Only the exact kMessageWaitForInput setting waits for the player; any other value pauses 100
  // hundredths.
  if (game.control(ca::kMessageWait) == kMessageWaitForInput) {
    TMWAIT(game);
  } else {
    PauseHundredths(game, kOneSecond);
  }
}

int ChooseSpellTarget(Game& game) {
  auto& screen = game.screen();
  const auto& t = game.state.tables;
  // Rows 12-22 and row 23 are blanked before the question so earlier menu text does not show
  // through the list.
  BlankRows(screen, 12, 22, 0, 80);
  PrintBlanksAt(screen, 0, 23, 70);
  PrintAt(screen, 23, 13, kWhiteText, game.state.terms[term::kSpell] + "の対象はだれにしますか ?");
  DrawBackBox(game, kMemberListBackBox, 55, 13);
  const int size = PartySize(t.party);
  // Member p's frame spans y 18p+252 to 18p+269: p=1 covers 270-287, p=2 covers 288-305, so frames
  // touch without overlapping.
  for (int p = 1; p <= size; ++p) DrawFramedBox(screen, 92, 18 * p + 252, 228, 18 * p + 269);
  game.control(ca::kPartyListRow) = 14;
  HYOJI(game);
  screen.SetTextColour(kYellowText);
  const int last_row = LastPartyLineRow(game);
  // The numbers run to the row of the largest party from the settings, not the current size, so
  // numbers past the party may show; keys above `size` are still ignored below.
  for (int row = kFirstPartyLineRow; row <= last_row; ++row) {
    PrintAt(screen, 9, row, NumberField(row - kFirstPartyLineRow + 1, 2));
  }
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (!input.click) {
      if (input.key == "0") {
        // Going back clears the list and rows 12-22 but leaves element 12 untouched.
        screen.FillBox(72, 226, 540, 430, kBlack);
        BlankRows(screen, 12, 22, 0, 80);
        return 0;
      }
      const int p = KeyValue(input.key);
      if (p >= 1 && p <= size) return CloseTargetChoice(game, p);
      continue;
    }
    const ClickAt click = LastClick(game);
    if (click.Within(kMemberListBackBox)) {
      screen.FillBox(90, 226, 539, 430, kBlack);
      BlankRows(screen, 12, 22, 0, 80);
      return 0;
    }
    // A quick bound test before the member loop; with an empty party the y range 270-269 is empty,
    // so every click is ignored.
    if (!click.Within({90, 270, 230, 18 * size + 269})) continue;
    for (int p = 1; p <= size; ++p) {
      // Bands are inclusive and adjacent: y 287 picks position 1, y 290 picks position 2.
      if (click.y >= 18 * p + 252 && click.y <= 18 * p + 269) return CloseTargetChoice(game, p);
    }
  }
}

}  // namespace tavro
