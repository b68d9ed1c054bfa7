// Roster management: the list of the twenty records, one character's sheet with its menu, and
// renaming, reordering and deleting.
#include "training/roster.hpp"

#include <string>

#include "common/character_sheet.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "common/typed_reply.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "training/guild_activities.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace guild_colour;

constexpr int kNone = -1;
// The back box of the roster prompt, shared by drawing and by the click test in PickRecord.
constexpr ClickBox kRosterBackBox{414, 385, 498, 425};
// The condition word shown for a character away in the labyrinth, in place of its status.
constexpr int kInLabyrinthWord = 9;
constexpr ClickBox kReorderBackBox{450, 375, 522, 415};

const std::string& Term(const Game& game, int element) { return game.state.terms[static_cast<std::size_t>(element)]; }

bool InUse(const Game& game, int record) {
  return game.state.tables.characters.Get(record, character_field::kStatus) != status::kFree;
}

// A floor above 0 means the labyrinth; 0 means the town.
bool InLabyrinth(const Game& game, int record) {
  return game.state.tables.characters.Get(record, character_field::kFloor) > 0;
}

// The condition word of the roster line: where the character is, else its worst condition
// (an asleep character shows as well).
int ConditionWord(const Game& game, int record) {
  const int s = game.state.tables.characters.Get(record, character_field::kStatus);
  // Order matters: being in the labyrinth hides every status. After it come lost, soul and dead,
  // then a status above 9999 as petrified, then the hundreds and thousands digits. Status 1100
  // shows as paralysed even though its thousands digit is also 1.
  if (InLabyrinth(game, record)) return kInLabyrinthWord;
  if (s == status::kLost) return status_name::kLost;
  if (s == status::kSoul) return status_name::kSoul;
  if (s == status::kDead) return status_name::kDead;
  if (s > 9999) return status_name::kPetrified;
  if (s / 100 % 10 == 1) return status_name::kParalysed;
  if (s / 1000 % 10 == 1) return status_name::kPoisoned;
  return status_name::kWell;
}

void DrawRosterList(Game& game) {
  auto& screen = game.screen();
  const auto& t = game.state.tables;
  screen.Clear();
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 1, 0, Term(game, term::kCharacter) + "名");
  PrintAt(screen, 21, 0, Term(game, term::kClass));
  PrintAt(screen, 43, 0, Term(game, term::kLevel) + "      " + Term(game, term::kHitPoints));
  screen.SetTextColour(kYellowText);
  // A record keeps its own row (r+1) and box (y 18r+18 to 18r+35), so a free record in between
  // leaves an empty row.
  for (int r = 0; r < kCharacterCount; ++r) {
    if (!InUse(game, r)) continue;
    const int row = r + 1;
    DrawFramedBox(screen, 8, 18 * r + 18, 120, 18 * r + 35);
    PrintAt(screen, 0, row, ListKey(r));
    PrintAt(screen, 2, row, t.character_names.At(r));
    // The mark is shown only when the setting is exactly 1.
    if (t.settings.Get(setting::kAlignments) == 1) {
      PrintAt(screen, 17, row, AlignmentMark(game, t.characters.Get(r, character_field::kAlignment)));
    }
    PrintAt(screen, 20, row, t.class_names.At(t.characters.Get(r, character_field::kClass)));
    if (RacesInUse(t.settings)) PrintAt(screen, 32, row, t.race_names.At(t.characters.Get(r, character_field::kRace)));
    PrintAt(screen, 44, row, NumberField(t.characters.Get(r, character_field::kLevel), 3));
    PrintAt(screen, 51, row, NumberField(t.characters.Get(r, character_field::kHitPoints), 4) + " /");
    PrintAt(screen, 57, row, NumberText(t.characters.Cell(r, character_field::kMaxHitPoints.cell)));
    PrintAt(screen, 67, row, StatusName(game, ConditionWord(game, r)));
  }
}

void ShowRosterPrompt(Game& game) {
  auto& screen = game.screen();
  // Blanks the prompt's two rows from column 19, leaving the list's left part alone.
  BlankRow(game, 19, 22, 55);
  BlankRow(game, 19, 23, 55);
  DrawFramedBox(screen, kRosterBackBox);
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 50, 22, "0    戻る");
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 19, 22, "どの" + Term(game, term::kCharacter) + "ですか ?");
}

int CountInUse(const Game& game) {
  // Counts only the unbroken run of in-use records from record 0: with records 0, 1 and 3 in use
  // it gives 2.
  int count = 0;
  while (count < kCharacterCount && InUse(game, count)) ++count;
  return count;
}

// A record of the roster list, or kNone to leave for the guild's menu.
int PickRecord(Game& game) {
  // listed limits clicks to the rows before the first free record. Keys may still name any record,
  // and a free one is refused further down.
  const int listed = CountInUse(game);
  ShowRosterPrompt(game);
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    int record = kNone;
    if (answer.click) {
      const ClickAt click = LastClick(game);
      if (click.Within(kRosterBackBox)) return kNone;
      if (click.x < 8 || click.x > 120) continue;
      for (int r = 0; r < listed; ++r) {
        // Strict bounds match box r's 18r+18 to 18r+35, so bands never overlap.
        if (click.y > 18 * r + 17 && click.y < 18 * r + 36) record = r;
      }
    } else {
      if (answer.key == "0") return kNone;
      record = RecordOfKey(answer.key);
    }
    if (record == kNone) continue;
    if (InUse(game, record)) return record;
    // A key naming a free record redraws the prompt and waits again.
    ShowRosterPrompt(game);
  }
}

// Values 0-4 equal the menu's keys, so a key's value converts straight to a choice.
enum Management { kBack = 0, kRename = 1, kReorder = 2, kDelete = 3, kClassChange = 4, kNoChoice = -1 };

struct ManagementBox {
  Management choice;
  int x1, x2;
};
constexpr ManagementBox kManagementBoxes[] = {
    {kRename, 11, 117}, {kReorder, 139, 245}, {kDelete, 267, 373}, {kClassChange, 395, 501}, {kBack, 523, 629}};
constexpr int kMenuY1 = 400, kMenuY2 = 430;

// Class change is offered while the setting is 0 or below.
bool ClassChangeOffered(const Game& game) { return game.state.tables.settings.Get(setting::kNoClassChange) <= 0; }

void DrawManagementMenu(Game& game, int record) {
  auto& screen = game.screen();
  const int s = game.state.tables.characters.Get(record, character_field::kStatus);
  const bool in_labyrinth = InLabyrinth(game, record);
  BlankRow(game, 0, 21, 79);
  BlankRow(game, 0, 22, 79);
  BlankRow(game, 0, 23, 79);
  EraseArea(game, 1, 397, 639, 431);
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 5, 21, "      どれにしますか ?");
  for (const ManagementBox& box : kManagementBoxes) {
    // The class-change box is not drawn in the labyrinth, though its label is still shown there in
    // red.
    if (box.choice == kClassChange && (!ClassChangeOffered(game) || in_labyrinth)) continue;
    DrawFramedBox(screen, box.x1, kMenuY1, box.x2, kMenuY2);
  }
  screen.DrawText(1, 406, 1, 1, kYellow, "1  名前の変更   2 登録順の変更");
  // The delete label is red in the labyrinth or below the lost status. DeleteCharacter makes the
  // actual decision.
  screen.DrawText(257, 406, 1, 1, in_labyrinth || s < status::kLost ? kRed : kYellow, "3     削除");
  if (ClassChangeOffered(game)) {
    screen.DrawText(385, 406, 1, 1, in_labyrinth ? kRed : kYellow, "4 " + Term(game, term::kClass) + "の変更");
  }
  screen.DrawText(513, 406, 1, 1, kYellow, "0     戻る    ");
}

Management ReadManagementChoice(Game& game) {
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const ClickAt click = LastClick(game);
      // The accepted click rows, 399-431, are slightly taller than the boxes (400-430).
      if (click.y < 399 || click.y > 431) continue;
      for (const ManagementBox& box : kManagementBoxes) {
        if (click.x < box.x1 || click.x > box.x2) continue;
        // A click on the class-change box while it is not offered leaves the box loop and is
        // ignored.
        if (box.choice == kClassChange && !ClassChangeOffered(game)) break;
        return box.choice;
      }
      continue;
    }
    // Only a single key from "0" to "4" becomes a choice; anything else is kNoChoice and ignored.
    const int value = answer.key.size() == 1 && answer.key[0] >= '0' && answer.key[0] <= '4' ? KeyValue(answer.key) : kNoChoice;
    if (value == kClassChange && !ClassChangeOffered(game)) continue;
    if (value != kNoChoice) return static_cast<Management>(value);
  }
}

void RenameCharacter(Game& game, int record) {
  auto& screen = game.screen();
  auto& name = game.state.tables.character_names.At(record);
  for (int row = 21; row <= 23; ++row) BlankRow(game, 0, row, 79);
  EraseArea(game, 1, 400, 639, 430);
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 21, 23, "１２字（全角６字）以内       現在  " + name);
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 19, 22, "新しい名前は何にしますか ?  ");
  const std::string typed = ReadTypedReply(game);
  // An empty reply keeps the old name.
  if (typed.empty()) return;
  name = CutName(typed, kCharacterNameBytes);
  // The old name's width is blanked first so a longer old name leaves no tail.
  BlankRow(game, 38, 0, kCharacterNameBytes);
  PrintAt(screen, 38, 0, name);
}

enum class Reorder { kAlone, kBack, kExchanged };

Reorder ReorderCharacter(Game& game, int chosen) {
  auto& screen = game.screen();
  auto& t = game.state.tables;
  const int first_free = CountInUse(game);
  // With only one character listed there is no one to exchange with, and nothing is drawn.
  if (first_free == 1) return Reorder::kAlone;
  screen.Clear();
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 11, 1, t.character_names.At(chosen));
  screen.SetTextColour(kYellowText);
  for (int r = 0; r < kCharacterCount; ++r) {
    if (!InUse(game, r) || r == chosen) continue;
    // Rows and boxes are placed by record, two rows lower than the roster list (y 18r+54 to
    // 18r+71).
    DrawFramedBox(screen, 152, 18 * r + 54, 264, 18 * r + 71);
    PrintAt(screen, 17, r + 3, ListKey(r));
    PrintAt(screen, 20, r + 3, t.character_names.At(r));
    PrintAt(screen, 38, r + 3, t.class_names.At(t.characters.Get(r, character_field::kClass)));
  }
  DrawFramedBox(screen, kReorderBackBox);
  screen.DrawText(434, 386, 1, 1, kYellow, "0   戻る");
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 33, 1, "誰と変更しますか ?");
  int other = kNone;
  while (other == kNone) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    int picked = kNone;
    if (answer.click) {
      const ClickAt click = LastClick(game);
      if (click.Within(kReorderBackBox)) return Reorder::kBack;
      if (click.x < 152 || click.x > 264) continue;
      for (int r = 0; r < first_free; ++r) {
        if (click.y > 18 * r + 53 && click.y < 18 * r + 72) picked = r;
      }
    } else {
      // "O" and "o" are taken as back as well as "0".
      if (answer.key == "0" || answer.key == "O" || answer.key == "o") return Reorder::kBack;
      picked = RecordOfKey(answer.key);
    }
    // The partner must differ from the chosen record and lie before the first free record. A key
    // naming a record beyond that is ignored.
    if (picked != kNone && picked != chosen && picked < first_free) other = picked;
  }
  // The old marching order is left in the work band.
  const int size = PartySize(t.party);
  // Party position p goes to work band element p-1, copied before the swap changes the records.
  for (int position = 1; position <= size; ++position) {
    game.control(ca::kWorkBandFirst + position - 1) = t.party.Cell(position);
  }
  SwapCharacterRecords(t, chosen, other);
  return Reorder::kExchanged;
}

bool AskDeletion(Game& game) {
  game.screen().SetTextColour(kWhiteText);
  PrintAt(game.screen(), 19, 21, "本当に削除してもいいですか ?");
  // The yes box spans x 220-288 and the no box x 298-386, with labels at y 405.
  return AskYesNo(game, {{220, 401, 288, 427}, {298, 397, 386, 431}, 405});
}

// True when the character was deleted.
bool DeleteCharacter(Game& game, int record) {
  auto& screen = game.screen();
  for (int row = 21; row <= 23; ++row) BlankRow(game, 0, row, 79);
  EraseArea(game, 1, 400, 639, 430);
  screen.SetTextColour(kMagentaText);
  std::string refusal;
  // The lost check comes first, so a lost character in the labyrinth gets the town refusal, and
  // any other status gets the lost one.
  if (game.state.tables.characters.Get(record, character_field::kStatus) != status::kLost) {
    refusal = "削除できるのは消失した" + Term(game, term::kCharacter) + "だけです !";
  } else if (InLabyrinth(game, record)) {
    refusal = "削除できるのは" + Term(game, term::kTown) + "にいる" + Term(game, term::kCharacter) + "だけです !";
  }
  if (!refusal.empty()) {
    PrintAt(screen, 19, 22, refusal);
    WAT(game);
    return false;
  }
  if (!AskDeletion(game)) return false;
  DeleteCharacterRecord(game.state.tables, record);
  return true;
}

// One character's sheet and menu, until the roster list is to be drawn again.
void ManageCharacter(Game& game, int record) {
  // The sheet is drawn on entry and again only when a step cleared the screen; otherwise only the
  // menu rows are redrawn.
  bool draw_sheet = true;
  for (;;) {
    if (draw_sheet) {
      // LOOK draws the sheet of the character set here.
      game.control(ca::kCurrentCharacter) = static_cast<Number>(record);
      LOOK(game);
      BlankRow(game, 0, 4, platform::Screen::kColumns);
    }
    DrawManagementMenu(game, record);
    draw_sheet = false;
    switch (ReadManagementChoice(game)) {
      case kBack:
        return;
      case kRename:
        RenameCharacter(game, record);
        break;
      case kReorder:
        switch (ReorderCharacter(game, record)) {
          case Reorder::kAlone: break;
          case Reorder::kBack: draw_sheet = true; break;
          // After an exchange the record shows another character, so the roster list is drawn
          // afresh.
          case Reorder::kExchanged: return;
        }
        break;
      case kDelete:
        if (DeleteCharacter(game, record)) return;
        break;
      case kClassChange:
        // ChangeClass's answer decides whether the sheet is drawn again.
        draw_sheet = ChangeClass(game, record) == ManagementReturn::kSheet;
        break;
      case kNoChoice:
        break;
    }
  }
}

}  // namespace

void ShowRoster(Game& game) {
  for (;;) {
    // The list is redrawn after each character's management, so changes show at once.
    DrawRosterList(game);
    const int record = PickRecord(game);
    if (record == kNone) return;
    ManageCharacter(game, record);
  }
}

}  // namespace tavro
