// The dialogs of a monster's special attacks, their resistances and the level drain.
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"

namespace tavro {

namespace {

constexpr int kDrainStripLeft = 192;
// The drain strip offers 0 to 9 levels.
constexpr int kMostDrainedLevels = 9;

// SpecialAttackChoice: 1 attack and resistance, 2 attack only, 3 resistance only, 4 none.
struct SpecialAttackChoice {
  // Choice 1-4: 1 and 2 give the attack, the odd choices 1 and 3 the resistance; choice 3, for
  // example, gives resistance without the attack.
  int choice;
  bool Attack() const { return choice < 3; }
  bool Resistance() const { return choice % 2 == 1; }
};

void ShowSpecialAttackChoices(MonsterEditor& editor) {
  auto& screen = editor.screen();
  // 79 blanks: the last column is left as it is.
  for (int row = 21; row <= 23; ++row) PrintBlanksAt(screen, 0, row, 79);
  screen.SetTextColour(kSheetColour);
  // The black fill from y 378 to the screen's bottom clears the area under the text before the
  // four boxes are drawn in a 2 by 2 grid.
  screen.FillBox(0, 378, platform::Screen::kWidth - 1, platform::Screen::kHeight - 1, kBlackFill);
  DrawFramedBox(screen, 92, 396, 276, 413);
  DrawFramedBox(screen, 332, 396, 516, 413);
  DrawFramedBox(screen, 92, 414, 276, 431);
  DrawFramedBox(screen, 332, 414, 516, 431);
  PrintAt(screen, 10, 22, "1 特殊攻撃 YES  耐性 Yes      2 特殊攻撃 YES  耐性 No");
  PrintAt(screen, 10, 23, "3 特殊攻撃 No   耐性 Yes      4 特殊攻撃 No   耐性 No");
}

// A click counts for the quarter of x 92-516, y 396-431 it falls in, the gap between the
// box columns included.
SpecialAttackChoice TakeSpecialAttackChoice(MonsterEditor& editor) {
  return {WaitForAnswer(
              editor.game,
              [](int x, int y) -> std::optional<int> {
                if (x < 92 || x > 516 || y < 396) return std::nullopt;
                // A click right of x 300 adds 1 and one below y 413 adds 2: (400, 420) gives 2 + 2
                // = 4. Keys 1 to 4 pick the same way.
                return (x > 300 ? 2 : 1) + (y > 413 ? 2 : 0);
              },
              [](const std::string& key) { return DigitKey(key, 1, 4); })
              .value};
}

void EditAttribute(MonsterEditor& editor, const char* prompt, MonsterField attack,
                   MonsterField resistance) {
  ShowSpecialAttackChoices(editor);
  PrintInColour(editor, kMonsterQuestionColumn, 21, kPromptColour, prompt);
  const SpecialAttackChoice c = TakeSpecialAttackChoice(editor);
  // Both fields are always written, 1 or 0, whatever they held before.
  editor.Set(attack, c.Attack() ? 1 : 0);
  editor.Set(resistance, c.Resistance() ? 1 : 0);
}

}  // namespace

// Poison has only the attack flag; no resistance is asked for it here.
void TogglePoisonAttack(MonsterEditor& editor) { ToggleMonsterFlag(editor, monster::kPoisonAttack); }

void EditParalysisAttribute(MonsterEditor& editor) {
  EditAttribute(editor, "モンスターの麻痺属性はどれにしますか ?", monster::kParalyzeAttack,
                monster::kParalysisResistant);
}

void EditPetrificationAttribute(MonsterEditor& editor) {
  EditAttribute(editor, "モンスターの石化属性はどれにしますか ?", monster::kPetrifyAttack,
                monster::kPetrifyResistant);
}

void EditCriticalAttribute(MonsterEditor& editor) {
  EditAttribute(editor, "モンスターのクリティカル属性はどれにしますか ?", monster::kCriticalAttack,
                monster::kCriticalResistant);
}

void EditDrainLevel(MonsterEditor& editor) {
  ClearMonsterPromptRows(editor);
  const ValueStrip strip{kDrainStripLeft, 0, kMostDrainedLevels};
  // The strip is drawn before the question and then read through WaitStripValue.
  DrawValueStrip(editor, strip);
  PrintInColour(editor, kMonsterQuestionColumn, kMonsterPromptRow, kPromptColour,
                "モンスターは何レベルのドレイン能力を持っていますか ?");
  editor.Set(monster::kDrainLevels, WaitStripValue(editor, strip).value);
}

}  // namespace tavro
