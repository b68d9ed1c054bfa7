// SpellTable and SpellNames: the spell records of both schools with their code sets, and the
// closed list of miracle effects that spells and items invoke.
#pragma once

#include "scenario/name_table.hpp"
#include "scenario/packed_field.hpp"

namespace tavro {

struct ScenarioTables;

inline constexpr int kSpellCount = 101;  // rows 0-100; 0 is no spell
inline constexpr int kLastSchoolSpell = 80;

struct SpellTag {
  static constexpr const char* kRowName = "spell";
  static constexpr const char* kCellName = "SpellTable field";
};
using SpellField = Field<SpellTag>;

// Rows 1-40 the first (holy) school, 41-80 the second (magic), 81-100 extension rows.
struct SpellTable : PackedTable<SpellTag, kSpellCount, 6> {};
struct SpellNames : NameTable<SpellTag, kSpellCount> {};

namespace spell {
inline constexpr SpellField kInUse = MakeField<SpellTag>(0, 0, 1);
inline constexpr SpellField kLearnRate = MakeField<SpellTag>(0, 1, 3);
inline constexpr SpellField kMemory = MakeField<SpellTag>(0, 4, kDigitsUp);
inline constexpr SpellField kLevel = MakeField<SpellTag>(1, 0, 1);
inline constexpr SpellField kRestriction = MakeField<SpellTag>(1, 1, 1);
inline constexpr SpellField kLineage = MakeField<SpellTag>(1, 2, 1);
inline constexpr SpellField kCost = MakeField<SpellTag>(1, 3, kDigitsUp);
inline constexpr SpellField kEffect = MakeField<SpellTag>(2, 0, kWhole);
inline constexpr SpellField kParameter1 = MakeField<SpellTag>(3, 0, kWhole);
inline constexpr SpellField kParameter2 = MakeField<SpellTag>(4, 0, kWhole);
inline constexpr SpellField kParameter3 = MakeField<SpellTag>(5, 0, kWhole);
}  // namespace spell

// The school of a spell 1-100: 0 first (1-40, and 81-90 when counting), 1 second.
int SpellSchool(int spell);

// SpellMemory bits.
inline constexpr int kMemoryCostsLevel = 1;
inline constexpr int kMemoryForgotten = 2;

// SpellRestriction 0-6: who may use the spell.
bool CharactersMayUse(int restriction);
bool FixedMonstersMayUse(int restriction);
bool OrdinaryMonstersMayUse(int restriction);
// Whether characters' spell lists hold a spell of the restriction: every code but 2, 3 and 6,
// the codes of spells that only monsters cast (a digit above 6 is listed too).
bool ListedForCharacters(int restriction);

// SpellScope 1-3.
enum class SpellScope { kSelfOrOneMonster = 1, kOneOrGroup = 2, kAll = 3 };

// SpellEffect of the first school.
enum class HolyEffect {
  kHeal = 1, kCure = 2, kLowerPartyArmour = 3, kRaiseAbility = 4, kRaiseHitChance = 5,
  kDamage = 6, kDrainHitPoints = 7, kParalyse = 8, kKill = 9, kSealSpells = 10,
  kStealSpells = 11, kLowerSpellResistance = 12, kIdentifyMonsters = 13, kTeleportToTown = 14,
  kMiracle = 15, kLight = 16, kIdentifyTrap = 17, kRestoreLevels = 18,
};
// SpellEffect of the second school.
enum class MagicEffect {
  kFire = 1, kCold = 2, kBlast = 3, kAbilityRadiation = 4, kBanish = 5, kKill = 6,
  kChangeCondition = 7, kSealSpecials = 8, kRaiseEnemyArmour = 9, kLowerPartyArmour = 10,
  kRaiseAbility = 11, kStrengthenWeapons = 12, kSpellShield = 13, kTeleport = 14,
  kMiracle = 15, kSpecialMove = 16, kLocate = 17, kDisarmTrap = 18,
};
// The SpellEffect number of an effect.
constexpr int EffectNumber(HolyEffect effect) { return static_cast<int>(effect); }
constexpr int EffectNumber(MagicEffect effect) { return static_cast<int>(effect); }

// Whether an effect takes a target scope in field 3, and whether that scope is hostile.
bool EffectTakesScope(int school, int effect);
bool EffectHostile(int school, int effect);
// The spell-resistance bonus of the second school's effect 13 (field 4 stored so that 0 is 20).
int SpellShieldBonus(int stored_parameter);

// CureKind 1-9 of the first school's effect 2.
enum class CureKind {
  kPoison = 1, kParalysis = 2, kPetrification = 3, kSleep = 4, kParalysisOrSleep = 5,
  kAnyCondition = 6, kAnyConditionAndHitPoints = 7, kDeath = 8, kSoulOrDeath = 9,
};

// Miracle modes of effect 15 (field 3).
enum class MiracleMode { kFixed = 1, kRandom = 2, kChoice = 3 };

// MiracleEffect 1-38.
inline constexpr int kMiracleCount = 38;
namespace miracle {
inline constexpr int kDestroyMonsters = 1;
inline constexpr int kLowerArmour = 2;
inline constexpr int kCureAll = 3;
inline constexpr int kHealAll = 4;
inline constexpr int kRestoreSpells = 5;
inline constexpr int kSealMonsterSpells = 6;
inline constexpr int kRevive = 7;
inline constexpr int kYounger = 8;
inline constexpr int kReturnToTown = 9;
inline constexpr int kMoreHitPoints = 10;
inline constexpr int kFirstAbility = 11;     // 11-18: ability code - 11 rises
inline constexpr int kFirstClass = 19;       // 19-33: class code - 19
inline constexpr int kOneSkillClass = 34;    // 34-36: a random class of 1, 2, 3 skills
inline constexpr int kThreeSkillClass = 36;
inline constexpr int kUserDies = 37;
inline constexpr int kUserLost = 38;
}  // namespace miracle
// The key of the maker's miracle list: 1-9, A, B-I, J-X, Y, Z, ^, @, \.
char MiracleKey(int code);
// Codes that act on a battle (never from an item, never from the character menu).
bool MiracleActsOnBattle(int code);
// Codes that do nothing while the party is in town.
bool MiracleIdleInTown(int code);
// Whether a code is usable under the scenario's settings (the ability in use, a class slot of
// the code in use, no lineages for a class code); what the random and choice modes draw.
bool MiracleUsable(const ScenarioTables& tables, int code);
// Whether an item may hold the code.
bool MiracleAllowedForItem(int code);

// Spells in use (in use and learn rate above 0) of school 0 (rows 1-40 and 81-90) or school 1
// (rows 41-80 and 91-100).
int CountSpellsInUse(const SpellTable& spells, int school);

// Older files kept no cost in field 1: a field below 1000 gets cost = level.
void UpgradeSpellCost(SpellTable& spells, int first, int last);

// The new-scenario default record (not in use, learn rate 100, level 1, cost 1), and the record
// the spell editor leaves when it clears a spell.
void WriteBlankSpell(SpellTable& spells, int spell);
void WriteClearedSpell(SpellTable& spells, int spell);

}  // namespace tavro
