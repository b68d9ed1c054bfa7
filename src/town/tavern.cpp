// The tavern, where the party is formed out of the roster.
#include "town/tavern.hpp"

#include <algorithm>
#include <string>

#include "camp/chara.hpp"
#include "camp/settings_menu.hpp"
#include "common/character_sheet.hpp"
#include "common/click_box.hpp"
#include "common/combat_values.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "common/plane_row.hpp"
#include "common/wait.hpp"
#include "magic/spell_book.hpp"
#include "platform/cp932.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "town/scene_music.hpp"
#include "town/tavern_parts.hpp"
#include "town/town_parts.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace town_colour;

// Text row at which ShowWaitingCharacter waits after a waiting character's sheet is shown.
constexpr int kWaitingPromptRow = 22;
constexpr int kTavernNameCentre = 40;

// Only a setting of exactly 1 shows alignments; every other value hides the alignment header and
// marks.
bool AlignmentsUsed(const ScenarioTables& tables) {
  return tables.settings.Get(setting::kAlignments) == 1;
}

// A character's line: name, class cut to a width, alignment mark, hit points and maximum.
struct LineColumns {
  // Text columns for PrintAt, one per part of the line.
  int name, class_name, alignment, hit_points, maximum;
  // Byte widths the class name is cut to; with the alignment mark shown, the class gets two bytes
  // fewer to leave room for it.
  int class_bytes_with_alignment, class_bytes_without;
};
// The left-hand waiting list: the class at column 15, cut to 8 bytes, ends at column 23, before
// the mark at column 24.
constexpr LineColumns kWaitingLine = {2, 15, 24, 34, 40, 8, 10};
// The right-hand party list, whose class column is narrower than the waiting list's.
constexpr LineColumns kPartyLine = {47, 60, 65, 68, 74, 4, 6};

// Writes in the current text colour and clears nothing first, so it relies on DrawTavern having
// cleared the screen; row is a text row.
void WriteCharacterLine(Game& game, int record, int row, const LineColumns& at) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  const auto& records = tables.characters;
  const bool alignments = AlignmentsUsed(tables);
  PrintAt(screen, at.name, row, tables.character_names.At(record));
  const std::string& class_name = tables.class_names.At(records.Get(record, character_field::kClass));
  PrintAt(screen, at.class_name, row,
          CutName(class_name, alignments ? at.class_bytes_with_alignment : at.class_bytes_without));
  if (alignments) {
    PrintAt(screen, at.alignment, row,
            AlignmentMark(game, records.Get(record, character_field::kAlignment)));
  }
  // Hit points go in a four-wide number field followed by " / ", and the maximum is written at its
  // own column after them.
  PrintAt(screen, at.hit_points, row,
          NumberField(records.Get(record, character_field::kHitPoints), 4) + " / ");
  PrintAt(screen, at.maximum, row, NumberText(records.Get(record, character_field::kMaxHitPoints)));
}

// The full draw; returns WaitingCount, the number of characters on the waiting list.
int DrawTavern(Game& game) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  const auto& terms = game.state.terms;
  CCHEC3(game);
  screen.Clear();
  StartSceneMusic(game, scene::kTavern);

  // The party-size setting sizes the cyan party frame: its bottom is PlaneRow(36 * limit + 58), so
  // a limit of 6 gives 274. The 64-bit product keeps a large setting from overflowing int.
  const int limit = tables.settings.Get(setting::kPartySize);
  screen.Box(0, 17, 360, 380, kGreen);
  screen.Box(361, 65, 639, PlaneRow(std::int64_t{36} * limit + 58), kCyan);
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 3, 0, "待機中の" + terms[term::kCharacter]);
  PrintAt(screen, 49, 1, terms[term::kParty] + "参加の" + terms[term::kCharacter]);
  screen.DrawText(376, 42, 1, 1, kMagenta, "名前");
  screen.DrawText(480, 42, 1, 1, kMagenta, terms[term::kClass]);
  // The alignment header appears under the same rule as WriteCharacterLine's marks.
  if (AlignmentsUsed(tables)) screen.DrawText(536, 42, 1, 1, kMagenta, "性格");
  screen.DrawText(576, 42, 1, 1, kMagenta, terms[term::kHitPoints]);
  screen.SetTextColour(kYellowText);
  const std::string& name = terms[term::kTavern];
  PrintAt(screen, std::max(0, kTavernNameCentre - platform::Cp932Length(name) / 2), 0, name);
  screen.DrawText(372, 354, 1, 1, kYellow, "名前クリックでデータ確認できます");

  // Joinable records are counted in roster order, and the k-th one goes on text row k.
  // ReadRequest's waiting boxes (y from 18k to 18k+17) and JoinableRecord both count the same way,
  // so all three must keep that order.
  int waiting = 0;
  for (int record = 0; record < kCharacterCount; ++record) {
    if (!Joinable(tables, record)) continue;
    ++waiting;
    WriteCharacterLine(game, record, waiting, kWaitingLine);
    PrintAt(screen, 27, waiting,
            "LV." + NumberField(tables.characters.Get(record, character_field::kLevel), 3));
  }
  // Member m goes on text row 2m+2, so member 1 is on row 4. ReadRequest's member click boxes (y
  // from 36m+31 to 36m+59) are laid out over these rows.
  for (int m = 1; m <= PartySize(tables.party); ++m) {
    WriteCharacterLine(game, MemberRecord(tables.party, m), 2 * m + 2, kPartyLine);
  }
  return waiting;
}

// The values equal the keys, so ReadRequest casts a key value from 1 to 5 straight to a Choice,
// and key "0" gives kOut.
enum Choice { kOut = 0, kAdd = 1, kRemove = 2, kCharacterMenu = 3, kSettings = 4, kSpellBook = 5,
              kNone = -1 };

struct MenuChoiceBox {
  Choice choice;
  ClickBox box;
  int y_last;  // the click area's lowest y: the second row takes clicks to the window's edge
};
// DrawMenu indexes this array by position (0-5), so reordering it changes which label goes with
// which box. The first row spans y 382-405 and the second y 407-430, with the second row's click
// area stretched to 431.
constexpr MenuChoiceBox kChoices[] = {
    {kAdd, {26, 382, 198, 405}, 405},           {kRemove, {226, 382, 414, 405}, 405},
    {kCharacterMenu, {442, 382, 614, 405}, 405}, {kSettings, {26, 407, 198, 430}, 431},
    {kSpellBook, {226, 407, 414, 430}, 431},    {kOut, {442, 407, 614, 430}, 431},
};

void DrawMenu(Game& game, int waiting) {
  const auto& tables = game.state.tables;
  const auto& terms = game.state.terms;
  const int size = PartySize(tables.party);
  const std::string& party = terms[term::kParty];
  // Adding is offered only while someone is waiting and the party is below the size setting.
  DrawChoice(game, kChoices[0].box, 16, 385, "1  " + party + "に加える",
             waiting > 0 && size < tables.settings.Get(setting::kPartySize));
  // Removing and viewing a member both need at least one member.
  DrawChoice(game, kChoices[1].box, 216, 385, "2  " + party + "からはずす", size > 0);
  DrawChoice(game, kChoices[2].box, 432, 385, "3  " + terms[term::kCharacter] + "を見る", size > 0);
  // Choices 4 and 5 are always there and share one label, spaced so that the "5" stands over
  // the "2".
  for (const ClickBox& box : {kChoices[3].box, kChoices[4].box}) {
    DrawFramedBox(game.screen(), box);
  }
  game.screen().DrawText(16, 410, 1, 1, kYellow,
                         "4  設定を変更する　　    5  " + terms[term::kSpell] + "の効果を見る");
  // Going out is always offered.
  DrawChoice(game, kChoices[5].box, 432, 410, "0  外に出る", true);
}

// What a click or a key asks for: a menu choice, a member's character menu (member > 0) or a
// waiting character's sheet (waiting_entry > 0).
struct Request {
  Choice choice = kNone;
  int member = 0;
  int waiting_entry = 0;
};

// Loops until a key or click maps to something. It does not check whether a choice is available;
// RunMenu does that.
Request ReadRequest(Game& game, int waiting) {
  const int size = PartySize(game.state.tables.party);
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (!answer.click) {
      // "0" is tested before KeyValue so that kOut comes back directly.
      if (answer.key == "0") return {kOut};
      const int value = KeyValue(answer.key);
      // Key values outside 1-5 are ignored, and the wait starts again.
      if (value >= kAdd && value <= kSpellBook) return {static_cast<Choice>(value)};
      continue;
    }
    const ClickAt click = LastClick(game);
    // The menu boxes are tested first, with each box's bottom taken from y_last instead of y2.
    for (const MenuChoiceBox& c : kChoices) {
      if (click.Within({c.box.x1, c.box.y1, c.box.x2, c.y_last})) return {c.choice};
    }
    for (int m = 1; m <= size; ++m) {
      // Member boxes cover the name column, x 372-476; member 1 spans y 67-95.
      if (click.Within({372, 36 * m + 31, 476, 36 * m + 59})) return {kNone, m};
    }
    for (int k = 1; k <= waiting; ++k) {
      // Waiting entry k sits over its name box; entry 1 spans y 18-35.
      if (click.Within({12, 18 * k, 116, 18 * k + 17})) return {kNone, 0, k};
    }
  }
}

void ShowWaitingCharacter(Game& game, int k) {
  // k is a position in the waiting list counted from 1, and JoinableRecord turns it into a roster
  // record. ReadRequest only gives k up to the waiting count.
  const int record = JoinableRecord(game.state.tables, k);
  game.screen().Clear();
  // The record is stored in the control array before LOOK is called.
  game.control(ca::kCurrentCharacter) = static_cast<Number>(record);
  LOOK(game);
  WaitAtPromptRow(game, kWaitingPromptRow, kGreenText);
}

void OpenCharacterMenu(Game& game, int member) {
  // The member number is stored times 1000, so member 2 gives 2000. Choice 3 calls this with 0.
  game.control(ca::kPreselectedMember) = static_cast<Number>(member * 1000);
  CHARA(game);
}

enum class After { kFullDraw, kLeave };

// The menu over the drawn tavern, until an action asks for a full draw or the player goes out.
After RunMenu(Game& game, int waiting) {
  const auto& tables = game.state.tables;
  for (;;) {
    // With no one waiting and no party there is nothing to do here, so the tavern is left at once.
    if (waiting == 0 && PartySize(tables.party) == 0) return After::kLeave;
    // Runs on every pass so that name buttons left by a cancelled dialog turn back into plain
    // names before the menu is drawn again.
    EraseJoinableCharacters(game);
    DrawMenu(game, waiting);
    // A cancelled dialog draws the menu again; a choice not carried out keeps the wait.
    DialogEnd end = DialogEnd::kNothingToDo;
    while (end == DialogEnd::kNothingToDo) {
      const Request request = ReadRequest(game, waiting);
      if (request.member > 0) {
        OpenCharacterMenu(game, request.member);
        return After::kFullDraw;
      }
      if (request.waiting_entry > 0) {
        ShowWaitingCharacter(game, request.waiting_entry);
        return After::kFullDraw;
      }
      // The party size is read again for each request, because the checks below repeat DrawMenu's
      // availability rules for keys that bypass the drawn buttons.
      const int size = PartySize(tables.party);
      switch (request.choice) {
        case kOut: return After::kLeave;
        case kAdd:
          if (size < tables.settings.Get(setting::kPartySize)) end = AddPartyMember(game);
          break;
        case kRemove:
          if (size > 0) end = RemovePartyMember(game);
          break;
        case kCharacterMenu:
          // With no party the choice is ignored: end stays kNothingToDo and the wait goes on.
          if (size == 0) break;
          OpenCharacterMenu(game, 0);
          return After::kFullDraw;
        case kSettings:
          // Clears the lower band of the screen before the settings menu draws there.
          game.screen().FillBox(1, 320, 638, 430, kBlack);
          RunSettingsMenu(game);
          return After::kFullDraw;
        case kSpellBook:
          SPR(game);
          return After::kFullDraw;
        case kNone: break;
      }
    }
    // kCancelled falls to the outer loop, which redraws only the names and the menu. kChanged
    // needs DrawTavern again, because the waiting count and lists have changed.
    if (end == DialogEnd::kChanged) return After::kFullDraw;
  }
}

}  // namespace

// Each full draw recounts the waiting list, which RunMenu then uses for its checks and click
// boxes.
Place EnterTavern(Game& game) {
  for (;;) {
    const int waiting = DrawTavern(game);
    if (RunMenu(game, waiting) == After::kLeave) break;
  }
  // The music is stopped once, on the way out to the town.
  StopSceneMusic(game);
  return Place::kEnterTown;
}

}  // namespace tavro
