// The dialog of the highest holy and magic spell levels a monster casts.
#include <algorithm>

#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"

namespace tavro {

namespace {

constexpr int kStripLeft = 152;
// The level is one digit of its column.
constexpr int kHighestDigit = 9;

}  // namespace

void EditMonsterSpellLevel(MonsterEditor& editor) {
  const bool holy = editor.field_number == 5;
  ClearMonsterPromptRows(editor);
  // The scenario's highest level of the school, 1-9; a file that holds more offers no more
  // than the digit can keep.
  const int top = std::clamp(
      editor.Setting(holy ? setting::kHolySpellTop : setting::kMagicSpellTop), 0, kHighestDigit);
  const ValueStrip strip{kStripLeft, 0, top};
  DrawValueStrip(editor, strip);
  PrintInColour(editor, kMonsterQuestionColumn, kMonsterPromptRow, kPromptColour,
                holy ? "モンスターの使う神聖呪文のレベルはいくつにしますか ?"
                     : "モンスターの使う魔法呪文のレベルはいくつにしますか ?");
  const int level = WaitStripValue(editor, strip).value;
  editor.Set(holy ? monster::kHolySpellLevel : monster::kMagicSpellLevel, level);
}

}  // namespace tavro
