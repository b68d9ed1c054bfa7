// The dialogs of a monster's number of direct attacks and the damage dice of each.
#include <string>

#include "common/grid_text.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"

namespace tavro {

namespace {

constexpr int kCountStripLeft = 192;
constexpr int kHighestDiceValue = 90;
constexpr int kClickPromptRow = 7;

constexpr const char* kFacesQuestion = "攻撃によるダメージ判定には何面ダイスを用いますか ?";
constexpr const char* kDiceQuestion = "何個用いますか ?";
constexpr const char* kBonusQuestion = "基本定数はいくつにしますか ?";

// The three values of attack k in the order they are asked; each is stored as it is taken.
struct DiceStep {
  const char* question;
  MonsterField (*field)(int attack);
};
constexpr DiceStep kDiceSteps[] = {
    {kFacesQuestion, monster::AttackFaces},
    {kDiceQuestion, monster::AttackDice},
    {kBonusQuestion, monster::AttackBonus},
};

// By click: a cleared screen, the current values once, then the number chooser's grid for
// each value.
void AskDiceByClick(MonsterEditor& editor, int attack) {
  auto& screen = editor.screen();
  screen.Clear();
  PrintInColour(editor, kMonsterQuestionColumn, kClickPromptRow, kPromptColour, kFacesQuestion);
  PrintInColour(editor, kMonsterQuestionColumn, 9, kSheetColour,
                "現在は " + PlainNumberText(editor.Get(monster::AttackFaces(attack))) + " 面ダイス " +
                    PlainNumberText(editor.Get(monster::AttackDice(attack))) + " 個　＋ " +
                    PlainNumberText(editor.Get(monster::AttackBonus(attack))));
  editor.Set(monster::AttackFaces(attack), ChooseWholeNumber(editor.game, 0, kHighestDiceValue));
  PrintBlanksAt(screen, kMonsterQuestionColumn, kClickPromptRow, 67);
  PrintInColour(editor, kMonsterQuestionColumn, kClickPromptRow, kPromptColour, kDiceQuestion);
  editor.Set(monster::AttackDice(attack), ChooseWholeNumber(editor.game, 0, kHighestDiceValue));
  // Written over the shorter question without blanking the row first.
  PrintInColour(editor, kMonsterQuestionColumn, kClickPromptRow, kPromptColour, kBonusQuestion);
  editor.Set(monster::AttackBonus(attack), ChooseWholeNumber(editor.game, 0, kHighestDiceValue));
}

// By key: typed numbers on the prompt rows under the record screen.
void AskDiceByKey(MonsterEditor& editor, int attack) {
  bool first = true;
  for (const DiceStep& step : kDiceSteps) {
    for (;;) {
      if (first) {
        ClearMonsterPromptRows(editor);
        PrintAt(editor.screen(), kMonsterHintColumn, kMonsterHintRow, "Input  0 - 90");
      } else {
        PrintBlanksAt(editor.screen(), kMonsterQuestionColumn, kMonsterPromptRow, 60);
      }
      const TypedEntry entry = ReadMonsterEntry(editor, kMonsterQuestionColumn, kMonsterPromptRow,
                                                std::string(step.question) + "  ");
      if (const auto value = entry.ZeroOrWithin(kHighestDiceValue)) {
        editor.Set(step.field(attack), *value);
        break;
      }
    }
    first = false;
  }
}

}  // namespace

void EditAttackCount(MonsterEditor& editor) {
  ClearMonsterPromptRows(editor);
  const ValueStrip strip{kCountStripLeft, 0, monster::kEditorAttacks};
  DrawValueStrip(editor, strip);
  PrintInColour(editor, kMonsterQuestionColumn, kMonsterPromptRow, kPromptColour,
                "モンスターの攻撃回数はいくつにしますか ?");
  // The attacks above the new count are emptied, so that a hidden attack never fights.
  SetAttackCount(editor.monsters(), editor.current_monster, WaitStripValue(editor, strip).value);
}

void EditAttackDice(MonsterEditor& editor) {
  const int attack = editor.field_number - 7;
  if (editor.entry_by_key) {
    AskDiceByKey(editor, attack);
  } else {
    AskDiceByClick(editor, attack);
  }
}

}  // namespace tavro
