// TRAIN: the training grounds' menu, from which every guild activity starts.
#include <array>
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/rules_screen.hpp"
#include "common/wait.hpp"
#include "platform/cp932.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "training/guild_activities.hpp"
#include "training/guild_parts.hpp"
#include "training/training.hpp"

namespace tavro {

namespace {

using namespace guild_colour;

// Labels start at x 168, left of the boxes' x 180 edge, and sit 16 pixels below each box's top.
constexpr int kLabelX = 168;
constexpr int kLabelDrop = 16;
constexpr int kBoxLeft = 180;
constexpr int kBoxRight = 492;
constexpr int kTitleCentreX = 308;
constexpr int kTitleY = 10;
constexpr int kFullMessageColumn = 30;
constexpr int kFullMessageRow = 4;
constexpr int kFullMessageTime = 50;

// The values 1 to 7 match the digit keys, because KeyedChoice casts the keyed number straight to a
// Choice; kNone means the input picked nothing.
enum Choice { kLeave = 0, kCreate = 1, kManage = 2, kExperience = 3, kDeleteAll = 4,
              kStartAnew = 5, kSettings = 6, kCreateProvisional = 7, kNone = -1 };

struct MenuBox {
  Choice choice;
  int y1, y2;
  bool needs_roster;  // not offered while the roster is empty
};
// Bands are tested in this order, with 3-pixel gaps between them (106 to 109, and so on); a click
// in a gap matches no box.
constexpr std::array<MenuBox, 7> kBoxes = {{
    {kCreate, 56, 106, false},
    {kManage, 109, 159, true},
    {kExperience, 162, 212, false},
    {kDeleteAll, 215, 265, true},
    {kStartAnew, 268, 318, false},
    {kSettings, 321, 371, false},
    {kLeave, 374, 423, false},
}};
// The provisional-name choice's box and its click area, a little larger.
constexpr int kProvisionalX1 = 514, kProvisionalY1 = 57, kProvisionalX2 = 622, kProvisionalY2 = 105;
// These rows match the Create box's band, one row beyond the drawn box on each side.
constexpr int kProvisionalClickY1 = 56, kProvisionalClickY2 = 106;

// Packed roster: empty exactly when record 0 is free, full exactly when record 19 is in use.
bool RosterEmpty(const Game& game) {
  return !RosterHasCharacter(game.state.tables.characters);
}
bool RosterFull(const Game& game) {
  // The roster is packed, so checking the last record's status is enough.
  return game.state.tables.characters.Get(kCharacterCount - 1, character_field::kStatus) != status::kFree;
}

// The leading digit of each label is the key that picks it; kLeave falls to the default.
std::string Label(const Game& game, Choice choice) {
  const auto& terms = game.state.terms;
  switch (choice) {
    case kCreate: return "1   " + terms[term::kCharacter] + "を新規に作成する";
    case kManage: return "2   既成の" + terms[term::kCharacter] + "を操作する";
    case kExperience: return "3   " + terms[term::kLevel] + "アップに必要な" + terms[term::kExperience] + "を見る";
    case kDeleteAll: return "4   既成の" + terms[term::kCharacter] + "をすべて削除する";
    case kStartAnew: return "5   ゲームを最初から新規に始める";
    case kSettings: return "6   シナリオの基本設定データを見る";
    default: return "0   " + terms[term::kTown] + "に戻る";
  }
}

void ShowPrompt(Game& game) {
  game.screen().SetTextColour(kWhiteText);
  PrintAt(game.screen(), 30, 2, "どれにしますか ?");
}

void DrawMenu(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  screen.FillBox(0, 0, 639, 431, kBlue);
  screen.FillBox(15, 8, 624, 424, kBlack);
  const std::string& guild = game.state.terms[term::kGuild];
  // The title is centred at x 308 at 8 pixels per CP932 length unit; a guild term of length 8
  // starts at 308 − 8 × 4 = 276.
  screen.DrawText(kTitleCentreX - 8 * (platform::Cp932Length(guild) / 2), kTitleY, 1, 1, kYellow, guild);
  const bool empty = RosterEmpty(game);
  const bool full = RosterFull(game);
  for (const MenuBox& box : kBoxes) {
    // Unavailable choices keep their label but lose their frame; Create loses it only when the
    // roster is full.
    const bool available = !(box.needs_roster && empty) && !(box.choice == kCreate && full);
    if (available) DrawFramedBox(screen, kBoxLeft, box.y1, kBoxRight, box.y2);
    screen.DrawText(kLabelX, box.y1 + kLabelDrop, 1, 1, kYellow, Label(game, box.choice));
  }
  // The provisional box is hidden when full, yet a click or the 7 key still reaches StartCreation,
  // which then shows the full message.
  if (!full) {
    screen.Box(kProvisionalX1, kProvisionalY1, kProvisionalX2, kProvisionalY2, kGrey);
    screen.DrawText(502, 72, 1, 1, kOlive, "7   暫定命名");
  }
  ShowPrompt(game);
}

// The provisional area is tested first because it lies right of kBoxRight, which the x test below
// would reject.
Choice ClickedChoice(const Game& game, const ClickAt& click) {
  if (click.Within({kProvisionalX1, kProvisionalClickY1, kProvisionalX2, kProvisionalClickY2})) {
    return kCreateProvisional;
  }
  if (click.x < kBoxLeft || click.x > kBoxRight) return kNone;
  for (const MenuBox& box : kBoxes) {
    if (click.y < box.y1 || click.y > box.y2) continue;
    return box.needs_roster && RosterEmpty(game) ? kNone : box.choice;
  }
  return kNone;
}

// "0" is compared as text before KeyValue; other keys must give 1 to 7. Create stays selectable
// when full, unlike Manage and Delete All on an empty roster.
Choice KeyedChoice(const Game& game, const std::string& key) {
  if (key == "0") return kLeave;
  const int value = KeyValue(key);
  if (value < kCreate || value > kCreateProvisional) return kNone;
  if ((value == kManage || value == kDeleteAll) && RosterEmpty(game)) return kNone;
  return static_cast<Choice>(value);
}

// Unmatched keys are ignored silently; only an unmatched click reprints the prompt.
Choice ReadChoice(Game& game) {
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const Choice choice = ClickedChoice(game, LastClick(game));
      if (choice != kNone) return choice;
      ShowPrompt(game);
      continue;
    }
    const Choice choice = KeyedChoice(game, answer.key);
    if (choice != kNone) return choice;
  }
}

// Returns the lowest free record, or -1 when all kCharacterCount records are in use.
int FirstFreeRecord(const Game& game) {
  for (int record = 0; record < kCharacterCount; ++record) {
    if (game.state.tables.characters.Get(record, character_field::kStatus) == status::kFree) return record;
  }
  return -1;
}

// Creation on the first free record; false when the roster is full and the menu stays as it
// was after the half-second message.
bool StartCreation(Game& game, bool provisional_name) {
  const int record = FirstFreeRecord(game);
  if (record >= 0) {
    CreateCharacter(game, record, provisional_name);
    return true;
  }
  auto& screen = game.screen();
  screen.SetTextColour(kMagentaText);
  PrintAt(screen, kFullMessageColumn, kFullMessageRow, "これ以上つくれません");
  game.clock().Sleep(kFullMessageTime);
  // Blanks the 30 cells where the message was printed, so the menu can stay on screen without a
  // redraw.
  BlankRow(game, kFullMessageColumn, kFullMessageRow, 30);
  return false;
}

}  // namespace

// The outer loop redraws the whole menu after each activity. The inner loop keeps the menu as
// drawn while redraw is false, which happens only after a failed creation.
void TRAIN(Game& game) {
  for (;;) {
    DrawMenu(game);
    bool redraw = false;
    while (!redraw) {
      switch (ReadChoice(game)) {
        case kLeave:
          return;
        case kCreate:
          // This is false only when no record was free, so the unchanged menu stays up.
          redraw = StartCreation(game, false);
          break;
        case kCreateProvisional:
          redraw = StartCreation(game, true);
          break;
        case kManage:
          ShowRoster(game);
          redraw = true;
          break;
        case kExperience:
          ShowExperienceTable(game);
          redraw = true;
          break;
        case kDeleteAll:
          DeleteAllCharacters(game);
          redraw = true;
          break;
        case kStartAnew:
          StartGameAnew(game);
          redraw = true;
          break;
        case kSettings:
          SETUMEI(game);
          redraw = true;
          break;
        case kNone:
          break;
      }
    }
  }
}

}  // namespace tavro
