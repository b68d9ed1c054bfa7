// The dialogs of a monster's resistances with their damage percents, its wakefulness and its
// behaviour flags.
#include <string>

#include "common/grid_text.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"

namespace tavro {

namespace {

// The number dialogs ask on a cleared screen; a number typed by key goes behind the question.
constexpr int kQuestionColumn = 15;
constexpr int kQuestionRow = 5;
constexpr int kTypedColumn = 62;
constexpr int kCurrentColumn = 25;
constexpr int kCurrentRow = 9;

// Clears the whole screen, shows the question and the field's current value, and returns the
// number ChooseWholeNumber takes between lowest and highest; it stores nothing, so each caller
// passes the result to editor.Set.
int AskPercent(MonsterEditor& editor, const std::string& question, MonsterField field, int lowest,
               int highest) {
  editor.screen().Clear();
  PrintInColour(editor, kQuestionColumn, kQuestionRow, kPromptColour, question);
  PrintInColour(editor, kCurrentColumn, kCurrentRow, kSheetColour,
                "現在は " + PlainNumberText(editor.Get(field)));
  return ChooseWholeNumber(editor.game, lowest, highest, editor.entry_by_key, kTypedColumn,
                             kQuestionRow);
}

// A reduction is asked within 1-100, so a resistance that is on always takes off at least 1
// percent.
void AskDamageReduction(MonsterEditor& editor, const char* element, MonsterField reduction) {
  editor.Set(reduction, AskPercent(editor, std::string(element) + "攻撃のダメージをどれだけ軽減させますか ?",
                                   reduction, 1, 100));
}

// An increase is asked within 0-50; 0 leaves the other element's damage as it is.
void AskDamageIncrease(MonsterEditor& editor, const char* other_element, MonsterField increase) {
  editor.Set(increase, AskPercent(editor, std::string(other_element) + "攻撃のダメージをどれだけ増加させますか ?",
                                  increase, 0, 50));
}

}  // namespace

void ToggleBlastResistance(MonsterEditor& editor) {
  // The flag's new value decides: 0 means the resistance was just turned off, and no percent is
  // asked, so the stored percents stay untouched.
  if (ToggleMonsterFlag(editor, monster::kBlastResistant) == 0) return;
  AskDamageReduction(editor, "爆発電撃", monster::kBlastReduction);
}

void ToggleFireResistance(MonsterEditor& editor) {
  if (ToggleMonsterFlag(editor, monster::kFireResistant) == 0) return;
  // Fire resistance asks two percents in turn: the fire reduction, then the extra blizzard damage,
  // which the sheet shows in brackets after the reduction.
  AskDamageReduction(editor, "火炎", monster::kFireReduction);
  AskDamageIncrease(editor, "吹雪", monster::kColdIncrease);
}

void ToggleBlizzardResistance(MonsterEditor& editor) {
  // The mirror of fire: the blizzard reduction first, then the extra fire damage.
  if (ToggleMonsterFlag(editor, monster::kColdResistant) == 0) return;
  AskDamageReduction(editor, "吹雪", monster::kColdReduction);
  AskDamageIncrease(editor, "火炎", monster::kFireIncrease);
}

void ToggleSleepResistance(MonsterEditor& editor) { ToggleMonsterFlag(editor, monster::kSleepResistant); }
void ToggleFleeing(MonsterEditor& editor) { ToggleMonsterFlag(editor, monster::kFlees); }
void ToggleCallsFriends(MonsterEditor& editor) { ToggleMonsterFlag(editor, monster::kCallsHelp); }
// kNoNegotiation is stored inverted: the sheet shows "交渉可能 Yes" while the flag is 0.
void ToggleNegotiable(MonsterEditor& editor) { ToggleMonsterFlag(editor, monster::kNoNegotiation); }

void EditWakefulness(MonsterEditor& editor) {
  editor.screen().Clear();
  PrintInColour(editor, kQuestionColumn, kQuestionRow, kPromptColour,
                "モンスターの眠りからの回復度はどれにしますか ?");
  PrintInColour(editor, 17, 7, kSheetColour, "0 (困難)  -  9 (容易)     (自然には回復しないときは 0)");
  PrintAt(editor.screen(), 43, 8, "(自動的に必ず回復するときは 9)");
  PrintAt(editor.screen(), kCurrentColumn, kCurrentRow,
          "現在は " + PlainNumberText(editor.Get(monster::kAwakening)));
  // 0 to 9: the sheet shows 0 as "回復しない" and 9 as "必ず回復", other values as the digit.
  editor.Set(monster::kAwakening,
             ChooseWholeNumber(editor.game, 0, 9, editor.entry_by_key, kTypedColumn, kQuestionRow));
}

}  // namespace tavro
