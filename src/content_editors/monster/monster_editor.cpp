// MONST: the monster editor's record screen, its commands, and the dispatch of the 45 fields
// to their dialogs.
#include "content_editors/monster/monster_editor.hpp"

#include <array>
#include <string>
#include <string_view>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "content_editors/monster/monster_data_menu.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"
#include "content_editors/monster/monster_list.hpp"
#include "content_editors/monster/monster_sheet.hpp"

namespace tavro {

namespace {

constexpr int kFieldCount = 45;
// Fields 8-13 are the six attack-dice fields; field 7, the attack count, decides how many of them
// are open.
constexpr int kFirstAttackField = 8;
constexpr int kLastAttackField = 13;
constexpr int kUnidentifiedNameField = 2;
constexpr int kSizeField = 43;
constexpr int kPictureField = 44;
constexpr int kUnidentifiedPictureField = 45;
constexpr ClickBox kNextBox{10, 18, 148, 35};
constexpr ClickBox kPreviousBox{10, 36, 148, 53};
constexpr ClickBox kChooseBox{170, 18, 308, 35};
constexpr ClickBox kDataMenuBox{170, 36, 308, 53};
// Field 44's box; the unidentified picture's box lies just below it at y 414-431.
constexpr ClickBox kPictureBox{330, 396, 514, 413};

// What one key or click on the record screen asks for.
struct Command {
  enum class Kind { kIgnored, kLeave, kNext, kPrevious, kChoose, kDataMenu, kField };
  Kind kind = Kind::kIgnored;
  int field = 0;
};

Command FieldCommand(int field) { return {Command::Kind::kField, field}; }

// The record screen's click map, tried in this order.
Command CommandAt(ClickPoint p) {
  const auto [x, y] = p;
  using K = Command::Kind;
  // No lower bound on x: the heading leaves as the box "0" does.
  if (x <= 308 && y <= 17) return {K::kLeave};
  if (kNextBox.Contains(x, y)) return {K::kNext};
  if (kPreviousBox.Contains(x, y)) return {K::kPrevious};
  if (kChooseBox.Contains(x, y)) return {K::kChoose};
  if (kDataMenuBox.Contains(x, y)) return {K::kDataMenu};
  // The picture boxes reach to x 514, the other right-hand boxes end at 438.
  if (kPictureBox.Contains(x, y)) return FieldCommand(kPictureField);
  // No lower bound on y: any click at or below y 414 in these columns picks field 45.
  if (x >= 330 && x <= 514 && y >= 414) return FieldCommand(kUnidentifiedPictureField);
  // Together with the next test, this leaves only x 10-118 (left column) and x 330-438 (right
  // column) for fields.
  if (x >= 119 && x <= 329) return {K::kIgnored};
  if (x <= 9 || x >= 439) return {K::kIgnored};
  const int row = y / platform::Screen::kCellHeight;
  if (y < 0 || row >= platform::Screen::kRows) return {K::kIgnored};
  // Left column rows map to fields row - 2, right column rows to row + 22: a click at x 50 in row
  // 5 is field 3, one at x 400 in row 1 is field 23.
  const int field = x < 320 ? row - 2 : row + 22;
  return field >= 1 && field <= kFieldCount ? FieldCommand(field) : Command{K::kIgnored};
}

// Fields 32-45 by their symbol keys, in field order.
constexpr std::string_view kSymbolKeys = "=^+-*/@\\&#%$!?";
constexpr int kFirstSymbolField = 32;

Command CommandOfKey(const std::string& key) {
  using K = Command::Kind;
  // Keys with names longer than one character are ignored.
  if (key.size() != 1) return {K::kIgnored};
  const char c = key[0];
  switch (c) {
    case '0': return {K::kLeave};
    case '1': return {K::kNext};
    case '2': return {K::kPrevious};
    case '3': return {K::kChoose};
    case '4': return {K::kDataMenu};
    default: break;
  }
  // "5"-"9" pick fields 1-5 and letters of either case pick fields 6-31 ("Z" is 31), so with the
  // 14 symbols every one of the 45 fields has a key.
  if (c >= '5' && c <= '9') return FieldCommand(c - '4');
  if (c >= 'A' && c <= 'Z') return FieldCommand(6 + (c - 'A'));
  if (c >= 'a' && c <= 'z') return FieldCommand(6 + (c - 'a'));
  const std::size_t symbol = kSymbolKeys.find(c);
  if (symbol != std::string_view::npos) {
    return FieldCommand(kFirstSymbolField + static_cast<int>(symbol));
  }
  return {K::kIgnored};
}

// The scenario's settings lock fields the way they hide their boxes.
bool FieldLocked(const MonsterEditor& editor, int field) {
  const bool unidentified_off = editor.Setting(setting::kMonsterUnidentifiedOff) == 1;
  // Attack fields past the count are locked: with 2 attacks, fields 10-13 are locked. Field 7
  // stays open, since 7 > 7 + count holds only for a negative count.
  if (field < kLastAttackField + 1 && field > kFirstAttackField - 1 + editor.attack_count) return true;
  if ((field == kUnidentifiedNameField || field == kUnidentifiedPictureField) && unidentified_off) {
    return true;
  }
  // The size field (43) is locked while the weapon range setting is 0.
  if (field == kSizeField && editor.Setting(setting::kWeaponRange) == 0) return true;
  if ((field == kPictureField || field == kUnidentifiedPictureField) &&
      editor.Setting(setting::kMonsterPictures) == 0) {
    return true;
  }
  return false;
}

// The fields whose dialog works over the record screen as it stands; every other dialog
// starts on a cleared window with the sheet's texts alone.
bool KeepsRecordScreen(int field) {
  return (field >= 8 && field <= 14) || field == 21 || (field >= 25 && field <= 37) ||
         field == 39 || field == 40 || field == 42 || field == 43;
}

using FieldDialog = void (*)(MonsterEditor&);
// The dialog of field n is element n - 1.
constexpr std::array<FieldDialog, kFieldCount> kFieldDialogs = {
    EditMonsterName,            EditMonsterName,          EditMonsterKind,
    EditMonsterLevel,           EditMonsterSpellLevel,    EditMonsterSpellLevel,
    EditAttackCount,            EditAttackDice,           EditAttackDice,
    EditAttackDice,             EditAttackDice,           EditAttackDice,
    EditAttackDice,             TogglePoisonAttack,       EditParalysisAttribute,
    EditPetrificationAttribute, EditCriticalAttribute,    EditDrainLevel,
    EditMonsterBreath,          EditMonsterGaze,          EditMonsterCorrosion,
    ChooseAttackPattern,        EditNumberAppearing,      EditHitPointDice,
    EditArmourClass,            EditRegeneration,         EditSpellEvasion,
    ToggleBlastResistance,      ToggleFireResistance,     ToggleBlizzardResistance,
    ToggleSleepResistance,      EditWakefulness,          EditJointAppearance,
    ToggleCallsFriends,         ToggleFleeing,            ToggleNegotiable,
    ToggleMonsterEscape,        EditMonsterExperience,    EditTreasureRank,
    EditTreasureRank,           EditMonsterAgility,       EditMonsterIntelligence,
    ToggleMonsterSize,          EditMonsterPictureNumber, EditMonsterPictureNumber,
};

void RunField(MonsterEditor& editor) {
  // These dialogs start on a cleared screen with the sheet redrawn without its pictures; the
  // others draw over the record screen as it stands.
  if (!KeepsRecordScreen(editor.field_number)) {
    editor.screen().Clear();
    editor.sheet_with_pictures = false;
    ShowMonsterSheet(editor);
  }
  // field_number is always 1-45 here, because CommandAt and CommandOfKey only produce fields in
  // that range.
  kFieldDialogs[static_cast<std::size_t>(editor.field_number - 1)](editor);
}

void DrawFieldBoxes(MonsterEditor& editor) {
  auto& screen = editor.screen();
  const bool unidentified_off = editor.Setting(setting::kMonsterUnidentifiedOff) == 1;
  for (int r = 0; r < platform::Screen::kRows; ++r) {
    const int top = platform::Screen::kCellHeight * r;
    // Left row r holds field r - 2, so rows 10-15 are attack fields 8-13, hidden on the same rule
    // FieldLocked uses to lock them.
    const bool hidden_attack = r < 16 && r > 9 + editor.attack_count;
    // Row 4 is field 2, the unidentified name.
    if (r >= 3 && !hidden_attack && !(r == 4 && unidentified_off)) {
      DrawFramedBox(screen, 10, top, 118, top + 17);
    }
    // Right rows 0-21 are fields 22-43; row 21, the size field, loses its box under the same
    // setting that locks it.
    if (r <= 21 && !(r == 21 && editor.Setting(setting::kWeaponRange) == 0)) {
      DrawFramedBox(screen, 330, top, 438, top + 17);
    }
  }
  if (editor.Setting(setting::kMonsterPictures) != 0) {
    DrawFramedBox(screen, kPictureBox);
    if (!unidentified_off) DrawFramedBox(screen, 330, 414, 514, 431);
  }
}

void DrawMenu(MonsterEditor& editor) {
  auto& screen = editor.screen();
  screen.SetTextColour(kSheetColour);
  DrawFramedBox(screen, 170, 0, 308, 17);
  for (const ClickBox& box : {kNextBox, kChooseBox, kPreviousBox, kDataMenuBox}) DrawFramedBox(screen, box);
  PrintAt(screen, 20, 0, "0 ＭＥＮＵに戻る");
  PrintAt(screen, 0, 1, "1 次のモンスターへ  3 モンスターの選択");
  PrintAt(screen, 0, 2, "2 前のモンスターへ  4 データのコピー等");
}

void DrawRecordScreen(MonsterEditor& editor) {
  auto& screen = editor.screen();
  screen.Clear();
  PrintInColour(editor, 0, 0, kPromptColour,
                "Monster No " + NumberField(editor.current_monster + 1, 3));
  // The count is read once for each pass, so the drawn boxes and FieldLocked agree. A dialog that
  // changes the count only takes effect at the next redraw.
  editor.attack_count = editor.Get(monster::kAttackCount);
  DrawFieldBoxes(editor);
  editor.sheet_with_pictures = true;
  ShowMonsterSheet(editor);
  DrawMenu(editor);
}

// The record screen's wait for one key or click; an input that matches nothing, or a
// locked field, is ignored without redrawing anything.
Command WaitRecordCommand(MonsterEditor& editor) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(editor.game);
    // This is set on every input, including ignored ones, so the field's dialog sees how the field
    // itself was chosen and picks a typed entry or a click screen from it.
    editor.entry_by_key = !input.click;
    const Command command = input.click
                                ? CommandAt(LastClick(editor))
                                : CommandOfKey(input.key);
    if (command.kind == Command::Kind::kIgnored) continue;
    if (command.kind == Command::Kind::kField && FieldLocked(editor, command.field)) continue;
    return command;
  }
}

// The record screen's loop; returns when the author leaves the editor.
void ShowMonsterEditorMenu(MonsterEditor& editor) {
  for (;;) {
    // The whole screen is redrawn after every command, which is why dialogs never restore what
    // they draw over.
    DrawRecordScreen(editor);
    const Command command = WaitRecordCommand(editor);
    switch (command.kind) {
      case Command::Kind::kLeave:
        return;
      case Command::Kind::kNext:
        // Stepping past the last monster wraps to the first, and "previous" from the first wraps
        // to the last.
        editor.current_monster = (editor.current_monster + 1) % kMonsterCount;
        break;
      case Command::Kind::kPrevious:
        editor.current_monster = editor.current_monster == 0 ? kMonsterCount - 1
                                                             : editor.current_monster - 1;
        break;
      case Command::Kind::kChoose:
        // Leaving the list without a choice leaves the whole editor, not just the list.
        if (!ChooseMonsterFromList(editor)) return;
        break;
      case Command::Kind::kDataMenu:
        RunMonsterDataMenu(editor);
        break;
      case Command::Kind::kField:
        editor.field_number = command.field;
        RunField(editor);
        break;
      case Command::Kind::kIgnored:
        break;
    }
  }
}

// The one way out: the key last read is forgotten; the maker's main menu clears the screen.
void LeaveMonsterEditor(MonsterEditor& editor) { editor.game.state.main.key_string.clear(); }

}  // namespace

void MONST(Game& game) {
  // A new MonsterEditor on each call, so the current monster, list page and field all start at 0.
  MonsterEditor editor{game};
  if (ChooseMonsterFromList(editor)) ShowMonsterEditorMenu(editor);
  // This is reached on both exits (declining the first list, or leaving from the record screen)
  // but not when an error propagates out of MONST.
  LeaveMonsterEditor(editor);
}

}  // namespace tavro
