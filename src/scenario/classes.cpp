// The class and race rules.
#include "scenario/classes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "scenario/tables.hpp"

namespace tavro {

namespace class_field {

ClassField AbilityMinimum(int ability) {
  // Ability a maps to class field 1 + a. The minimums occupy fields 1-8 whole.
  return MakeField<ClassTag>(1 + CheckedIndex(ability, 0, 7, "ability"), 0, kWhole);
}

ClassField BarsAlignment(int alignment) {
  // Alignment 1-3 is digit 0 of fields 9-11. Digits 1 and up of those fields hold the lineage
  // choices and the sex limit.
  return MakeField<ClassTag>(8 + CheckedIndex(alignment, 1, 3, "alignment"), 0, 1);
}

}  // namespace class_field

namespace race_field {

RaceField BaseAbility(int ability) {
  // Race base abilities occupy fields 1-8, one ability per whole field.
  return MakeField<RaceTag>(1 + CheckedIndex(ability, 0, 7, "ability"), 0, kWhole);
}

}  // namespace race_field

namespace {

using class_field::kConstantTens;
using class_field::kConstantUnits;
using class_field::kIncreaseTens;
using class_field::kIncreaseUnits;
using class_field::kInitialFaces;
// Field 18 whole: the tens digits of the hit-point dice's constant and increase faces.
constexpr ClassField kHitPointTens = MakeField<ClassTag>(18, 0, kWhole);

// Digits 1 and up of fields 9-11: a lineage choice or the sex limit in digit 2, digit 1 as 0.
constexpr ClassField kHolyLineageDigits = MakeField<ClassTag>(9, 1, kDigitsUp);
// The magic lineage choice shares field 10 with the alignment-3 bar in digit 0.
constexpr ClassField kMagicLineageDigits = MakeField<ClassTag>(10, 1, kDigitsUp);
constexpr ClassField kSexLimitDigits = MakeField<ClassTag>(11, 1, kDigitsUp);
// Codes are written multiplied by 10, so digit 1 stays 0 and the code lands in digit 2. For
// example, choice 5 is written as 50.
constexpr int kCodeInDigitTwo = 10;

int RaceIndex(int race) { return CheckedIndex(race, 0, kRaceCount - 1, "race"); }

// A sum of a file's values beyond 32 bits held at the largest (or smallest) whole number: a
// maximum or a level that no ability or character level passes.
int HeldToWhole(std::int64_t sum) {
  // Sums are clamped to int's range rather than wrapped.
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

bool ClassSlotInUse(const ScenarioTables& tables, int slot) {
  return tables.classes.Get(slot, class_field::kInUse) != 0;
}

bool ClassHasSkill(const ClassTable& classes, int slot, Skill skill) {
  switch (skill) {
    case Skill::kCombat:
      return classes.Get(slot, class_field::kCombatSkill) != 0;
    case Skill::kHoly:
      return classes.Get(slot, class_field::kHolySkill) != 0;
    case Skill::kMagic:
      return classes.Get(slot, class_field::kMagicSkill) != 0;
    case Skill::kThief:
      return classes.Get(slot, class_field::kThiefSkill) != 0;
  }
  // Reached only for a Skill value outside the four cases, which gives false.
  return false;
}

// Slots 0-3 have one skill, 4-9 two, 10-13 three and the rest four. For example, slot 12 has 3.
int SkillCountOfSlot(int slot) {
  CheckedIndex(slot, 0, kClassCount - 1, "class slot");
  if (slot <= 3) return 1;
  if (slot <= 9) return 2;
  if (slot <= 13) return 3;
  return 4;
}

int LineagesOffered(int lineage_choice) {
  // Bit n stands for lineage n. For example, choice 0 (0b1110) offers lineages 1-3, and choice 5
  // (0b1010) offers lineages 1 and 3. Choice 7 offers common spells only.
  static constexpr int kOffered[] = {0b1110, 0b0010, 0b0100, 0b1000,
                                     0b0110, 0b1010, 0b1100, kCommonSpellsOnly};
  return kOffered[CheckedIndex(lineage_choice, 0, 7, "lineage choice")];
}

bool SexLimitRefuses(int sex_limit, int sex) {
  // The rule holds for every digit a file may put there: a limit that no sex + 1 equals
  // refuses nobody.
  return sex + 1 == sex_limit;
}

ClassCandidate CandidateFromRecord(const ScenarioTables& tables, int record) {
  ClassCandidate candidate;
  for (int a = 0; a < kAbilityCount; ++a) {
    // Uses the stored values, not EffectiveAbility. Switched-off abilities are skipped by
    // ClassOpen instead.
    candidate.abilities[static_cast<std::size_t>(a)] = StoredAbility(tables.characters, record, a);
  }
  candidate.sex = tables.characters.Get(record, character_field::kSex);
  candidate.alignment = tables.characters.Get(record, character_field::kAlignment);
  return candidate;
}

bool ClassOpen(const ScenarioTables& tables, const ClassCandidate& candidate, int slot) {
  const ClassTable& classes = tables.classes;
  const SystemSettings& settings = tables.settings;
  // This requires the in-use field to be exactly 1. ClassSlotInUse accepts any nonzero value.
  if (classes.Get(slot, class_field::kInUse) != 1) return false;
  for (int a = 0; a < kAbilityCount; ++a) {
    if (!AbilityInUse(settings, a)) continue;
    // The comparison is made as a Number, so a file's non-whole minimum compares exactly.
    if (static_cast<Number>(candidate.abilities[static_cast<std::size_t>(a)]) <
        ClassAbilityMinimum(classes, slot, a)) {
      return false;
    }
  }
  return !ClassBarsIdentity(tables, candidate, slot);
}

bool ClassBarsIdentity(const ScenarioTables& tables, const ClassCandidate& candidate, int slot) {
  const ClassTable& classes = tables.classes;
  const SystemSettings& settings = tables.settings;
  // The sex limit applies only when the sexes setting is 1, and the alignment bar only when
  // alignments are on.
  if (settings.Get(setting::kSexes) == 1 &&
      SexLimitRefuses(classes.Get(slot, class_field::kSexLimit), candidate.sex)) {
    return true;
  }
  // Alignment 0 is not looked up, since BarsAlignment accepts only 1-3.
  return settings.Get(setting::kAlignments) == 1 && candidate.alignment >= 1 &&
         classes.Get(slot, class_field::BarsAlignment(candidate.alignment)) != 0;
}

bool ClassChangeOpen(const ScenarioTables& tables, int record, int slot) {
  // A character's own class is never offered as a change.
  if (tables.characters.Get(record, character_field::kClass) == slot) return false;
  return ClassOpen(tables, CandidateFromRecord(tables, record), slot);
}

int AbilityMaximum(const ScenarioTables& tables, int race, int ability, bool special,
                   int sex_modifier) {
  const int maximum = tables.settings.Get(special ? setting::kSpecialAbilityMaximum
                                                  : setting::kNormalAbilityMaximum);
  // A maximum that is not race-based is taken as it stands.
  if (!RaceBasedMaximum(maximum)) return maximum;
  // A base value and an increment that add up beyond the largest whole number (only a file
  // holds such values) give that number as the maximum: every ability stays below it as it
  // stays below their sum.
  const int base = tables.races.Get(RaceIndex(race), race_field::BaseAbility(ability));
  // Worked example: base 15, setting 58 and sex modifier -1 give 15 + 8 - 1 = 22.
  return HeldToWhole(std::int64_t{base} + (maximum - 50) + sex_modifier);
}

int SpellLevelReachedAt(int start, int interval, int spell_level) {
  // A start level of 0 or below means the school is never reached. An interval below 1 counts as
  // 1. For example, start 3, interval 2 and spell level 4 give 3 + 3 * 2 = 9.
  if (start <= 0) return 0;
  return HeldToWhole(start + (std::int64_t{spell_level} - 1) * std::max(interval, 1));
}

int SpellStartLevel(const ClassTable& classes, int slot, int school) {
  CheckedIndex(school, 0, 1, "spell school");
  return classes.Get(slot, school == 0 ? class_field::kHolyStartLevel
                                       : class_field::kMagicStartLevel);
}

int SpellInterval(const ClassTable& classes, int slot, int school) {
  CheckedIndex(school, 0, 1, "spell school");
  return classes.Get(slot, school == 0 ? class_field::kHolyInterval : class_field::kMagicInterval);
}

int LearnableSpellLevel(const ScenarioTables& tables, int slot, int school, int level) {
  const int start = SpellStartLevel(tables.classes, slot, school);
  if (start <= 0 || level < start) return 0;
  const int interval = std::max(SpellInterval(tables.classes, slot, school), 1);
  // The inverse of SpellLevelReachedAt, capped at the school's top level. For example, level 9
  // with start 3 and interval 2 gives (6 / 2) + 1 = 4.
  return std::min((level - start) / interval + 1, TopSpellLevel(tables.settings, school));
}

HitPointDice ClassHitPointDice(const ClassTable& classes, int slot) {
  HitPointDice dice;
  dice.initial_faces = classes.Get(slot, kInitialFaces);
  dice.constant = 10 * classes.Get(slot, kConstantTens) + classes.Get(slot, kConstantUnits);
  dice.increase_faces = 10 * classes.Get(slot, kIncreaseTens) + classes.Get(slot, kIncreaseUnits);
  return dice;
}

void SetClassHitPointDice(ClassTable& classes, int slot, const HitPointDice& dice) {
  classes.Set(slot, kInitialFaces, dice.initial_faces);
  classes.Set(slot, kConstantUnits, dice.constant % 10);
  classes.Set(slot, kIncreaseUnits, dice.increase_faces % 10);
  // Field 18 is written whole, with the constant's tens in its tens place and the increase's tens
  // in its units place. For example, constant 23 and increase 15 give 21.
  classes.Set(slot, kHitPointTens, dice.constant / 10 * 10 + dice.increase_faces / 10);
}

Number ClassAbilityMinimum(const ClassTable& classes, int slot, int ability) {
  // Returns the raw cell, so a file's value comes back exactly as stored.
  return classes.Cell(slot, class_field::AbilityMinimum(ability).cell);
}

void SetClassAbilityMinimum(ClassTable& classes, int slot, int ability, Number minimum) {
  classes.Cell(slot, class_field::AbilityMinimum(ability).cell) = minimum;
}

void SetLineageChoice(ClassTable& classes, int slot, int school, int choice) {
  CheckedIndex(school, 0, 1, "spell school");
  CheckedIndex(choice, 0, 7, "lineage choice");
  classes.Set(slot, school == 0 ? kHolyLineageDigits : kMagicLineageDigits, choice * kCodeInDigitTwo);
}

void SetSexLimit(ClassTable& classes, int slot, int limit) {
  CheckedIndex(limit, 0, 2, "sex limit");
  classes.Set(slot, kSexLimitDigits, limit * kCodeInDigitTwo);
}

int Hands(const ScenarioTables& tables, int race) {
  // With races switched off, every character has 2 hands and a life span of 80.
  if (tables.settings.Get(setting::kNoRaces) == 1) return 2;
  return tables.races.Get(RaceIndex(race), race_field::kHoldingPower);
}

int LifeSpan(const ScenarioTables& tables, int race) {
  if (tables.settings.Get(setting::kNoRaces) == 1) return 80;
  return tables.races.Get(RaceIndex(race), race_field::kLifeSpan);
}

// The days are a single-precision sum before the division: beyond 2^24 days an odd sum is
// rounded to even first, which can move the age by a year.
int AgeInYears(Number age_field) {
  // The stored value is days minus 32000. For example, -32000 gives 0 days, so 15 years, and 3000
  // gives 35000 / 365 = 95, so 110 years.
  const Number days = Checked(static_cast<double>(age_field) + 32000);
  return ToInteger(Int(static_cast<double>(days) / 365)) + 15;
}

bool RetiresOfAge(const ScenarioTables& tables, Number age_field, int race) {
  if (tables.settings.Get(setting::kNoAging) == 1) return false;
  // A character retires only when strictly older than the life span.
  return AgeInYears(age_field) > LifeSpan(tables, race);
}

int PartyNightVision(const ScenarioTables& tables) {
  int best = 0;
  for (int position = 1; position <= PartySize(tables.party); ++position) {
    const int record = MemberRecord(tables.party, position);
    // Only able members count, that is, well or well and poisoned. An empty party gives 0.
    if (!status::Able(tables.characters.Get(record, character_field::kStatus))) continue;
    const int race = RaceIndex(tables.characters.Get(record, character_field::kRace));
    best = std::max(best, tables.races.Get(race, race_field::kNightVision));
  }
  return best;
}

void WriteBlankClassSlot(ScenarioTables& tables, int slot) {
  auto& row = tables.classes.Row(slot);
  row.fill(0);
  // Field 0 gets the slot's kClassSkillValue entry, plus 1 for slots 0-3. This must come before
  // the loop below, which reads the skills back from this row.
  row[0] = static_cast<Number>(kClassSkillValue[static_cast<std::size_t>(slot)] + (slot <= 3));
  for (int a = 0; a < kAbilityCount; ++a) tables.classes.Set(slot, class_field::AbilityMinimum(a), 1);
  tables.classes.Set(slot, class_field::kLevelTwoExperience, 1000);
  for (int school = 0; school < 2; ++school) {
    // Start level and interval are set to 1 only for spell schools the class has. The others stay
    // 0, which SpellLevelReachedAt reads as never reached.
    if (!ClassHasSkill(tables.classes, slot, school == 0 ? Skill::kHoly : Skill::kMagic)) continue;
    tables.classes.Set(slot, school == 0 ? class_field::kHolyStartLevel : class_field::kMagicStartLevel, 1);
    tables.classes.Set(slot, school == 0 ? class_field::kHolyInterval : class_field::kMagicInterval, 1);
  }
  SetClassHitPointDice(tables.classes, slot, {1, 0, 1});
  tables.class_exp_factor[static_cast<std::size_t>(slot)] = 2;
}

void ResetLifeSpanAndHolding(RaceTable& races, int race) {
  constexpr RaceField kLifeAndHolding = MakeField<RaceTag>(10, 0, kWhole);
  constexpr int kBlankLifeSpan = 80;
  // Field 10 is written whole, so every digit of it is replaced by the blank value.
  races.Set(race, kLifeAndHolding, kBlankLifeSpan);
}

void WriteBlankRace(ScenarioTables& tables, int race) {
  auto& row = tables.races.Row(race);
  row.fill(0);
  // The row is zeroed first, so every other race field of a blank race, including the base
  // abilities, is 0.
  ResetLifeSpanAndHolding(tables.races, race);
}

}  // namespace tavro
