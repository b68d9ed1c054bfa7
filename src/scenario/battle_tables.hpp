// The battle's monster side and turn order: the monster groups and their counts, names and
// kills, the values of every monster with their packed seals and spell stocks, the monsters'
// agility and the initiative of every combatant. They mean something only while a battle runs.
#pragma once

#include <array>
#include <cstddef>

#include "scenario/packed_field.hpp"

namespace tavro {

inline constexpr int kMonsterGroups = 4;
inline constexpr int kGroupMonsters = 9;
inline constexpr int kMonsterInstanceFields = 13;
// MonsterGroupKinds of a slot that holds no group.
inline constexpr int kNoGroup = -1;

struct GroupKindTag {
  static constexpr const char* kCellName = "MonsterGroupKinds group";
};
struct GroupCountTag {
  static constexpr const char* kCellName = "GroupCounts group";
};
struct GroupUnidentifiedTag {
  static constexpr const char* kCellName = "GroupUnidentified group";
};
struct GroupKillsTag {
  static constexpr const char* kCellName = "GroupKills group";
};

// Element g: the monster number (MonsterTable row) of group g; below 0 no group.
struct MonsterGroupKinds : PackedRecord<GroupKindTag, kMonsterGroups> {};
// Element g: the group's monsters still in the fight, 0-9.
struct GroupCounts : PackedRecord<GroupCountTag, kMonsterGroups> {};
// Element g: the MonsterNames column the group is shown by: 0 its name, 1 the unidentified one.
struct GroupUnidentified : PackedRecord<GroupUnidentifiedTag, kMonsterGroups> {};
// Element g: the monster number that stood at g when the groups were formed x 100 + the
// monsters killed at g since.
struct GroupKills : PackedRecord<GroupKillsTag, kMonsterGroups> {};

namespace group_kills {
Field<GroupKillsTag> Kind(int group);
Field<GroupKillsTag> Count(int group);
}  // namespace group_kills

struct MonsterInstanceTag {
  static constexpr const char* kCellName = "MonsterInstances field";
};
using MonsterInstanceField = Field<MonsterInstanceTag>;

// The 13 values of monster i (0-8) of group g (0-3).
struct MonsterInstances {
  std::array<std::array<std::array<Number, kMonsterInstanceFields>, kGroupMonsters>, kMonsterGroups>
      cells{};

  int Get(int group, int monster, MonsterInstanceField f) const {
    return ReadPacked(Cell(group, monster, f.cell), f);
  }
  void Set(int group, int monster, MonsterInstanceField f, int value) {
    Number& cell = Cell(group, monster, f.cell);
    cell = WritePacked(cell, f, value);
  }
  Number& Cell(int group, int monster, int field);
  Number Cell(int group, int monster, int field) const;
};

namespace instance_field {
constexpr MonsterInstanceField F(int cell, int digit, int width) {
  return MakeField<MonsterInstanceTag>(cell, digit, width);
}
inline constexpr MonsterInstanceField kMaxHitPoints = F(0, 0, kWhole);
// Below 1: dead, fled, dispelled, or no monster in the slot.
inline constexpr MonsterInstanceField kHitPoints = F(1, 0, kWhole);
inline constexpr MonsterInstanceField kState = F(2, 0, kWhole);  // MonsterState
// MonsterSeals: the whole field (a called monster copies its caller's), and its digits.
inline constexpr MonsterInstanceField kSeals = F(3, 0, kWhole);
inline constexpr MonsterInstanceField kSpellState = F(3, 0, 1);
inline constexpr MonsterInstanceField kMeleeSealed = F(3, 1, 1);
inline constexpr MonsterInstanceField kBreathSealed = F(3, 2, 1);
inline constexpr MonsterInstanceField kGazeSealed = F(3, 3, 1);
// MonsterAction: target x 10 + action, and its two parts.
inline constexpr MonsterInstanceField kAction = F(8, 0, kWhole);
inline constexpr MonsterInstanceField kActionKind = F(8, 0, 1);
inline constexpr MonsterInstanceField kActionTarget = F(8, 1, kDigitsUp);
inline constexpr MonsterInstanceField kArmourClass = F(9, 0, kWhole);
inline constexpr MonsterInstanceField kChosenSpell = F(10, 0, kWhole);
inline constexpr MonsterInstanceField kSpellResistance = F(11, 0, kWhole);  // per cent
// 1 once the monster has tried to cast while its spells were sealed or lost.
inline constexpr MonsterInstanceField kSpellFailed = F(12, 0, kWhole);

// MonsterSpellStock of school 0 (spells 1-40) or 1 (41-80): the school's two fields as
// wholes (part 0 field 4 or 6, part 1 field 5 or 7); in points form part 0 holds the points
// and part 1 is 0.
MonsterInstanceField SpellStock(int school, int part);
// In charges form, the charges (0-9) of spell level 1-9: levels 1-4 in digits 0-3 of part 0,
// levels 5-9 in digits 0-4 of part 1.
MonsterInstanceField SpellCharges(int school, int level);
}  // namespace instance_field

// MonsterState, field 2.
namespace monster_state {
inline constexpr int kFree = 0;
inline constexpr int kHeld = 1;            // asleep or held: may wake at its turns
inline constexpr int kHeldForBattle = 2;  // paralysed or petrified until the battle ends
}  // namespace monster_state

// The units digit of MonsterSeals: the state of the monster's spells.
namespace monster_spells {
inline constexpr int kUsable = 0;
inline constexpr int kSealed = 1;
inline constexpr int kLost = 2;
}  // namespace monster_spells

// The MonsterAction of a monster that does nothing this round.
inline constexpr int kMonsterDoesNothing = 6;

struct AgilityTag {
  static constexpr const char* kRowName = "MonsterAgility group";
  static constexpr const char* kCellName = "MonsterAgility monster";
};
struct InitiativeTag {
  static constexpr const char* kRowName = "Initiative row";
  static constexpr const char* kCellName = "Initiative column";
};
// Row g, column i: the agility of monster i of group g.
struct MonsterAgility : PackedTable<AgilityTag, kMonsterGroups, kGroupMonsters> {};
// Row 0, column p: the party index p (position p + 1); row g + 1, column i: monster i of
// group g. The value at which each acts in the current turn.
struct Initiative : PackedTable<InitiativeTag, kMonsterGroups + 1, kGroupMonsters> {};
namespace initiative {
inline constexpr int kPartyRow = 0;
constexpr int MonsterRow(int group) { return group + 1; }
}  // namespace initiative

}  // namespace tavro
