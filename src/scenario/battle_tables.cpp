// The battle tables' checked cells and their parameterised packed fields.
#include "scenario/battle_tables.hpp"

#include "scenario/data_error.hpp"

namespace tavro {

namespace {

// These helpers turn an index that CheckedIndex has checked against 0 through the table's last
// index into an array index, naming the table in the check.
std::size_t Group(int group) {
  return static_cast<std::size_t>(CheckedIndex(group, 0, kMonsterGroups - 1, "monster group"));
}
std::size_t Monster(int monster) {
  return static_cast<std::size_t>(CheckedIndex(monster, 0, kGroupMonsters - 1, "monster of a group"));
}
std::size_t InstanceField(int field) {
  return static_cast<std::size_t>(
      CheckedIndex(field, 0, kMonsterInstanceFields - 1, MonsterInstanceTag::kCellName));
}

// Cell 4 is the first spell stock cell (school 0, part 0). Part 0 holds spell levels 1-4 and part
// 1 holds levels 5 and up.
constexpr int kStockCell = 4;
constexpr int kLevelsInFirstPart = 4;

}  // namespace

namespace group_kills {
// Kind reads digits 2 and up of the group's cell and Count reads digits 0-1, so a cell of 1203
// gives kind 12 and count 3.
Field<GroupKillsTag> Kind(int group) {
  return MakeField<GroupKillsTag>(static_cast<int>(Group(group)), 2, kDigitsUp);
}
Field<GroupKillsTag> Count(int group) {
  return MakeField<GroupKillsTag>(static_cast<int>(Group(group)), 0, 2);
}
}  // namespace group_kills

Number& MonsterInstances::Cell(int group, int monster, int field) {
  return cells[Group(group)][Monster(monster)][InstanceField(field)];
}
Number MonsterInstances::Cell(int group, int monster, int field) const {
  return cells[Group(group)][Monster(monster)][InstanceField(field)];
}

namespace instance_field {

// Cell 4 + 2 × school + part: school 1 gives cell 6 for part 0 and cell 7 for part 1.
MonsterInstanceField SpellStock(int school, int part) {
  CheckedIndex(school, 0, 1, "spell school");
  CheckedIndex(part, 0, 1, "spell stock part");
  return F(kStockCell + 2 * school + part, 0, kWhole);
}

// Level 6 falls in part 1 at digit 6 − 4 − 1 = 1. Level 4 stays in part 0 at digit 3. The school
// is checked inside SpellStock.
MonsterInstanceField SpellCharges(int school, int level) {
  CheckedIndex(level, 1, 9, "spell level");
  const int part = level > kLevelsInFirstPart ? 1 : 0;
  const int digit = part == 0 ? level - 1 : level - kLevelsInFirstPart - 1;
  return F(SpellStock(school, part).cell, digit, 1);
}

}  // namespace instance_field

}  // namespace tavro
