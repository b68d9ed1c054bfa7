// The settings fields that need more than a digit rule, and the blank scenario's settings.
#include "scenario/settings.hpp"

#include <algorithm>
#include <utility>

namespace tavro {

namespace setting {

SettingField AbilityInUseField(int ability) {
  // Abilities 0-7 map to whole elements 4-11.
  return Whole(4 + CheckedIndex(ability, 0, 7, "ability"));
}

}  // namespace setting

int InitiativeWeight(const SystemSettings& settings) {
  // Stored 0-9 mean weights 6-15 and 10-15 weights 0-5, so that a stored 0 is the usual 6.
  const int code = settings.Get(setting::kInitiativeWeightCode);
  // Codes run from 0 to 9 for weights 6-15, from 10 to 15 for weights 0-5, and 16 means random. A
  // code above 16 falls back to the usual 6.
  if (code <= 9) return code + 6;
  if (code <= 15) return code - 10;
  if (code == 16) return kRandomInitiativeWeight;
  return 6;
}

void SetInitiativeWeight(SystemSettings& settings, int weight) {
  // This inverts InitiativeWeight: weight 6 stores 0, 15 stores 9, 0 stores 10, 5 stores 15, and
  // random stores 16.
  int code = 16;
  if (weight != kRandomInitiativeWeight) {
    CheckedIndex(weight, 0, 15, "initiative weight");
    code = weight >= 6 ? weight - 6 : weight + 10;
  }
  settings.Set(setting::kInitiativeWeightCode, code);
}

int ClassChangeAgingYears(const SystemSettings& settings) {
  constexpr SettingField kLowPair = setting::Digits(63, 0, 2);
  constexpr int kTenYears = 10;
  // The low pair is digits 0-1 of element 63. Element 63 = 10 means ten years, while 11 has a low
  // pair of 11 and reads digit 0 alone: one year.
  return settings.Get(kLowPair) == kTenYears ? kTenYears : settings.Get(setting::kClassChangeAging);
}

bool AbilityInUse(const SystemSettings& settings, int ability) {
  return settings.Get(setting::AbilityInUseField(ability)) != 0;
}

namespace {

// Elements 47-50: male abilities 0-3, male 4-7, female 0-3, female 4-7; digit k is ability
// k (or 4 + k), stored as modifier + 5 so that 5555 means no modifiers.
SettingField SexModifierField(int sex, int ability) {
  CheckedIndex(sex, 0, 1, "sex");
  CheckedIndex(ability, 0, 7, "ability");
  // Female ability 6 lands on element 47 + 2 + 1 = 50, digit 2. The -5 offset makes a stored 5
  // read as modifier 0.
  return setting::Digits(47 + 2 * sex + ability / 4, ability % 4, 1, Offset(-5));
}

}  // namespace

int SexModifier(const SystemSettings& settings, int sex, int ability) {
  return settings.Get(SexModifierField(sex, ability));
}

void SetSexModifier(SystemSettings& settings, int sex, int ability, int modifier) {
  settings.Set(SexModifierField(sex, ability), modifier);
}

bool RaceBasedMaximum(int maximum_setting) { return maximum_setting > kRaceBasedMaximumAbove; }

int ItemSlotCount(const SystemSettings& settings) {
  return CheckedIndex(settings.Get(setting::kItemSlots), 0, 10, "item slot count (element 37)");
}

int TopSpellLevel(const SystemSettings& settings, int school) {
  CheckedIndex(school, 0, 1, "spell school");
  const int top = settings.Get(school == 0 ? setting::kHolySpellTop : setting::kMagicSpellTop);
  // Spell levels are clamped here, whereas ItemSlotCount and FloorCount send out-of-range values
  // to CheckedIndex.
  return std::clamp(top, 0, 9);
}

int FloorCount(const SystemSettings& settings) {
  return CheckedIndex(settings.Get(setting::kFloors), 1, 30, "number of floors (element 28)");
}

void ApplyBonusPointDefault(SystemSettings& settings) {
  // Applies only when the whole element is 0. A partly filled element 80 is left as it is.
  if (settings.Cell(80) == 0) settings.Cell(80) = 380;
}

void WriteBlankSettings(SystemSettings& settings, int floors) {
  // Only elements 0-55 are cleared, so elements 75-99 keep whatever they held, and element 0 is
  // left at 0.
  for (int e = 0; e <= 55; ++e) settings.Cell(e) = 0;
  static constexpr std::pair<int, int> kBlank[] = {
      {1, 10},    {2, 1},     {3, 1},     {4, 1},    {5, 1},    {6, 1},    {7, 1},
      {8, 1},     {9, 1},     {10, 1},    {11, 1},   {12, 0},   {13, 20},  {14, 20},
      {15, 0},    {16, 10},   {17, 30},   {18, 50},  {19, 100}, {20, 0},   {21, 50},
      {22, 100},  {23, 200},  {24, 300},  {25, 0},   {26, 0},   {27, 0},   {29, 0},
      {30, 8},    {31, 4},    {32, 0},    {33, 120}, {34, 0},   {35, 0},   {36, 0},
      {37, 8},    {38, 1},    {39, 1},    {40, 0},   {41, 2},   {42, 3},   {43, 5},
      {44, 9},    {45, 9},    {46, 40},   {47, 5555}, {48, 5555}, {49, 5555}, {50, 5555},
      {51, 30},   {52, 100},  {53, 0},    {54, 0},   {55, 0},   {56, 1},   {57, 1},
      {58, 15},   {59, 100},  {60, 0},    {61, 2},   {62, 12060}, {63, 1}, {64, 10},
      {65, 10},   {66, 0},    {67, 50},   {68, 0},   {69, 507}, {70, 1005}, {71, 0},
      {72, 0},    {73, 10},   {74, 1},
  };
  for (const auto& [element, value] : kBlank) settings.Cell(element) = static_cast<Number>(value);
  // Element 28 is absent from the table and comes from the caller's floor count instead.
  settings.Cell(28) = static_cast<Number>(floors);
}

}  // namespace tavro
