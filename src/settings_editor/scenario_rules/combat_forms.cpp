// The texts of the combat settings' codes.
#include "settings_editor/scenario_rules/combat_forms.hpp"

#include <algorithm>

#include "scenario/numbers.hpp"

namespace tavro::settings_editor {

namespace {

template <std::size_t N>
std::string Pick(const std::array<const char*, N>& texts, int code) {
  // Negative or too-large codes give an empty text rather than reading outside the array.
  return code >= 0 && code < static_cast<int>(N) ? texts[static_cast<std::size_t>(code)] : "";
}

constexpr std::array<const char*, kArmourClassForms> kArmourTexts = {
    "１ＡＣ低下につき５％減", "１ＡＣ低下につき３％減", "１ＡＣ低下につき１％減", "２ＡＣ低下につき１％減",
    "５ＡＣ低下につき１％減"};
// Code 2 has no piece, because it is the plain one-percent-per-AC form.
constexpr std::array<const char*, kArmourClassForms> kArmourPieces = {"×５", "×３", "", "／２", "／５"};

constexpr std::array<const char*, kLevelHitForms> kLevelHitTexts = {
    "１レベルにつき５％増",         "１レベルにつき３％増",        "１レベルにつき１％増",
    "３レベルにつき１％増",         "５レベルにつき１％増",        "１０レベルにつき１％増",
    "レベルの平方根につき１０％増", "レベルの平方根につき５％増", "レベルの平方根につき３％増",
    "レベルの平方根につき１％増"};
// Here too, code 2 is the plain form and adds nothing to the formula.
constexpr std::array<const char*, kLevelHitForms> kLevelHitPieces = {
    "×５", "×３", "", "／３", "／５", "／１０", "の平方根×１０", "の平方根×５", "の平方根×３", "の平方根"};
constexpr int kPlainLevelHit = 2;

constexpr std::array<const char*, kHitChoices> kHitChoiceTexts = {
    "増加しない", "１％増", "２％増", "３％増", "５％増", "７％増", "１０％増"};
constexpr std::array<const char*, kHitChoices> kHitSummaryTexts = {
    "", "平均値を１上回るごとに１％増", "平均値を１上回るごとに２％増", "平均値を１上回るごとに３％増",
    "平均値を１上回るごとに５％増", "平均値を１上回るごとに７％増", "平均値を１上回るごとに１０％増"};
// Choices 0 and 1 add no factor to the formula.
constexpr std::array<const char*, kHitChoices> kHitPieces = {"", "", "×２", "×３", "×５", "×７", "×１０"};
// Ability 0 stores factor 1 as 0 and "no effect" as 9; the others store the choice itself.
constexpr int kFirstAbilityNoEffect = 9;

constexpr std::array<const char*, kAbilityDamageForms> kDamageTexts = {
    "増加しない", "１増", "３増", "５増", "１０増", "１％増", "５％増", "１０％増", "２０％増"};

}  // namespace

std::string MonsterTargetOrderText(int code) {
  if (code == 0) return "先頭から順番";
  if (code == 1) return "ランダムな対象から順番";
  return "常にランダム";
}

std::string ArmourClassFormText(int code) {
  // Codes above 4 read as 4, while negative codes still give an empty text.
  return Pick(kArmourTexts, std::min(code, kArmourClassForms - 1));
}
std::string ArmourClassFormPiece(int code) {
  return Pick(kArmourPieces, std::min(code, kArmourClassForms - 1));
}

std::string LevelHitFormText(int code) { return Pick(kLevelHitTexts, code); }
std::string LevelHitFormSummaryText(int code) {
  return code == kPlainLevelHit ? "１レベルにつき１％" : LevelHitFormText(code);
}
std::string LevelHitFormPiece(int code) { return Pick(kLevelHitPieces, code); }

int AbilityHitChoice(bool first_ability, int digit) {
  if (first_ability) {
    if (digit == kFirstAbilityNoEffect) return 0;
    // For ability 0, digit 9 gives choice 0, and digits 0-5 give choices 1-6. For example, digit 3
    // gives choice 4, which is factor 5. Digits 6-8 give kNoHitChoice.
    return digit >= 0 && digit < kHitChoices - 1 ? digit + 1 : kNoHitChoice;
  }
  // For the other abilities the digit is the choice itself, so digits 7-9 have no choice.
  return digit >= 0 && digit < kHitChoices ? digit : kNoHitChoice;
}

int AbilityHitDigit(bool first_ability, int choice) {
  if (!first_ability) return choice;
  // This inverts AbilityHitChoice for ability 0: choice 0 gives 9, and choice 4 gives 3.
  return choice == 0 ? kFirstAbilityNoEffect : choice - 1;
}

std::string AbilityHitChoiceText(int choice) { return Pick(kHitChoiceTexts, choice); }
std::string AbilityHitSummaryText(int choice, const std::string& ability_word) {
  // Choice 0 builds its text from the ability word, so the empty first summary entry is not used.
  if (choice == 0) return ability_word + "は命中率に関係しない";
  return Pick(kHitSummaryTexts, choice);
}
std::string AbilityHitPiece(int choice) { return Pick(kHitPieces, choice); }

std::string LevelDamageFormText(int code) {
  if (code == 0) return "レベルに関係しない";
  if (code == 1) return "レベルの平方根につき１増";
  static constexpr std::array<const char*, 5> kSteps = {"レベルにつき１増", "レベルにつき１％増",
                                                        "レベルにつき３％増", "レベルにつき５％増",
                                                        "レベルにつき１０％増"};
  constexpr int kHighest = 99;
  // This rejects codes 2-9, negative codes and codes above 99.
  if (code <= kLevelDamageStepBase[0] || code > kHighest) return "";
  std::size_t k = kSteps.size() - 1;
  while (code <= kLevelDamageStepBase[k]) --k;
  return WholeNumberText(code - kLevelDamageStepBase[k]) + kSteps[k];
}

std::string LevelDamageFormCurrentText(int code) {
  std::string text = LevelDamageFormText(code);
  // The 3 % and 10 % steps read without their last word.
  const std::string rise = "増";
  // Codes 50-69 are the 3 % step (base 49) and codes 90-99 are the 10 % step (base 89). Their text
  // is never empty, so the erase has a suffix to remove.
  if ((code >= 50 && code <= 69) || (code >= 90 && code <= 99)) text.erase(text.size() - rise.size());
  return text;
}

std::string AbilityDamageChoiceText(int code) { return Pick(kDamageTexts, code); }
std::string AbilityDamageSummaryText(int code) {
  // Code 0 reads without the prefix about exceeding the average.
  if (code == 0) return AbilityDamageChoiceText(0);
  const std::string choice = AbilityDamageChoiceText(code);
  // A code without a text, such as 9, gives an empty string rather than the prefix alone.
  return choice.empty() ? "" : "平均値を１上回るごとに" + choice;
}

}  // namespace tavro::settings_editor
