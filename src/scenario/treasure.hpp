// TreasureRanks, ChestTraps, TrapNames, FloorEncounters, FloorAccessRules, InitialShopStock and
// ScenarioCheckWords, with the settings kept in spare digits of other tables: DescentAging,
// MapDisplayMode, FailedDisarmTrapChance and AbilityValueModifiers.
#pragma once

#include <array>

#include "scenario/name_table.hpp"
#include "scenario/packed_field.hpp"

namespace tavro {

struct ScenarioTables;

inline constexpr int kTreasureRankCount = 30;
inline constexpr int kTrapKindCount = 15;
inline constexpr int kNoTrap = 15;

struct TreasureTag {
  static constexpr const char* kRowName = "treasure rank row";
  static constexpr const char* kCellName = "TreasureRanks field";
};
struct TrapTag {
  static constexpr const char* kRowName = "chest trap kind";
  static constexpr const char* kCellName = "ChestTraps field";
};
struct EncounterTag {
  static constexpr const char* kRowName = "floor row";
  static constexpr const char* kCellName = "FloorEncounters field";
};
struct AccessTag {
  static constexpr const char* kRowName = "floor row";
  static constexpr const char* kCellName = "FloorAccessRules field";
};
using TreasureField = Field<TreasureTag>;
using TrapField = Field<TrapTag>;
using EncounterField = Field<EncounterTag>;
using AccessField = Field<AccessTag>;

// Row r is treasure rank r + 1; rows 0-14 give gold only, rows 15-29 also a chest.
struct TreasureRanks : PackedTable<TreasureTag, kTreasureRankCount, 12> {};
struct ChestTraps : PackedTable<TrapTag, kTrapKindCount, 2> {};
struct TrapNames : NameTable<TrapTag, kTrapKindCount> {};
// Row f - 1 for floor f.
struct FloorEncounters : PackedTable<EncounterTag, 30, 7> {};
struct FloorAccessRules : PackedTable<AccessTag, 30, 2> {};

struct ShopStockTag {
  static constexpr const char* kCellName = "InitialShopStock element";
};
// Element i the starting stock of item i; element 0 holds MapDisplayMode.
struct InitialShopStock : PackedRecord<ShopStockTag, 361> {};
// ScenarioIdentity and the two PinWords, as the scenario file keys them.
using ScenarioCheckWords = std::array<Number, 3>;

namespace treasure {
// Gold term t (1-3): dice, faces, constant, chance.
TreasureField GoldDice(int term);
TreasureField GoldFaces(int term);
TreasureField GoldConstant(int term);
TreasureField GoldChance(int term);
inline constexpr TreasureField kMultiplierBase = MakeField<TreasureTag>(6, 0, 1);
inline constexpr TreasureField kMultiplierDice = MakeField<TreasureTag>(6, 1, 2);
inline constexpr TreasureField kMultiplierFaces = MakeField<TreasureTag>(6, 3, kDigitsUp);
inline constexpr TreasureField kChestItemRange = MakeField<TreasureTag>(7, 0, 2);
inline constexpr TreasureField kFirstItemChance = MakeField<TreasureTag>(7, 2, kDigitsUp);
inline constexpr TreasureField kNoTrapAllowed = MakeField<TreasureTag>(8, 0, 1);
inline constexpr TreasureField kFirstChestItem = MakeField<TreasureTag>(8, 2, kDigitsUp);
// Trap kind k (0-14) allowed: digit 4 - (k MOD 5) of field 9 + k / 5.
TreasureField TrapAllowed(int kind);
}  // namespace treasure

namespace chest_trap {
inline constexpr TrapField kAdopted = MakeField<TrapTag>(0, 0, 1);
inline constexpr TrapField kSecondItemChance = MakeField<TrapTag>(0, 1, kDigitsUp);
inline constexpr TrapField kLevel = MakeField<TrapTag>(1, 0, 1);
inline constexpr TrapField kThirdItemChance = MakeField<TrapTag>(1, 1, kDigitsUp);
}  // namespace chest_trap

namespace encounter {
// Most groups of category 1-3 (digit c - 1 of field 0); read through GroupLimit().
EncounterField MostGroups(int category);
// Raw attack-pattern code 5 a + b; read through the level functions.
inline constexpr EncounterField kAttackPatternCode = MakeField<EncounterTag>(0, 3, kDigitsUp);
// First and last monster row of category 1-3.
EncounterField FirstMonster(int category);
EncounterField LastMonster(int category);
}  // namespace encounter

namespace floor_access {
inline constexpr AccessField kTeleportBlocked = MakeField<AccessTag>(0, 0, kWhole);
inline constexpr AccessField kAlignmentRule = MakeField<AccessTag>(1, 0, kWhole);
}  // namespace floor_access

// Whether the scenario adopts trap kind k (0-14) for its chests: any digit but 0. (The camp's
// trap list shows only the kinds whose digit is 1.)
bool TrapKindAdopted(const ScenarioTables& tables, int kind);
// Whether a chest of treasure row may hold trap kind k: kind 15 (no trap) when the row allows
// no trap, kinds 0-14 when adopted and allowed by the row (each digit any value but 0).
bool ChestTrapAllowed(const ScenarioTables& tables, int row, int kind);

// The encounter rules of floor f.
// Most groups for an encounter kind 1-4 (kind 4: four groups; a digit below 1: one group;
// kinds 2 and 3 use kind 1's digit when theirs is 0).
int GroupLimit(const ScenarioTables& tables, int floor, int kind);
// Attack-pattern levels 1-5 of the floor's random monsters and of its fixed monsters, stored
// as (level + 2) MOD 5 so that a stored 0 is level 3.
int NormalAttackLevel(const ScenarioTables& tables, int floor);
int FixedAttackLevel(const ScenarioTables& tables, int floor);
void SetAttackLevels(ScenarioTables& tables, int floor, int normal, int fixed);

// Whether the party may be teleported onto floor f: arrivals allowed and no member barred.
bool FloorAdmitsTeleport(const ScenarioTables& tables, int floor);
// Whether any party member's alignment is barred by an alignment rule 0-6.
bool PartyBarredByAlignment(const ScenarioTables& tables, int rule);

// DescentAging: days every member ages on a descent, kept in digit 1 of field 8 of treasure
// rows 0-3 (7300 means 0 days, 7400 one, any other S means S + 2 days).
int DescentAging(const ScenarioTables& tables);
void SetDescentAging(ScenarioTables& tables, int days);

// MapDisplayMode (InitialShopStock element 0) and the level it gives.
int MapDisplayMode(const ScenarioTables& tables);
void SetMapDisplayMode(ScenarioTables& tables, int mode);
int MapDisplayLevelOf(int mode);

// FailedDisarmTrapChance: digit d (0-6) of ItemTable row 120 column 26, shared with monster row
// 120's appearance frequency; the chance is 0 % for a cell below 10000 (d = 0, or a negative d
// of a negative cell), else 2^(d - 1) % in single precision, whatever d a file holds.
inline constexpr int kFailedDisarmRow = 120;
int FailedDisarmTrapDigit(const ScenarioTables& tables);
void SetFailedDisarmTrapDigit(ScenarioTables& tables, int digit);
Number FailedDisarmTrapChance(const ScenarioTables& tables);

// AbilityValueModifiers: the hit-point modifier (-20..20) at level-up for a value v of the
// second ability, in MonsterTable row v + 119, column 30. Every value with such a row reads
// it (0 and below too); the editor writes values 1-240.
int LevelUpHitPointModifier(const ScenarioTables& tables, int value);
void SetLevelUpHitPointModifier(ScenarioTables& tables, int value, int modifier);

// The other AbilityValueModifiers: for each ability 0-7 three bands of one cell per value
// (ability 6 has six): MonsterTable column 30 bands 0-8 for abilities 0-2, column 29 for 3-5,
// ItemTable column 30 bands 0-5 for ability 6 and 6-8 for ability 7. The cell of value v in
// band j of its column is row 40 j + v - 1, so a value above 40 lies in the next band's first
// rows; no band has a cell past row 359. Sets the cells of values lowest to highest in every
// band of the ability to 0.
void ClearAbilityModifiers(ScenarioTables& tables, int ability, int lowest, int highest);

// The blank scenario's treasure, trap, encounter and access rows.
void WriteBlankTreasureTables(ScenarioTables& tables);

}  // namespace tavro
