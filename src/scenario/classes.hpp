// ClassTable, ClassNames, ClassExpFactor, RaceTable and RaceNames, and the character rules
// they carry: eligibility, ability maxima, spell levels, hit-point dice, experience, hands,
// life span and night vision.
#pragma once

#include <array>
#include <cstdint>

#include "scenario/name_table.hpp"
#include "scenario/packed_field.hpp"
#include "scenario/settings.hpp"

namespace tavro {

struct ScenarioTables;

inline constexpr int kClassCount = 15;
inline constexpr int kRaceCount = 8;
inline constexpr int kAbilityCount = 8;

struct ClassTag {
  static constexpr const char* kRowName = "class slot";
  static constexpr const char* kCellName = "ClassTable field";
};
struct RaceTag {
  static constexpr const char* kRowName = "race";
  static constexpr const char* kCellName = "RaceTable field";
};
using ClassField = Field<ClassTag>;
using RaceField = Field<RaceTag>;

struct ClassTable : PackedTable<ClassTag, kClassCount, 21> {};
struct RaceTable : PackedTable<RaceTag, kRaceCount, 13> {};
struct ClassNames : NameTable<ClassTag, kClassCount> {};
struct RaceNames : NameTable<RaceTag, kRaceCount> {};
// The ratio between the experience of successive levels, 1 to 3.
using ClassExpFactor = std::array<Number, kClassCount>;
// Its file form: per class the factor x 1,000,000 split into thousands (part 0) and the rest
// (part 1), each keyed; the parts stay keyed in memory.
using ClassExpFactorParts = std::array<std::array<Number, 2>, kClassCount>;

namespace class_field {
inline constexpr ClassField kInUse = MakeField<ClassTag>(0, 0, 1);
inline constexpr ClassField kThiefSkill = MakeField<ClassTag>(0, 1, 1);
inline constexpr ClassField kMagicSkill = MakeField<ClassTag>(0, 2, 1);
inline constexpr ClassField kHolySkill = MakeField<ClassTag>(0, 3, 1);
inline constexpr ClassField kCombatSkill = MakeField<ClassTag>(0, 4, 1);
inline constexpr ClassField kBarsGood = MakeField<ClassTag>(9, 0, 1);
inline constexpr ClassField kHolyLineageChoice = MakeField<ClassTag>(9, 2, 1);
inline constexpr ClassField kBarsNeutral = MakeField<ClassTag>(10, 0, 1);
inline constexpr ClassField kMagicLineageChoice = MakeField<ClassTag>(10, 2, 1);
inline constexpr ClassField kBarsEvil = MakeField<ClassTag>(11, 0, 1);
inline constexpr ClassField kSexLimit = MakeField<ClassTag>(11, 2, 1);
inline constexpr ClassField kLevelTwoExperience = MakeField<ClassTag>(12, 0, kWhole);
inline constexpr ClassField kHolyStartLevel = MakeField<ClassTag>(13, 0, kWhole);
inline constexpr ClassField kHolyInterval = MakeField<ClassTag>(14, 0, kWhole);
inline constexpr ClassField kMagicStartLevel = MakeField<ClassTag>(15, 0, kWhole);
inline constexpr ClassField kMagicInterval = MakeField<ClassTag>(16, 0, kWhole);
// The raw digits of the hit-point dice: the constant and the increase faces are split into a
// units digit in field 17 and a tens digit in field 18. Read whole through ClassHitPointDice;
// the level-restoring spell reads field 17's digits alone.
inline constexpr ClassField kInitialFaces = MakeField<ClassTag>(17, 2, kDigitsUp);
inline constexpr ClassField kConstantUnits = MakeField<ClassTag>(17, 1, 1);
inline constexpr ClassField kIncreaseUnits = MakeField<ClassTag>(17, 0, 1);
inline constexpr ClassField kConstantTens = MakeField<ClassTag>(18, 1, 1);
inline constexpr ClassField kIncreaseTens = MakeField<ClassTag>(18, 0, 1);
// Minimum (0-40, 0 none) of ability 0-7: fields 1-8.
ClassField AbilityMinimum(int ability);
// Alignment 1-3 barred from the class: fields 9-11, digit 0.
ClassField BarsAlignment(int alignment);
}  // namespace class_field

namespace race_field {
inline constexpr RaceField kInUse = MakeField<RaceTag>(0, 0, kWhole);
inline constexpr RaceField kNightVision = MakeField<RaceTag>(9, 0, kWhole);
inline constexpr RaceField kLifeSpan = MakeField<RaceTag>(10, 0, 3);
// Hands for weapons and shields, stored as (hands + 3) MOD 5 so that a stored 0 means two.
inline constexpr RaceField kHoldingPower = MakeField<RaceTag>(10, 4, kDigitsUp, Rotated(0, 5, 2));
// Base value (0-20) of ability 0-7: fields 1-8.
RaceField BaseAbility(int ability);
}  // namespace race_field

// The skills of a class slot (ClassSkill); the slot number fixes them.
enum class Skill { kCombat, kHoly, kMagic, kThief };
// Field 0 of each slot without its in-use digit.
inline constexpr std::array<int, kClassCount> kClassSkillValue = {
    10000, 1000, 100, 10, 11000, 10100, 10010, 1100, 1010, 110, 11100, 11010, 10110, 1110, 11110};
bool ClassHasSkill(const ClassTable& classes, int slot, Skill skill);
// Whether the slot is in use at all (its in-use digit is not 0).
bool ClassSlotInUse(const ScenarioTables& tables, int slot);
// How many skills a slot has: 1 for slots 0-3, 2 for 4-9, 3 for 10-13, 4 for 14.
int SkillCountOfSlot(int slot);

// LineageChoice: which lineages (1-3) a class offers for a school; code 7 offers common spells
// only. Bit n of the result is lineage n.
int LineagesOffered(int lineage_choice);
inline constexpr int kCommonSpellsOnly = 0;

// SexLimit: 0 any, 1 female only, 2 male only; sex 0 is male, 1 female. A character of sex s
// is refused when s + 1 equals the limit, whatever digit the limit holds.
bool SexLimitRefuses(int sex_limit, int sex);

// What eligibility looks at in a character.
struct ClassCandidate {
  std::array<int, kAbilityCount> abilities{};
  int sex = 0;
  int alignment = 0;  // 1-3, 0 when alignments are not used
};
ClassCandidate CandidateFromRecord(const ScenarioTables& tables, int record);

// Whether slot is open to the candidate at creation (in use, minima of abilities in use,
// sex limit while sexes are used, alignment flags while alignments are used).
bool ClassOpen(const ScenarioTables& tables, const ClassCandidate& candidate, int slot);
// Whether the sex limit or an excluded alignment alone keeps the candidate out of the slot,
// whatever the abilities. A candidate without an alignment (made while the scenario had none)
// is never barred by one.
bool ClassBarsIdentity(const ScenarioTables& tables, const ClassCandidate& candidate, int slot);
// The same for a class change, which also refuses the character's own slot.
bool ClassChangeOpen(const ScenarioTables& tables, int record, int slot);

// The maximum of an ability for a character of the race: the absolute setting, or the race's
// base + the margin + the sex modifier when the setting is race-based. special selects element
// 14 (items, miracles, the maker, the load clamp) over element 13 (creation, level-up). A sum
// beyond 32 bits is held at the largest (or smallest) whole number.
int AbilityMaximum(const ScenarioTables& tables, int race, int ability, bool special,
                   int sex_modifier);

// The character level at which spell level n (1-9) becomes learnable for start S and
// interval I (I below 1 counts as 1); 0 when the class has no start level for the school. A
// level beyond 32 bits is held at the largest (or smallest) whole number.
int SpellLevelReachedAt(int start, int interval, int spell_level);
// The highest spell level of school 0 or 1 a character of the slot and level may learn
// (0: none), capped by the scenario's highest spell level of the school.
int LearnableSpellLevel(const ScenarioTables& tables, int slot, int school, int level);
// Start level and interval of school 0 or 1 of a slot.
int SpellStartLevel(const ClassTable& classes, int slot, int school);
int SpellInterval(const ClassTable& classes, int slot, int school);

// The hit-point dice of a class: initial die faces F, constant C, increase die faces D.
struct HitPointDice {
  int initial_faces = 0;
  int constant = 0;
  int increase_faces = 0;
};
HitPointDice ClassHitPointDice(const ClassTable& classes, int slot);
// Writes fields 17 and 18 whole: their digits beyond the dice become 0.
void SetClassHitPointDice(ClassTable& classes, int slot, const HitPointDice& dice);

// A class's minimum of ability 0-7 as stored: the maker keeps the fraction its author types,
// and a character's whole ability value is compared with it.
Number ClassAbilityMinimum(const ClassTable& classes, int slot, int ability);
void SetClassAbilityMinimum(ClassTable& classes, int slot, int ability, Number minimum);

// The maker writes a lineage choice (school 0 holy, 1 magic; 0-7) or a sex limit (0-2) as the
// whole of digits 1 and up of its field, digit 1 as 0; digit 0, an alignment bar, stays.
void SetLineageChoice(ClassTable& classes, int slot, int school, int choice);
void SetSexLimit(ClassTable& classes, int slot, int limit);

// Hands for weapons and shields: the race's holding power, or 2 when races are not used.
int Hands(const ScenarioTables& tables, int race);

// Life span in years: the race's, or 80 when races are not used.
int LifeSpan(const ScenarioTables& tables, int race);
// Age in years from the age field (days since the 15th birthday minus 32000); an age beyond
// 32 bits is the number error 6.
int AgeInYears(Number age_field);
// Whether a character of that age field and race retires (aging on and past the life span).
bool RetiresOfAge(const ScenarioTables& tables, Number age_field, int race);

// The party's night vision: the highest of its able (status 1 or 1001) members' races.
int PartyNightVision(const ScenarioTables& tables);

// Field 10 of a race as the blank race has it: life span 80, holding power 2, digit 3 clear.
void ResetLifeSpanAndHolding(RaceTable& races, int race);

// The blank scenario's class slot and race fields (names untouched); the race's is also the
// state of a race switched off.
void WriteBlankClassSlot(ScenarioTables& tables, int slot);
void WriteBlankRace(ScenarioTables& tables, int race);

}  // namespace tavro
