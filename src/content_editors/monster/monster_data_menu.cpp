// The monster editor's data menu: copying the current monster onto another place, deleting
// it and inserting a blank monster at its place.
#include "content_editors/monster/monster_data_menu.hpp"

#include "common/click_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_list.hpp"
#include "content_editors/monster/monster_sheet.hpp"

namespace tavro {

namespace {

constexpr ClickBox kCopyBox{98, 396, 338, 413};
constexpr ClickBox kDeleteBox{378, 396, 586, 413};
constexpr ClickBox kInsertBox{98, 414, 338, 431};
constexpr ClickBox kBackBox{378, 414, 586, 431};

// The choices by their keys.
enum class DataChoice { kBack = 0, kCopy = 1, kInsert = 2, kDelete = 3 };

std::optional<int> DataChoiceAt(ClickPoint p) {
  if (kCopyBox.Contains(p.x, p.y)) return static_cast<int>(DataChoice::kCopy);
  if (kDeleteBox.Contains(p.x, p.y)) return static_cast<int>(DataChoice::kDelete);
  if (kInsertBox.Contains(p.x, p.y)) return static_cast<int>(DataChoice::kInsert);
  if (kBackBox.Contains(p.x, p.y)) return static_cast<int>(DataChoice::kBack);
  return std::nullopt;
}

std::optional<int> DataChoiceOfKey(const std::string& key) {
  return DigitKey(key, 0, static_cast<int>(DataChoice::kDelete));
}

// Yes by "Y", "y", "+" or the Yes box, No by "N", "n", "-" or the No box.
bool AskYesOrNo(MonsterEditor& editor) {
  return AskYesOrNo(editor.game, YesNoKeys::kLettersAndSigns);
}

// The copy target is picked on the list; "取り消し" copies nothing.
void ChooseCopyTarget(MonsterEditor& editor) {
  const auto target = PickMonsterOnListPages(editor, PickMode::kCopyTarget, [&editor] {
    PrintInColour(editor, 12, 21, kPromptColour, "何番のモンスターのところにコピーしますか ?");
  });
  if (target) CopyMonster(editor.tables(), editor.current_monster, *target);
}

void ConfirmMonsterDelete(MonsterEditor& editor) {
  ClearMonsterPromptRows(editor);
  PrintInColour(editor, 23, 21, kPromptColour, "本当に削除してかまいませんか ?");
  if (AskYesOrNo(editor)) DeleteMonster(editor.tables(), editor.current_monster);
}

void ConfirmMonsterInsert(MonsterEditor& editor) {
  ClearMonsterPromptRows(editor);
  PrintInColour(editor, 15, 21, kPromptColour, "３６０番のモンスターが削除されてもかまいませんか ?");
  if (AskYesOrNo(editor)) InsertMonster(editor.tables(), editor.current_monster);
}

}  // namespace

void RunMonsterDataMenu(MonsterEditor& editor) {
  auto& screen = editor.screen();
  screen.Clear();
  editor.sheet_with_pictures = false;
  ShowMonsterSheet(editor);
  screen.FillBox(1, 378, platform::Screen::kWidth - 1, platform::Screen::kHeight - 1, kBlackFill);
  PrintBlanksAt(screen, 0, 21, 78);
  PrintInColour(editor, 23, 21, kPromptColour, "どれにしますか ?");
  for (const ClickBox& box : {kCopyBox, kDeleteBox, kInsertBox, kBackBox}) {
    DrawChoiceBox(editor, box);
  }
  PrintInColour(editor, 11, 22, kSheetColour, "1 モンスターデータをコピーする     3 このモンスターを削除する");
  PrintAt(screen, 11, 23, "2 新規モンスターを挿入する         0 戻る");
  // The last monster has no place behind it to move to: its insert is drawn but refused.
  const bool insert_allowed = editor.current_monster < kMonsterCount - 1;
  const auto refuse_insert = [insert_allowed](std::optional<int> choice) -> std::optional<int> {
    if (choice == static_cast<int>(DataChoice::kInsert) && !insert_allowed) return std::nullopt;
    return choice;
  };
  const auto choice = static_cast<DataChoice>(
      WaitForAnswer(
          editor.game, [&](int x, int y) { return refuse_insert(DataChoiceAt({x, y})); },
          [&](const std::string& key) { return refuse_insert(DataChoiceOfKey(key)); })
          .value);
  switch (choice) {
    case DataChoice::kCopy:
      ChooseCopyTarget(editor);
      break;
    case DataChoice::kInsert:
      ConfirmMonsterInsert(editor);
      break;
    case DataChoice::kDelete:
      ConfirmMonsterDelete(editor);
      break;
    case DataChoice::kBack:
      break;
  }
}

}  // namespace tavro
