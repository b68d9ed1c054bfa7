// Monster records: attack fields, the blank record, the attack patterns and the editor's
// whole-record operations.
#include "scenario/monsters.hpp"

#include "scenario/tables.hpp"

namespace tavro {

namespace monster {

namespace {
constexpr int kMostAttacks = 9;  // the count is one digit; attacks past 6 reach columns 19-27
}  // namespace

// Attack k takes the low pairs of columns 3k - 2, 3k - 1 and 3k, so attack 7 reaches columns 19,
// 20 and 21. An attack number outside 1-9 goes to CheckedIndex before any column is formed.
MonsterField AttackFaces(int attack) {
  return F(3 * CheckedIndex(attack, 1, kMostAttacks, "monster attack") - 2, 0, 2);
}
MonsterField AttackDice(int attack) {
  return F(3 * CheckedIndex(attack, 1, kMostAttacks, "monster attack") - 1, 0, 2);
}
MonsterField AttackBonus(int attack) {
  return F(3 * CheckedIndex(attack, 1, kMostAttacks, "monster attack"), 0, 2);
}

}  // namespace monster

namespace monster_kind {

bool MissesInvisibleParty(int kind) {
  // The rule names the kinds that miss the party; every other code, also one beyond the 15
  // kinds, is not among them.
  switch (kind) {
    case 0: case 3: case 4: case 7: case 8: case 11: case 12: case 13:
      return true;
    default:
      return false;
  }
}

}  // namespace monster_kind

// Compares the decoded armour class, so only a stored 0, which decodes to -70, counts as never
// hit.
bool MonsterNeverHit(const MonsterTable& monsters, int monster) {
  return monsters.Get(monster, monster::kArmourClass) == -70;
}

void SetAttackCount(MonsterTable& monsters, int monster, int count) {
  // Only counts 0-6 are accepted, so attacks 7-9 made by the generator are never cleared here.
  CheckedIndex(count, 0, monster::kEditorAttacks, "attack count");
  monsters.Set(monster, monster::kAttackCount, count);
  // Count 2, for example, zeroes attacks 3-6, the low pairs of columns 7-18.
  for (int k = count + 1; k <= monster::kEditorAttacks; ++k) {
    monsters.Set(monster, monster::AttackFaces(k), 0);
    monsters.Set(monster, monster::AttackDice(k), 0);
    monsters.Set(monster, monster::AttackBonus(k), 0);
  }
}

namespace {

// Digits 4 up of ItemTable column 26 hold the monster's frequency, while digits 0-3 are the item's
// carry effects.
constexpr ItemField kFrequency = MakeField<ItemTag>(26, 4, kDigitsUp);

int MonsterRow(int monster) {
  return CheckedIndex(monster, 0, kMonsterCount - 1, "monster row");
}

}  // namespace

int AppearanceFrequency(const ScenarioTables& tables, int monster) {
  // Uses the monster's row index as the ItemTable row, so item row 360 is never reached.
  return tables.items.Get(MonsterRow(monster), kFrequency);
}

void SetAppearanceFrequency(ScenarioTables& tables, int monster, int frequency) {
  tables.items.Set(MonsterRow(monster), kFrequency, frequency);
}

void FillAttackPatterns(ScenarioTables& tables) {
  // Columns follow ActionKind order: direct, spell, special. Each row's three weights sum to 6.
  static constexpr int kWeights[kAttackPatternCount][3] = {
      {2, 2, 2}, {3, 2, 1}, {3, 1, 2}, {2, 3, 1}, {1, 3, 2}, {2, 1, 3}, {1, 2, 3},
      {3, 3, 0}, {3, 0, 3}, {0, 3, 3}, {4, 2, 0}, {4, 0, 2}, {2, 4, 0}, {0, 4, 2},
      {2, 0, 4}, {0, 2, 4}, {4, 1, 1}, {1, 4, 1}, {1, 1, 4}, {5, 1, 0}, {5, 0, 1},
      {1, 5, 0}, {0, 5, 1}, {1, 0, 5}, {0, 1, 5}, {6, 0, 0}, {0, 6, 0}, {0, 0, 6},
  };
  for (std::size_t p = 0; p < kAttackPatternCount; ++p) {
    for (std::size_t w = 0; w < 3; ++w) {
      tables.attack_patterns.rows[p][w] = static_cast<Number>(kWeights[p][w]);
    }
  }
}

int AttackPatternWeight(const ScenarioTables& tables, int pattern, ActionKind kind) {
  const auto p = static_cast<std::size_t>(
      CheckedIndex(pattern, 0, kAttackPatternCount - 1, "attack pattern"));
  // The ActionKind value is the column index 0-2.
  return static_cast<int>(tables.attack_patterns.rows[p][static_cast<std::size_t>(kind)]);
}

namespace {

// The monster's own parts of the shared columns 21 and 25; the rest of each cell is an item's.
constexpr MonsterField kColumn21Monster = MakeField<MonsterTag>(21, 4, kDigitsUp);
// Digits 2-3 of column 21, between these two fields, belong to an item and are never touched.
constexpr MonsterField kColumn21Low = MakeField<MonsterTag>(21, 0, 2);
// Digits 0-1 of column 25 belong to an item.
constexpr MonsterField kColumn25Monster = MakeField<MonsterTag>(25, 2, kDigitsUp);
constexpr int kLastWholeMonsterColumn = 24;

// Moves the monster of row from onto row to: names, fields and frequency digit.
void MoveMonster(ScenarioTables& tables, int from, int to) {
  for (int col = 0; col <= kLastWholeMonsterColumn; ++col) {
    // Column 21 is skipped because a whole-cell copy would carry the item's digits 2-3 too.
    // Columns 25-30 are outside the loop.
    if (col == 21) continue;
    tables.monsters.Cell(to, col) = tables.monsters.Cell(from, col);
  }
  tables.monsters.Set(to, kColumn21Monster, tables.monsters.Get(from, kColumn21Monster));
  tables.monsters.Set(to, kColumn21Low, tables.monsters.Get(from, kColumn21Low));
  tables.monsters.Set(to, kColumn25Monster, tables.monsters.Get(from, kColumn25Monster));
  tables.monster_names.At(to, 0) = tables.monster_names.At(from, 0);
  tables.monster_names.At(to, 1) = tables.monster_names.At(from, 1);
  // The frequency lives in ItemTable, so it has to be moved apart from the MonsterTable cells.
  SetAppearanceFrequency(tables, to, AppearanceFrequency(tables, from));
}

}  // namespace

void WriteBlankMonster(ScenarioTables& tables, int monster) {
  // Called only for its range check; the returned row is not used.
  MonsterRow(monster);
  static constexpr int kBlank[kLastWholeMonsterColumn + 1] = {
      -29999, 101, 101, 8000, 100, 100, 100, 100, 100, 0, 0, 0, 1100,
      0,      0,   1500, 0,   0,   0,   0,   0,   0,   0, 0, 0};
  for (int col = 0; col <= kLastWholeMonsterColumn; ++col) {
    // Column 21 is written through its monster fields below, keeping the item's digits.
    if (col == 21) continue;
    tables.monsters.Cell(monster, col) = static_cast<Number>(kBlank[col]);
  }
  tables.monsters.Set(monster, kColumn21Monster, 0);
  tables.monsters.Set(monster, kColumn21Low, 0);
  tables.monsters.Set(monster, kColumn25Monster, 0);
  tables.monster_names.At(monster, 0).clear();
  tables.monster_names.At(monster, 1).clear();
  SetAppearanceFrequency(tables, monster, 0);
}

void WriteBlankMonsterTable(ScenarioTables& tables) {
  for (int monster = 0; monster < kMonsterCount; ++monster) {
    // Clearing the whole row first also zeroes the item cells and columns 25-30 that
    // WriteBlankMonster leaves in place, so a new table has them at 0.
    tables.monsters.Row(monster).fill(0);
    WriteBlankMonster(tables, monster);
  }
}

void CopyMonster(ScenarioTables& tables, int from, int to) {
  // Both rows are range-checked before anything moves.
  MoveMonster(tables, MonsterRow(from), MonsterRow(to));
}

void DeleteMonster(ScenarioTables& tables, int monster) {
  MonsterRow(monster);
  // Rows move in ascending order, so each source is read before it is overwritten. Deleting 357
  // moves 358 to 357 and 359 to 358, then blanks 359.
  for (int row = monster; row < kMonsterCount - 1; ++row) MoveMonster(tables, row + 1, row);
  WriteBlankMonster(tables, kMonsterCount - 1);
}

void InsertMonster(ScenarioTables& tables, int monster) {
  // Only 0-358 are allowed, because inserting at 359 would have no row to push down.
  CheckedIndex(monster, 0, kMonsterCount - 2, "monster row to insert at");
  // Rows move in descending order, so the old row 359 is lost. Inserting at 357 moves 358 to 359
  // and 357 to 358, then blanks 357.
  for (int row = kMonsterCount - 1; row > monster; --row) MoveMonster(tables, row - 1, row);
  WriteBlankMonster(tables, monster);
}

}  // namespace tavro
