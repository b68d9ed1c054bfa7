// The monster editor's data menu: copying the current monster onto another place, deleting
// it and inserting a blank monster at its place.
#include "content_editors/monster_data_menu.hpp"

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/monster_dialog_parts.hpp"
#include "content_editors/monster_list.hpp"
#include "content_editors/monster_sheet.hpp"
#include "scenario/control_array.hpp"
#include "scenario/wait.hpp"

namespace tavro {

namespace {

// The boxes lie where their labels are printed: copy and delete on the upper row (y 396-413),
// insert and back on the lower one (y 414-431). This matches the keys 1 and 3 on text row 22 and
// the keys 2 and 0 on row 23.
constexpr ScreenBox kCopyBox{98, 396, 338, 413};
constexpr ScreenBox kDeleteBox{378, 396, 586, 413};
constexpr ScreenBox kInsertBox{98, 414, 338, 431};
constexpr ScreenBox kBackBox{378, 414, 586, 431};

enum class DataChoice { kNone, kCopy, kInsert, kDelete, kBack };

// A click is tested against the four boxes, and a key against the exact strings "1", "2", "3" and
// "0". Anything else gives kNone, which the menu loop ignores.
DataChoice ChoiceOf(MonsterEditor& editor, const WaitOutcome& input) {
  if (input.click) {
    const ClickPoint p = LastClick(editor);
    if (kCopyBox.Holds(p)) return DataChoice::kCopy;
    if (kDeleteBox.Holds(p)) return DataChoice::kDelete;
    if (kInsertBox.Holds(p)) return DataChoice::kInsert;
    if (kBackBox.Holds(p)) return DataChoice::kBack;
    return DataChoice::kNone;
  }
  if (input.key == "1") return DataChoice::kCopy;
  if (input.key == "2") return DataChoice::kInsert;
  if (input.key == "3") return DataChoice::kDelete;
  if (input.key == "0") return DataChoice::kBack;
  return DataChoice::kNone;
}

// Yes by "Y", "y", "+" or the Yes box, No by "N", "n", "-" or the No box; the gap between the
// boxes belongs to the nearer one.
bool AskYesOrNo(MonsterEditor& editor) {
  auto& screen = editor.screen();
  DrawChoiceBox(editor, {256, 398, 312, 431});
  DrawChoiceBox(editor, {328, 398, 384, 431});
  screen.DrawText(272, 406, 1, 1, kLabelColour, "Yes      No");
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(editor.game);
    if (input.click) {
      const auto [x, y] = LastClick(editor);
      // Only the band from x 256 to 384, at or below y 398, answers. An x up to 312 is Yes, and
      // any x from 313 on is No, the gap before the No box included. Clicks elsewhere and other
      // keys keep the loop waiting.
      if (y >= 398 && x >= 256 && x <= 384) return x <= 312;
      continue;
    }
    if (input.key == "Y" || input.key == "y" || input.key == "+") return true;
    if (input.key == "N" || input.key == "n" || input.key == "-") return false;
  }
}

// The copy target is picked on the list; "取り消し" copies nothing.
void ChooseCopyTarget(MonsterEditor& editor) {
  // Each turn draws the page again, so after kNextPage the next page is on screen before the next
  // pick.
  for (;;) {
    ShowMonsterListPage(editor, PickMode::kCopyTarget);
    PrintInColour(editor, 12, 21, kPromptColour, "何番のモンスターのところにコピーしますか ?");
    const ListPick pick = PickMonsterOnListPage(editor, PickMode::kCopyTarget);
    switch (pick.outcome) {
      case ListPick::Outcome::kNextPage:
        continue;
      case ListPick::Outcome::kBack:
        return;
      case ListPick::Outcome::kPicked:
        // The current monster is copied onto the picked row, and the copy screen ends at once.
        CopyMonster(editor.tables(), editor.current_monster, pick.row);
        return;
    }
  }
}

void ConfirmMonsterDelete(MonsterEditor& editor) {
  ClearMonsterPromptRows(editor);
  PrintInColour(editor, 23, 21, kPromptColour, "本当に削除してかまいませんか ?");
  // Only Yes deletes. No leaves the tables as they were, and either way the data menu returns.
  if (AskYesOrNo(editor)) DeleteMonster(editor.tables(), editor.current_monster);
}

void ConfirmMonsterInsert(MonsterEditor& editor) {
  ClearMonsterPromptRows(editor);
  PrintInColour(editor, 15, 21, kPromptColour, "３６０番のモンスターが削除されてもかまいませんか ?");
  // The question warns that monster 360 is lost, and only Yes calls InsertMonster at the current
  // place.
  if (AskYesOrNo(editor)) InsertMonster(editor.tables(), editor.current_monster);
}

}  // namespace

void RunMonsterDataMenu(MonsterEditor& editor) {
  auto& screen = editor.screen();
  screen.Clear();
  // The sheet is drawn without pictures, and the flag stays false after the menu returns.
  editor.sheet_with_pictures = false;
  ShowMonsterSheet(editor);
  // Everything from y 378 down is blacked out before the menu's rows and boxes are drawn.
  screen.FillBox(1, 378, platform::Screen::kWidth - 1, platform::Screen::kHeight - 1, kBlackFill);
  PrintBlanksAt(screen, 0, 21, 78);
  PrintInColour(editor, 23, 21, kPromptColour, "どれにしますか ?");
  for (const ScreenBox& box : {kCopyBox, kDeleteBox, kInsertBox, kBackBox}) {
    DrawChoiceBox(editor, box);
  }
  PrintInColour(editor, 11, 22, kSheetColour, "1 モンスターデータをコピーする     3 このモンスターを削除する");
  PrintAt(screen, 11, 23, "2 新規モンスターを挿入する         0 戻る");
  // The last monster has no place behind it to move to: its insert is drawn but refused.
  const bool insert_allowed = editor.current_monster < kMonsterCount - 1;
  for (;;) {
    switch (ChoiceOf(editor, WaitKeyOrClick(editor.game))) {
      case DataChoice::kNone:
        continue;
      case DataChoice::kInsert:
        // A refused insert keeps the menu waiting instead of leaving it.
        if (!insert_allowed) continue;
        ConfirmMonsterInsert(editor);
        return;
      case DataChoice::kCopy:
        ChooseCopyTarget(editor);
        return;
      case DataChoice::kDelete:
        ConfirmMonsterDelete(editor);
        return;
      case DataChoice::kBack:
        return;
    }
  }
}

}  // namespace tavro
