// MonsterTable, MonsterNames and AttackPatterns: the 360 monster records, their fields and code
// sets, the blank record, and the editor's copy, delete and insert of records.
#pragma once

#include <array>

#include "scenario/name_table.hpp"
#include "scenario/packed_field.hpp"

namespace tavro {

struct ScenarioTables;

inline constexpr int kMonsterCount = 360;
inline constexpr int kMonsterKindCount = 15;
inline constexpr int kAttackPatternCount = 28;

struct MonsterTag {
  static constexpr const char* kRowName = "monster row";
  static constexpr const char* kCellName = "MonsterTable column";
};
using MonsterField = Field<MonsterTag>;

// Row m is monster number m + 1. Columns 21 (digits 2-3) and 25 (digits 0-1) hold cells of
// item m + 1, and columns 29-30 AbilityValueModifiers; monster operations leave them be.
struct MonsterTable : PackedTable<MonsterTag, kMonsterCount, 31> {};
// Column 0 the name, column 1 the unidentified name.
struct MonsterNames : NameTable<MonsterTag, kMonsterCount, 2> {};

namespace monster {
constexpr MonsterField F(int col, int digit, int width, Encoding e = kPlain) {
  return MakeField<MonsterTag>(col, digit, width, e);
}
// Experience for killing one, stored minus 30000.
inline constexpr MonsterField kExperience = F(0, 0, kWhole, Offset(30000));
inline constexpr MonsterField kKind = F(1, 3, kDigitsUp);
inline constexpr MonsterField kAttackCount = F(1, 2, 1);
inline constexpr MonsterField kLevel = F(2, 2, kDigitsUp);
inline constexpr MonsterField kLarge = F(3, 4, kDigitsUp);
// Armour class + 70; a stored 0 means members' melee always misses (MonsterNeverHit).
inline constexpr MonsterField kArmourClass = F(3, 2, 2, Offset(-70));
inline constexpr MonsterField kGaze = F(4, 4, kDigitsUp);
inline constexpr MonsterField kHitPointBonus = F(4, 2, 2);
inline constexpr MonsterField kPoisonAttack = F(5, 4, kDigitsUp);
inline constexpr MonsterField kHitPointFaces = F(5, 2, 2);
inline constexpr MonsterField kHitPointDice = F(6, 2, kDigitsUp);
inline constexpr MonsterField kPetrifyAttack = F(7, 4, kDigitsUp);
inline constexpr MonsterField kHolySpellLevel = F(7, 3, 1);
inline constexpr MonsterField kGroupFaces = F(7, 2, 1);
inline constexpr MonsterField kCriticalAttack = F(8, 4, kDigitsUp);
inline constexpr MonsterField kMagicSpellLevel = F(8, 3, 1);
inline constexpr MonsterField kGroupDice = F(8, 2, 1);
inline constexpr MonsterField kFireResistant = F(9, 4, kDigitsUp);
inline constexpr MonsterField kBreath = F(9, 3, 1);
inline constexpr MonsterField kGroupBonus = F(9, 2, 1);
inline constexpr MonsterField kColdResistant = F(10, 4, kDigitsUp);
inline constexpr MonsterField kParalyzeAttack = F(10, 3, 1);
inline constexpr MonsterField kDrainLevels = F(10, 2, 1);
inline constexpr MonsterField kSleepResistant = F(11, 4, kDigitsUp);
inline constexpr MonsterField kRegeneration = F(11, 2, 2);
inline constexpr MonsterField kFlees = F(12, 4, kDigitsUp);
inline constexpr MonsterField kAgilityFaces = F(12, 3, 1);
inline constexpr MonsterField kAgilityDice = F(12, 2, 1);
inline constexpr MonsterField kCallsHelp = F(13, 4, kDigitsUp);
inline constexpr MonsterField kAgilityBonus = F(13, 2, 2);
inline constexpr MonsterField kNoNegotiation = F(14, 4, kDigitsUp);
// Treasure ranks 1-30, stored as rank - 1.
inline constexpr MonsterField kWanderingTreasureRank = F(14, 2, 2, Offset(1));
inline constexpr MonsterField kNoEscape = F(15, 4, kDigitsUp);
inline constexpr MonsterField kGuardTreasureRank = F(15, 2, 2, Offset(1));
inline constexpr MonsterField kSpellAvoidance = F(16, 2, kDigitsUp);
inline constexpr MonsterField kCompanion = F(17, 2, kDigitsUp);  // a monster row
inline constexpr MonsterField kCompanionChance = F(18, 2, kDigitsUp);
inline constexpr MonsterField kPicture = F(19, 2, kDigitsUp);
inline constexpr MonsterField kUnidentifiedPicture = F(19, 0, 2);
inline constexpr MonsterField kBlastResistant = F(20, 4, kDigitsUp);
// Awakening level 0-9, stored so that 0 is level 4.
inline constexpr MonsterField kAwakening = F(20, 3, 1, Rotated(0, 10, 4));
// Intelligence level 1-9, stored so that 0 is level 5.
inline constexpr MonsterField kIntelligence = F(20, 2, 1, Rotated(1, 9, 5));
inline constexpr MonsterField kAttackPattern = F(20, 0, 2);
inline constexpr MonsterField kParalysisResistant = F(21, 4, kDigitsUp);
// Reductions 1-100 %, stored so that 0 is 50 %; increases 0-50 %, stored so that 0 is 20 %.
inline constexpr MonsterField kBlastReduction = F(21, 0, 2, Rotated(1, 100, 50));
inline constexpr MonsterField kPetrifyResistant = F(22, 4, kDigitsUp);
inline constexpr MonsterField kColdIncrease = F(22, 2, 2, Rotated(0, 100, 20));
inline constexpr MonsterField kFireReduction = F(22, 0, 2, Rotated(1, 100, 50));
inline constexpr MonsterField kCriticalResistant = F(23, 4, kDigitsUp);
inline constexpr MonsterField kFireIncrease = F(23, 2, 2, Rotated(0, 100, 20));
inline constexpr MonsterField kColdReduction = F(23, 0, 2, Rotated(1, 100, 50));
inline constexpr MonsterField kCorrosion = F(24, 4, kDigitsUp);
inline constexpr MonsterField kCorrodeOnHit = F(24, 2, 2, ZeroMeans(100));
inline constexpr MonsterField kCorrodeOnMiss = F(24, 0, 2, ZeroMeans(100));
inline constexpr MonsterField kWeaponCorrosion = F(25, 2, kDigitsUp);
// Melee attack k: faces, dice and bonus in the low pairs of columns 3k - 2, 3k - 1 and 3k.
// Attacks 1-6 are the editor's; counts of 7-9 (made by the generator) reach columns 19-27.
MonsterField AttackFaces(int attack);
MonsterField AttackDice(int attack);
MonsterField AttackBonus(int attack);
inline constexpr int kEditorAttacks = 6;
}  // namespace monster

// MonsterKind, BreathKind, GazeKind and CorrosionMode codes.
namespace monster_kind {
inline constexpr int kFighter = 0;
inline constexpr int kThief = 3;
inline constexpr int kDragon = 6;
inline constexpr int kUndead = 9;
// Whether monsters of the kind fail to notice an invisible party.
bool MissesInvisibleParty(int kind);
}  // namespace monster_kind
enum class BreathKind { kNone = 0, kFire = 1, kCold = 2, kPoison = 3, kStone = 4, kDrain = 5 };
enum class GazeKind { kNone = 0, kSleep = 1, kPetrify = 2, kParalyse = 3 };
enum class CorrosionMode { kNone = 0, kOnHit = 1, kOnHitOrMiss = 2 };

// Whether members' melee always misses the monster (armour class stored 0).
bool MonsterNeverHit(const MonsterTable& monsters, int monster);
// Lowers AttackCount to count and clears the dice of the attacks above it.
void SetAttackCount(MonsterTable& monsters, int monster, int count);

// MonsterAppearanceFrequency (0-9; 0 always keeps a drawn monster), kept in digits 4 up of
// ItemTable column 26 of the monster's row.
int AppearanceFrequency(const ScenarioTables& tables, int monster);
void SetAppearanceFrequency(ScenarioTables& tables, int monster, int frequency);

// AttackPatterns: weight 0-6 of direct attack, spell and special attack per pattern row.
enum class ActionKind { kDirect = 0, kSpell = 1, kSpecial = 2 };
struct AttackPatterns {
  std::array<std::array<Number, 3>, kAttackPatternCount> rows{};
};
// Fills the built-in weights; called once at start-up.
void FillAttackPatterns(ScenarioTables& tables);
// The weight of an action kind in a pattern row; a pattern outside 0-27 is a data error.
int AttackPatternWeight(const ScenarioTables& tables, int pattern, ActionKind kind);

// BlankMonsterRecord: one monster worth 1 experience, of level 1, with 2 hit points.
void WriteBlankMonster(ScenarioTables& tables, int monster);
// The monster table of a new scenario: every row 0-359 blank, the cells that other tables
// keep in the rows cleared too, every name empty.
void WriteBlankMonsterTable(ScenarioTables& tables);
// The monster editor's whole-record operations: names, monster fields and the frequency digit
// move; item cells, columns 26-30 and the item digits of ItemTable column 26 stay in their rows.
void CopyMonster(ScenarioTables& tables, int from, int to);
void DeleteMonster(ScenarioTables& tables, int monster);
void InsertMonster(ScenarioTables& tables, int monster);

}  // namespace tavro
