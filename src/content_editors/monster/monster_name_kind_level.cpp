// The dialogs of a monster's names, kind and level.
#include <array>
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"

namespace tavro {

namespace {

constexpr int kKindBoxes = 15;
constexpr int kKindsPerRow = 8;
constexpr int kKindPitch = 80;
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 200;

// A name as the editor stores it: the entered name padded with blanks to 16 bytes.
std::string StoredMonsterName(const std::string& entry) {
  const std::string name = EnteredName(entry, kMonsterNameBytes);
  return name.empty() ? name : PadName(name, kMonsterNameBytes);
}

// The kind of a click on the two rows of kind boxes, or nothing.
std::optional<int> KindAt(int x, int y) {
  if (x < 10 || x > 630 || y < 396) return std::nullopt;
  for (int i = 0; i < kKindsPerRow; ++i) {
    if (x > kKindPitch * i + 9 && x < kKindPitch * i + 71) {
      const int kind = y <= 413 ? i : i + kKindsPerRow;
      if (kind < kKindBoxes) return kind;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

void EditMonsterName(MonsterEditor& editor) {
  std::string& name = editor.tables().monster_names.At(editor.current_monster, editor.field_number - 1);
  for (;;) {
    ClearMonsterPromptRows(editor);
    PrintAt(editor.screen(), 49, kMonsterHintRow, "１６字（全角８字）以内");
    const std::string entry =
        ReadMonsterEntry(editor, kMonsterQuestionColumn, kMonsterPromptRow, "新しい名称は ?   ").text;
    const std::string stored = StoredMonsterName(entry);
    if (!stored.empty()) {
      name = stored;
      return;
    }
    // An empty entry keeps a name there is; a monster without one must be given one.
    if (!name.empty()) return;
  }
}

void EditMonsterKind(MonsterEditor& editor) {
  auto& screen = editor.screen();
  ClearMonsterPromptRows(editor);
  for (int i = 0; i < kKindBoxes; ++i) {
    const int x = kKindPitch * (i % kKindsPerRow) + 10;
    const int y = i < kKindsPerRow ? 396 : 414;
    DrawFramedBox(screen, x, y, x + 60, y + 17);
  }
  PrintInColour(editor, 0, 22, kSheetColour,
                "1 戦士    2 魔術師  3 聖職者  4 盗賊    5 巨人    6 神仏    7 DRAGON  8 動物");
  PrintAt(screen, 0, 23, "9 獣人    A UNDEAD  B 悪魔    C 魔物    D 昆虫    E 幻獣    F 精霊");
  PrintInColour(editor, kMonsterQuestionColumn, 21, kPromptColour, "モンスターのＴＹＰＥはどれにしますか ?");
  editor.Set(monster::kKind, WaitForAnswer(editor.game, KindAt, [](const std::string& key) {
                               return ChoiceOfKey(key, kKindBoxes);
                             }).value);
}

void EditMonsterLevel(MonsterEditor& editor) {
  for (;;) {
    const TypedEntry entry = AskOnPromptRows(editor, kMonsterHintColumn, "Input  1 - 200",
                                             "モンスターのＬＥＶＥＬはいくつにしますか ?  ");
    if (const auto level = entry.WholeWithin(kLowestLevel, kHighestLevel)) {
      editor.Set(monster::kLevel, *level);
      return;
    }
  }
}

}  // namespace tavro
