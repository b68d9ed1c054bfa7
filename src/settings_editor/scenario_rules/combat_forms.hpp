// The code sets of the combat settings (elements 74-78) and their texts: the second
// composition page shows them and its dialogs offer them.
#pragma once

#include <array>
#include <string>

namespace tavro::settings_editor {

// MonsterTargetOrder (element 74 digit 0): 0, 1, anything else.
std::string MonsterTargetOrderText(int code);

// ArmourClassForm (element 75 digit 0): codes 0-4; battle and the texts take 5-9 as 4.
inline constexpr int kArmourClassForms = 5;
std::string ArmourClassFormText(int code);
std::string ArmourClassFormPiece(int code);

// LevelHitForm (element 75 digit 1, element 78 digit 1): codes 0-9.
inline constexpr int kLevelHitForms = 10;
// The text the dialogs offer; the summary rows and the monsters' current value drop the
// last word of code 2 ("１レベルにつき１％").
std::string LevelHitFormText(int code);
std::string LevelHitFormSummaryText(int code);
std::string LevelHitFormPiece(int code);

// AbilityHitFactor of ability 0 (element 76 digit 0) or of abilities 4-6 (digits 1-3), as
// the place 0-6 of the dialogs' choices: 0 no effect, then factors 1, 2, 3, 5, 7 and 10.
// A digit that no choice stands for gives kNoHitChoice.
inline constexpr int kHitChoices = 7;
inline constexpr int kNoHitChoice = -1;
int AbilityHitChoice(bool first_ability, int digit);
// The digit that stores a choice 0-6.
int AbilityHitDigit(bool first_ability, int choice);
// The choices' texts: "増加しない", "１％増", ... "１０％増".
std::string AbilityHitChoiceText(int choice);
// The summary text of a choice, with the page's own name of the ability ("体力度", ...).
std::string AbilityHitSummaryText(int choice, const std::string& ability_word);
std::string AbilityHitPiece(int choice);

// LevelDamageForm (element 77 digits 0-1): 0, 1, 10-99; the summary text (nothing for 2-9),
// and the dialog's current-value text, which drops "増" after the 3 % and 10 % steps.
std::string LevelDamageFormText(int code);
std::string LevelDamageFormCurrentText(int code);
// The dialog's seven choices: box 1 code 0, box 2 code 1, boxes 3-7 the level steps, whose
// code is the number of levels plus this base.
inline constexpr std::array<int, 5> kLevelDamageStepBase = {9, 29, 49, 69, 89};

// AbilityDamageForm (element 77 digits 2-4, element 78 digit 0): codes 0-8; 9 shows nothing.
inline constexpr int kAbilityDamageForms = 9;
std::string AbilityDamageChoiceText(int code);
std::string AbilityDamageSummaryText(int code);

}  // namespace tavro::settings_editor
