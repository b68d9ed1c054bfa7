// Treasure, trap, encounter and access rules, and the settings kept in other tables' digits.
#include "scenario/treasure.hpp"

#include <algorithm>
#include <cmath>

#include "scenario/tables.hpp"

namespace tavro {

namespace treasure {

namespace {
// Each gold term owns two fields, so term t (checked to be 1-3) maps to fields 2t - 2 and 2t - 1;
// term 3, for example, uses fields 4 and 5.
int Term(int term) { return CheckedIndex(term, 1, 3, "gold term"); }
}  // namespace

TreasureField GoldDice(int term) { return MakeField<TreasureTag>(2 * Term(term) - 2, 0, 2); }
TreasureField GoldFaces(int term) { return MakeField<TreasureTag>(2 * Term(term) - 2, 2, kDigitsUp); }
TreasureField GoldConstant(int term) { return MakeField<TreasureTag>(2 * Term(term) - 1, 0, 2); }
TreasureField GoldChance(int term) { return MakeField<TreasureTag>(2 * Term(term) - 1, 2, kDigitsUp); }

// The fifteen kinds fill fields 9-11, five to a field, with digits counted down from 4. Kind 7,
// for example, is field 9 + 7 / 5 = 10, digit 4 - 2 = 2.
TreasureField TrapAllowed(int kind) {
  CheckedIndex(kind, 0, kTrapKindCount - 1, "chest trap kind");
  return MakeField<TreasureTag>(9 + kind / 5, 4 - kind % 5, 1);
}

}  // namespace treasure

namespace encounter {

// Category c's most-groups digit is digit c - 1 of field 0, and its monster range lies in fields
// 2c - 1 and 2c; category 2, for example, uses fields 3 and 4.
EncounterField MostGroups(int category) {
  return MakeField<EncounterTag>(0, CheckedIndex(category, 1, 3, "encounter category") - 1, 1);
}
EncounterField FirstMonster(int category) {
  return MakeField<EncounterTag>(2 * CheckedIndex(category, 1, 3, "encounter category") - 1, 0, kWhole);
}
EncounterField LastMonster(int category) {
  return MakeField<EncounterTag>(2 * CheckedIndex(category, 1, 3, "encounter category"), 0, kWhole);
}

}  // namespace encounter

namespace {

int FloorRow(int floor) { return CheckedIndex(floor, 1, kFloorCountMax, "floor") - 1; }

// A level 1-5 is stored as (level + 2) MOD 5; a = normal, b = fixed in code 5 a + b.
constexpr Encoding kAttackLevel = Rotated(1, 5, 3);

// Field 8, digit 1, of treasure rows 0-3 holds the four decimal digits of the DescentAging code,
// with row 0 holding the units.
constexpr TreasureField kDescentAgingDigit = MakeField<TreasureTag>(8, 1, 1);
constexpr ItemField kFailedDisarmDigit = MakeField<ItemTag>(26, 4, kDigitsUp);
constexpr MonsterField kLevelUpModifier = MakeField<MonsterTag>(30, 0, kWhole);
constexpr int kLevelUpModifierRowOffset = 119;

}  // namespace

bool TrapKindAdopted(const ScenarioTables& tables, int kind) {
  return tables.chest_traps.Get(kind, chest_trap::kAdopted) != 0;
}

// CheckedIndex rejects any kind outside 0-15 before either branch runs.
bool ChestTrapAllowed(const ScenarioTables& tables, int row, int kind) {
  if (CheckedIndex(kind, 0, kNoTrap, "chest trap kind") == kNoTrap) {
    return tables.treasure_ranks.Get(row, treasure::kNoTrapAllowed) != 0;
  }
  return TrapKindAdopted(tables, kind) && tables.treasure_ranks.Get(row, treasure::TrapAllowed(kind)) != 0;
}

// Kind 4 returns before the floor is looked up. If kind 2's digit is 0 and kind 1's is 3, the
// result is 3; if both are 0, the clamp gives 1.
int GroupLimit(const ScenarioTables& tables, int floor, int kind) {
  CheckedIndex(kind, 1, 4, "encounter kind");
  if (kind == 4) return 4;
  const int row = FloorRow(floor);
  int digit = tables.floor_encounters.Get(row, encounter::MostGroups(kind));
  if (digit == 0) digit = tables.floor_encounters.Get(row, encounter::MostGroups(1));
  return digit < 1 ? 1 : digit;
}

// The normal level is the quotient by 5 and the fixed level the remainder. Code 13, for example,
// splits into stored 2 and 3, which are levels 5 and 1 under (level + 2) MOD 5.
int NormalAttackLevel(const ScenarioTables& tables, int floor) {
  const int code = tables.floor_encounters.Get(FloorRow(floor), encounter::kAttackPatternCode);
  return kAttackLevel.Decode(code / 5);
}

int FixedAttackLevel(const ScenarioTables& tables, int floor) {
  const int code = tables.floor_encounters.Get(FloorRow(floor), encounter::kAttackPatternCode);
  return kAttackLevel.Decode(code % 5);
}

// Both levels are checked before anything is written. Normal 3 and fixed 1 store 0 * 5 + 3 = 3.
void SetAttackLevels(ScenarioTables& tables, int floor, int normal, int fixed) {
  CheckedIndex(normal, 1, 5, "attack level");
  CheckedIndex(fixed, 1, 5, "attack level");
  tables.floor_encounters.Set(FloorRow(floor), encounter::kAttackPatternCode,
                              kAttackLevel.Encode(normal) * 5 + kAttackLevel.Encode(fixed));
}

// Walks positions 1 to PartySize and stops at the first barred member; an empty party is never
// barred.
bool PartyBarredByAlignment(const ScenarioTables& tables, int rule) {
  for (int position = 1; position <= PartySize(tables.party); ++position) {
    const int record = MemberRecord(tables.party, position);
    if (AlignmentBarred(rule, tables.characters.Get(record, character_field::kAlignment))) return true;
  }
  return false;
}

// Only a blocked value of exactly 1 refuses outright; any other value goes on to the alignment
// check.
bool FloorAdmitsTeleport(const ScenarioTables& tables, int floor) {
  const int row = FloorRow(floor);
  if (tables.floor_access_rules.Get(row, floor_access::kTeleportBlocked) == 1) return false;
  return !PartyBarredByAlignment(tables, tables.floor_access_rules.Get(row, floor_access::kAlignmentRule));
}

// Reads row 3 first, so it supplies the thousands digit. A blank table reads as code 0, which
// gives 2 days.
int DescentAging(const ScenarioTables& tables) {
  int code = 0;
  for (int j = 3; j >= 0; --j) code = code * 10 + tables.treasure_ranks.Get(j, kDescentAgingDigit);
  if (code == 7300) return 0;
  if (code == 7400) return 1;
  return code + 2;
}

// Days 0 and 1 take the reserved codes 7300 and 7400, and every other day count d stores d - 2.
// Thirty days, for example, store 28 as the digits 8, 2, 0 and 0 in rows 0-3.
void SetDescentAging(ScenarioTables& tables, int days) {
  CheckedIndex(days, 0, 7300, "descent aging");
  int code = days == 0 ? 7300 : days == 1 ? 7400 : days - 2;
  for (int j = 0; j <= 3; ++j) {
    tables.treasure_ranks.Set(j, kDescentAgingDigit, code % 10);
    code /= 10;
  }
}

int MapDisplayMode(const ScenarioTables& tables) {
  return ToInteger(tables.initial_shop_stock.Cell(0));
}

void SetMapDisplayMode(ScenarioTables& tables, int mode) {
  tables.initial_shop_stock.Cell(0) = static_cast<Number>(mode);
}

// Mode 0 gives level 0 and mode 5 gives level 1; any other mode m gives m + 1, so mode 2 gives 3.
int MapDisplayLevelOf(int mode) {
  if (mode == 0) return 0;
  if (mode == 5) return 1;
  return mode + 1;
}

int FailedDisarmTrapDigit(const ScenarioTables& tables) {
  return tables.items.Get(kFailedDisarmRow, kFailedDisarmDigit);
}

void SetFailedDisarmTrapDigit(ScenarioTables& tables, int digit) {
  tables.items.Set(kFailedDisarmRow, kFailedDisarmDigit, digit);
}

// A digit below 1 gives 0; otherwise digit 4, for example, gives 2^3 = 8.
Number FailedDisarmTrapChance(const ScenarioTables& tables) {
  const int digit = FailedDisarmTrapDigit(tables);
  if (digit < 1) return 0;
  // A power of two is exact in single precision up to 2^127; a larger d overflows (error 6).
  return Checked(std::ldexp(1.0, digit - 1));
}

int LevelUpHitPointModifier(const ScenarioTables& tables, int value) {
  // Row v + 119 for every value a member's two ability digits hold, -99 to 99: a health
  // lowered to 0 by a revival, or any value the editor does not show, reads its row.
  return tables.monsters.Get(value + kLevelUpModifierRowOffset, kLevelUpModifier);
}

// The setter accepts only values 1 to kMonsterCount - 120, a narrower range than the reader takes.
void SetLevelUpHitPointModifier(ScenarioTables& tables, int value, int modifier) {
  CheckedIndex(value, 1, kMonsterCount - 120, "ability value of the hit-point modifier");
  tables.monsters.Set(value + kLevelUpModifierRowOffset, kLevelUpModifier, modifier);
}

// Ability a below 6 starts at band 3 (a MOD 3), so abilities 1 and 4 both use bands 3-5, in
// different columns. For ability 1, value 5 clears rows 124, 164 and 204. Values below 1 are
// skipped.
void ClearAbilityModifiers(ScenarioTables& tables, int ability, int lowest, int highest) {
  CheckedIndex(ability, 0, 7, "ability");
  constexpr int kValuesPerBand = 40;
  constexpr int kLastModifierRow = 359;
  constexpr MonsterField kFirstColumn = MakeField<MonsterTag>(30, 0, kWhole);
  constexpr MonsterField kSecondColumn = MakeField<MonsterTag>(29, 0, kWhole);
  constexpr ItemField kItemColumn = MakeField<ItemTag>(30, 0, kWhole);
  const int first_band = ability < 6 ? 3 * (ability % 3) : (ability == 6 ? 0 : 6);
  const int bands = ability == 6 ? 6 : 3;
  for (int band = first_band; band < first_band + bands; ++band) {
    for (int value = std::max(lowest, 1); value <= highest; ++value) {
      const int row = kValuesPerBand * band + value - 1;
      // Leaves the band's remaining values once a row would pass 359; in band 8, value 41 would
      // reach row 360.
      if (row > kLastModifierRow) break;
      if (ability < 3) {
        tables.monsters.Set(row, kFirstColumn, 0);
      } else if (ability < 6) {
        tables.monsters.Set(row, kSecondColumn, 0);
      } else {
        tables.items.Set(row, kItemColumn, 0);
      }
    }
  }
}

// Every row is zeroed before its fixed start values are set. Trap kinds start with field 0 at 0,
// so kAdopted is 0 and no kind is adopted, and their names are emptied.
void WriteBlankTreasureTables(ScenarioTables& tables) {
  for (int r = 0; r < kTreasureRankCount; ++r) {
    auto& row = tables.treasure_ranks.Row(r);
    row.fill(0);
    row[7] = 1;
    row[8] = 201;
  }
  for (int k = 0; k < kTrapKindCount; ++k) {
    tables.chest_traps.Cell(k, 0) = 0;
    tables.chest_traps.Cell(k, 1) = 1;
    tables.trap_names.At(k).clear();
  }
  for (int f = 0; f < kFloorCountMax; ++f) {
    tables.floor_encounters.Row(f).fill(0);
    tables.floor_encounters.Cell(f, 0) = 4;
    tables.floor_access_rules.Row(f).fill(0);
  }
}

}  // namespace tavro
