// The dialog of a monster's group size dice and its appearance frequency.
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"

namespace tavro {

namespace {

constexpr ValueStrip kDiceStrip{152, 0, 9};
// Frequencies 1-9 stand where the dice strip's boxes 1-9 stood; 10 has a wider box.
constexpr ValueStrip kFrequencyStrip{112, 1, 9};
constexpr int kFrequencyTen = 10;
constexpr int kStoredFrequencyTen = 0;

void AskGroupValue(MonsterEditor& editor, const char* question, MonsterField field) {
  PrintBlanksAt(editor.screen(), kMonsterQuestionColumn, kMonsterPromptRow, 66);
  PrintInColour(editor, kMonsterQuestionColumn, kMonsterPromptRow, kPromptColour, question);
  editor.Set(field, WaitStripValue(editor, kDiceStrip).value);
}

void DrawFrequencyStrip(MonsterEditor& editor) {
  DrawValueStrip(editor, kFrequencyStrip);
  DrawFramedBox(editor.screen(), 512, 414, 560, 431);
  editor.screen().DrawText(520, 414, 2, 1, kLabelColour, "10");
}

std::optional<int> FrequencyAt(int x, int y) {
  if (x < 152 || x > 560 || y < 414) return std::nullopt;
  // The gap left of the box for 10 counts as that box.
  if (x > 507) return kFrequencyTen;
  return StripValueAt(kFrequencyStrip, x, y);
}

// "1"-"9", and "A" for 10; "0" is no frequency.
std::optional<int> FrequencyOfKey(const std::string& key) {
  return DigitOrLetterKey(key, kFrequencyTen);
}

}  // namespace

void EditNumberAppearing(MonsterEditor& editor) {
  ClearMonsterPromptRows(editor);
  PrintInColour(editor, kMonsterQuestionColumn, kMonsterPromptRow, kPromptColour,
                "モンスターの出現数決定には何面ダイスを用いますか ?");
  DrawValueStrip(editor, kDiceStrip);
  editor.Set(monster::kGroupFaces, WaitStripValue(editor, kDiceStrip).value);
  AskGroupValue(editor, "何個用いますか ?", monster::kGroupDice);
  AskGroupValue(editor, "基本定数はいくつにしますか ?", monster::kGroupBonus);

  ClearMonsterPromptRows(editor);
  DrawFrequencyStrip(editor);
  PrintInColour(editor, kMonsterQuestionColumn, kMonsterPromptRow, kPromptColour,
                "出現頻度はいくつにしますか ?  （１０のときはＡキーを押してください）");
  const int frequency = WaitForAnswer(editor.game, FrequencyAt, FrequencyOfKey).value;
  // The monster's own row of ItemTable column 26 keeps the digit; the item's digits stay.
  SetAppearanceFrequency(editor.tables(), editor.current_monster,
                         frequency == kFrequencyTen ? kStoredFrequencyTen : frequency);
}

}  // namespace tavro
