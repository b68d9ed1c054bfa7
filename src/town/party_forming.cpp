// The tavern's two dialogs that change the party: adding a waiting character and removing a
// member.
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/party_upkeep.hpp"
#include "common/wait.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "town/tavern_parts.hpp"
#include "town/town_parts.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace town_colour;

// Alignment values as stored in a character's alignment field. AlignmentRefuses only sets good
// against evil, so neutral (2) may join any party.
constexpr int kGood = 1;
constexpr int kNeutral = 2;
constexpr int kEvil = 3;
// The back choice's click area, used by both dialogs. RemovePartyMember frames and erases exactly
// this box, while the add dialog frames a slightly wider one, from x 428 to 484.
constexpr ClickBox kBackBox{432, 390, 480, 420};

// Blanks 80 columns on every row from first to last inclusive, so BlankRows(game, 22, 22) clears
// just the prompt row.
void BlankRows(Game& game, int first, int last) {
  for (int row = first; row <= last; ++row) PrintBlanksAt(game.screen(), 0, row, 80);
}

int PartyLimit(const ScenarioTables& tables) { return tables.settings.Get(setting::kPartySize); }

// The good-and-evil rule: while alignments are used and may not mix, a good candidate cannot
// join an evil member, nor an evil one a good member.
bool AlignmentRefuses(const ScenarioTables& tables, int candidate) {
  // Example: alignments are used and mixing is off, and a good candidate (1) meets an evil member
  // (3), so the candidate is refused. A neutral candidate is accepted before the party is looked
  // at, and so is any candidate while either setting lets mixing through.
  if (tables.settings.Get(setting::kAlignments) == 0) return false;
  if (tables.settings.Get(setting::kMixedAlignments) == 1) return false;
  const int a = tables.characters.Get(candidate, character_field::kAlignment);
  if (a == kNeutral) return false;
  for (int m = 1; m <= PartySize(tables.party); ++m) {
    const int b = tables.characters.Get(MemberRecord(tables.party, m), character_field::kAlignment);
    if ((a == kGood && b == kEvil) || (a == kEvil && b == kGood)) return true;
  }
  return false;
}

// The list number a key or a click names in the add dialog, 0 for none, -1 for the back choice.
constexpr int kBack = -1;
// Loops until an answer names a listed character or the back choice. Row boxes are 18 pixels high
// at y = 18n, so n = 3 covers y 54-71. A key goes through RecordOfKey, plus one to make the list
// number. Anything outside 1..joinable waits again.
int AddDialogChoice(Game& game, int joinable) {
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    int k = 0;
    if (answer.click) {
      const ClickAt click = LastClick(game);
      if (click.Within(kBackBox)) return kBack;
      for (int n = 1; n <= joinable; ++n) {
        if (click.Within({12, 18 * n, 116, 18 * n + 17})) k = n;
      }
    } else {
      if (answer.key == "0") return kBack;
      k = RecordOfKey(answer.key) + 1;
    }
    if (k >= 1 && k <= joinable) return k;
  }
}

// The same loop for the removal list. Member m's box spans y 36m+32 to 36m+56, matching the frames
// RemovePartyMember draws. A key read through KeyValue must fall in 1..size.
int RemoveDialogChoice(Game& game, int size) {
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const ClickAt click = LastClick(game);
      if (click.Within(kBackBox)) return kBack;
      for (int m = 1; m <= size; ++m) {
        if (click.Within({372, 36 * m + 32, 476, 36 * m + 56})) return m;
      }
      continue;
    }
    if (answer.key == "0") return kBack;
    const int m = KeyValue(answer.key);
    if (m >= 1 && m <= size) return m;
  }
}

// The member goes back to town with its level, and the members behind it close up; their
// BattleMembers rows stay, to be rebuilt by the upkeep that follows.
void RemoveMember(Game& game, int m) {
  ScenarioTables& tables = game.state.tables;
  auto& party = tables.party;
  const int record = MemberRecord(party, m);
  // Floor and left-place are zeroed before the shift, while the record is still found at position
  // m.
  tables.characters.Set(record, character_field::kFloor, 0);
  tables.characters.Set(record, character_field::kLeftPlace, 0);
  const int size = PartySize(party);
  party.Cell(m) = 0;
  // Example: with size 4, removing m = 2 copies cell 3 to 2 and cell 4 to 3, zeroing each source
  // behind it. Cell 4 ends empty and the size becomes 3.
  for (int e = m; e < size; ++e) {
    party.Cell(e) = party.Cell(e + 1);
    party.Cell(e + 1) = 0;
  }
  party.Set(party_field::kSize, size - 1);
}

}  // namespace

// Each pass rechecks the limit and lists the joinable characters again, so a refused candidate
// leads to a fresh list. An accepted candidate is written at position size+1 before the size is
// raised.
DialogEnd AddPartyMember(Game& game) {
  ScenarioTables& tables = game.state.tables;
  auto& screen = game.screen();
  for (;;) {
    const int size = PartySize(tables.party);
    if (size >= PartyLimit(tables)) return DialogEnd::kNothingToDo;
    const int joinable = ListJoinableCharacters(game);
    if (joinable == 0) return DialogEnd::kNothingToDo;
    screen.FillBox(16, 382, 618, 430, kBlack);
    BlankRows(game, 21, 23);
    screen.SetTextColour(kYellowText);
    PrintAt(screen, 19, 22, "誰を" + game.state.terms[term::kParty] + "に加えますか ?");
    DrawFramedBox(screen, 428, 390, 484, 420);
    PrintAt(screen, 52, 22, "0  戻る");

    const int k = AddDialogChoice(game, joinable);
    EraseJoinableCharacters(game);
    if (k == kBack) {
      screen.FillBox(428, 390, 484, 420, kBlack);
      BlankRows(game, 22, 22);
      return DialogEnd::kCancelled;
    }
    const int candidate = JoinableRecord(tables, k);
    // A refused candidate brings the dialog back without a word.
    if (AlignmentRefuses(tables, candidate)) continue;
    SetMemberRecord(tables.party, size + 1, candidate);
    tables.party.Set(party_field::kSize, size + 1);
    CCHEC5(game);
    return DialogEnd::kChanged;
  }
}

DialogEnd RemovePartyMember(Game& game) {
  const auto& tables = game.state.tables;
  auto& screen = game.screen();
  const int size = PartySize(tables.party);
  if (size == 0) return DialogEnd::kNothingToDo;
  screen.FillBox(16, 382, 618, 431, kBlack);
  screen.SetTextColour(kYellowText);
  // Each member gets a numbered box at y = 36m+32, with its name on text row 2m+2 beside it.
  // RemoveDialogChoice tests these same boxes.
  for (int m = 1; m <= size; ++m) {
    DrawFramedBox(screen, 372, 36 * m + 32, 476, 36 * m + 56);
    screen.DrawText(355, 36 * m + 36, 1, 1, kYellow, JoinedNumberText(m));
    PrintAt(screen, 47, 2 * m + 2, tables.character_names.At(MemberRecord(tables.party, m)));
  }
  BlankRows(game, 21, 23);
  // With one member there is nothing to choose: no prompt or back box is drawn, and member 1 is
  // removed at once.
  int m = 1;
  if (size > 1) {
    screen.SetTextColour(kWhiteText);
    PrintAt(screen, 18, 22, "誰を" + game.state.terms[term::kParty] + "からはずしますか ?");
    DrawFramedBox(screen, kBackBox);
    screen.SetTextColour(kYellowText);
    PrintAt(screen, 52, 22, "0  戻る");
    m = RemoveDialogChoice(game, size);
    if (m == kBack) {
      ErasePartyNameBoxes(game);
      screen.FillBox(kBackBox.x1, kBackBox.y1, kBackBox.x2, kBackBox.y2, kBlack);
      BlankRows(game, 22, 22);
      return DialogEnd::kCancelled;
    }
  }
  RemoveMember(game, m);
  CCHEC5(game);
  return DialogEnd::kChanged;
}

}  // namespace tavro
