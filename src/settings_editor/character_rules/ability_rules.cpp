// The rules that keep the ability settings consistent.
#include "settings_editor/character_rules/ability_rules.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "scenario/tables.hpp"

namespace tavro::settings_editor {

namespace {

constexpr int kShownBelowTop = 10;  // values 1-10 are always shown
constexpr int kRaceBasedFrom = 50;  // the modifier pages read element 14 as race-based from 50
constexpr int kMostHeadroom = 99;
// The code of the largest bonus holds 10-99: a value below 10 would be written as a code that
// reads back as another value.
constexpr int kLeastLargestBonus = 10;

// Sums of base values and maxima are formed in 64 bits: values from a file may add up beyond
// the largest whole number, and such a sum counts as that number.
int Capped(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

void ClearBetween(ScenarioTables& tables, int ability, int highest) {
  if (highest <= 2 * kShownBelowTop) return;
  ClearAbilityModifiers(tables, ability, kShownBelowTop + 1, highest - kShownBelowTop);
}

}  // namespace

int HighestBaseValue(const ScenarioTables& tables, int ability) {
  int highest = tables.races.Get(0, race_field::BaseAbility(ability));
  for (int r = 1; r < kRaceCount; ++r) {
    highest = std::max(highest, tables.races.Get(r, race_field::BaseAbility(ability)));
  }
  return highest;
}

int ModifierCeiling(const ScenarioTables& tables, int ability) {
  const int special = tables.settings.Get(setting::kSpecialAbilityMaximum);
  if (special < kRaceBasedFrom) return special;
  return Capped(std::int64_t{special} - kRaceBasedFrom + HighestBaseValue(tables, ability));
}

void ClearHiddenModifiers(ScenarioTables& tables, int highest) {
  for (int ability = 0; ability < kAbilityCount; ++ability) ClearBetween(tables, ability, highest);
}

void ClearHiddenModifiersRaceBased(ScenarioTables& tables, int increment) {
  for (int ability = 0; ability < kAbilityCount; ++ability) {
    ClearBetween(tables, ability, Capped(std::int64_t{HighestBaseValue(tables, ability)} + increment));
  }
}

int BonusPointBound(const ScenarioTables& tables) {
  const auto& settings = tables.settings;
  const int normal = settings.Get(setting::kNormalAbilityMaximum);
  // A race-based normal maximum counts with its increment alone.
  const int per_ability = normal <= kRaceBasedFrom ? normal : normal - kRaceBasedFrom;
  std::int64_t total = 0;
  for (int a = 0; a < kAbilityCount; ++a) {
    if (AbilityInUse(settings, a)) total += per_ability;
  }
  std::int64_t headroom = kMostHeadroom;
  for (int r = 0; r < kRaceCount; ++r) {
    if (tables.races.Get(r, race_field::kInUse) == 0) continue;
    std::int64_t bases = 0;
    for (int a = 0; a < kAbilityCount; ++a) {
      if (AbilityInUse(settings, a)) bases += tables.races.Get(r, race_field::BaseAbility(a));
    }
    headroom = std::min(headroom, total - bases - 1);
  }
  return static_cast<int>(std::max<std::int64_t>(headroom, kLeastLargestBonus));
}

void ClampBonusPointMaximum(ScenarioTables& tables) {
  const int largest = tables.settings.Get(setting::kBonusHighest);
  tables.settings.Set(setting::kBonusHighest, std::min(largest, BonusPointBound(tables)));
}

}  // namespace tavro::settings_editor
