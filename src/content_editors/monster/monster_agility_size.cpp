// The dialogs of a monster's agility dice, intelligence and size.
#include <string>

#include "common/grid_text.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"

namespace tavro {

namespace {

constexpr ValueStrip kAgilityStrip{152, 0, 9};
constexpr int kHighestBase = 90;

// The base constant, typed on row 21 when the number of dice was given by a key, else
// chosen from the number chooser's boxes on a cleared screen.
int AskAgilityBase(MonsterEditor& editor) {
  if (editor.entry_by_key) {
    for (;;) {
      ClearMonsterPromptRows(editor);
      PrintAt(editor.screen(), kMonsterHintColumn, kMonsterHintRow, "Input  0 - 90");
      const TypedEntry entry =
          ReadMonsterEntry(editor, kMonsterQuestionColumn, 21, "基本定数はいくつにしますか ?  ");
      if (const auto base = entry.ZeroOrWithin(kHighestBase)) return *base;
    }
  }
  editor.screen().Clear();
  PrintInColour(editor, kMonsterQuestionColumn, 7, kPromptColour, "基本定数はいくつにしますか ?");
  PrintInColour(editor, kMonsterQuestionColumn, 9, kSheetColour,
                "現在は " + PlainNumberText(editor.Get(monster::kAgilityBonus)));
  return ChooseWholeNumber(editor.game, 0, kHighestBase);
}

}  // namespace

void EditMonsterAgility(MonsterEditor& editor) {
  ClearMonsterPromptRows(editor);
  DrawValueStrip(editor, kAgilityStrip);
  PrintInColour(editor, kMonsterQuestionColumn, kMonsterPromptRow, kPromptColour,
                "モンスターの敏捷度決定には何面ダイスを用いますか ?");
  const int faces = WaitStripValue(editor, kAgilityStrip).value;
  PrintBlanksAt(editor.screen(), kMonsterQuestionColumn, kMonsterPromptRow, 66);
  PrintInColour(editor, kMonsterQuestionColumn, kMonsterPromptRow, kPromptColour, "何個用いますか ?");
  const Answer dice = WaitStripValue(editor, kAgilityStrip);
  // How the number of dice was given decides how the base constant is asked.
  editor.entry_by_key = dice.by_key;
  editor.Set(monster::kAgilityFaces, faces);
  editor.Set(monster::kAgilityDice, dice.value);
  editor.Set(monster::kAgilityBonus, AskAgilityBase(editor));
}

void EditMonsterIntelligence(MonsterEditor& editor) {
  editor.screen().Clear();
  PrintInColour(editor, 15, 5, kPromptColour, "モンスターの知性度はどれにしますか ?");
  PrintInColour(editor, 17, 7, kSheetColour, "1 (知性度低)  -  9 (知性度高)");
  PrintAt(editor.screen(), 25, 9, "現在は " + PlainNumberText(editor.Get(monster::kIntelligence)));
  editor.Set(monster::kIntelligence, ChooseWholeNumber(editor.game, 1, 9, editor.entry_by_key, 62, 5));
}

void ToggleMonsterSize(MonsterEditor& editor) { ToggleMonsterFlag(editor, monster::kLarge); }

}  // namespace tavro
