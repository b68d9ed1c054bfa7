// Making a monster group and giving its monsters their values.
#include "battle/opening/monster_groups.hpp"

#include <array>

#include "battle/battle.hpp"
#include "battle/battle_pictures.hpp"
#include "battle/battle_screen.hpp"
#include "common/grid_text.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_frame.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/control_array.hpp"
#include "scenario/settings.hpp"

namespace tavro {

namespace {

// The size cap is the per-group monster bound itself, so the count MakeGroupSize stores and the
// instance loop of MakeGroupInstances share one limit.
constexpr int kMostInGroup = kGroupMonsters;
constexpr int kGroupNumberColour = 7;

// With charges, the two fields of a school for monster levels 1-9: min(9, L - j + 2) charges
// of each level j up to L, levels 1-4 in the first field and 5-9 in the second.
struct ChargeFields {
  // The units digit is level 1 and each digit to its left the next level; for L = 3 the entry 234
  // gives 4 charges of level 1, 3 of level 2 and 2 of level 3, since min(9, 3 - j + 2) is 4, 3, 2.
  int first;
  int second;  // -1: the second field keeps its value
};
// Row 0 only pads the table so that a level of 1-9 indexes its own row directly.
constexpr std::array<ChargeFields, 10> kChargesOfLevel = {{
    {0, -1},
    {2, -1},
    {23, -1},
    {234, -1},
    {2345, -1},
    {3456, 2},
    {4567, 23},
    {5678, 234},
    {6789, 2345},
    {7899, 23456},
}};

}  // namespace

// Example: reference ability 5 and best skill 6 make the test draw x 15 < 12, which holds for any
// draw below 0.8.
bool IdentifyRollSucceeds(Battle& battle, Number draw) {
  return draw * (battle.control(ca::kReferenceAbility) * 3) < Checked(2.0 * battle.values.best_identify_skill);
}

void MakeGroupSize(Battle& battle, int group) {
  GameState& state = battle.state();
  const MonsterTable& monsters = battle.tables().monsters;
  const int kind = GroupMonster(battle.game, group);
  // The identification draw comes before the size dice, and only a success touches the flag, so an
  // earlier success for the group is never undone here.
  if (IdentifyRollSucceeds(battle, battle.Draw())) state.group_unidentified.Cell(group) = 0;
  int count = monsters.Get(kind, monster::kGroupBonus);
  count += RollDice(battle.game, monsters.Get(kind, monster::kGroupDice), monsters.Get(kind, monster::kGroupFaces));
  // Example: bonus 1 plus two four-faced dice rolling 3 and 4 gives 8; any total above
  // kMostInGroup is cut to it.
  if (count > kMostInGroup) count = kMostInGroup;
  state.group_counts.Cell(group) = static_cast<Number>(count);
}

void MakeGroupInstances(Battle& battle, int group) {
  GameState& state = battle.state();
  const MonsterTable& monsters = battle.tables().monsters;
  const int kind = GroupMonster(battle.game, group);
  const int count = ToInteger(state.group_counts.Cell(group));
  battle.values.picture_group = group;
  ShowMonsterPicture(battle);

  auto& screen = battle.screen();
  const int row = group + 1;
  screen.SetTextColour(kGroupNumberColour);
  PrintAt(screen, 20, row, WholeNumberText(group + 1));
  screen.SetTextColour(kBattleTextColour);
  PrintAt(screen, 24, row, ShownMonsterName(battle.game, group));
  PrintAt(screen, 44, row, WholeNumberText(count));

  MonsterInstances& instances = state.monster_instances;
  // For each monster, agility is rolled before hit points, so the dice draws follow monster order
  // within the group.
  for (int i = 0; i < count; ++i) {
    const int agility = monsters.Get(kind, monster::kAgilityBonus) +
                        RollDice(battle.game, monsters.Get(kind, monster::kAgilityDice),
                                 monsters.Get(kind, monster::kAgilityFaces));
    state.monster_agility.Cell(group, i) = static_cast<Number>(agility);
    const int hit_points = monsters.Get(kind, monster::kHitPointBonus) +
                           RollDice(battle.game, monsters.Get(kind, monster::kHitPointDice),
                                    monsters.Get(kind, monster::kHitPointFaces));
    instances.Set(group, i, instance_field::kMaxHitPoints, hit_points);
    instances.Set(group, i, instance_field::kHitPoints, hit_points);
    instances.Set(group, i, instance_field::kArmourClass, monsters.Get(kind, monster::kArmourClass));
    instances.Set(group, i, instance_field::kSpellResistance, monsters.Get(kind, monster::kSpellAvoidance));
    const int levels[2] = {monsters.Get(kind, monster::kHolySpellLevel),
                           monsters.Get(kind, monster::kMagicSpellLevel)};
    // School 0 takes the holy level and school 1 the magic level; a level of 0 makes no call, so
    // that school's fields keep their values.
    for (int school = 0; school < 2; ++school) {
      if (levels[school] != 0) {
        MonsterSpellCharges(battle, group, i, school, levels[school]);
      }
    }
  }
}

void MonsterSpellCharges(Battle& battle, int group, int monster, int school, int level) {
  MonsterInstances& instances = battle.state().monster_instances;
  const MonsterInstanceField first = instance_field::SpellStock(school, 0);
  const MonsterInstanceField second = instance_field::SpellStock(school, 1);
  // In spell-point mode the first field holds 2 x L x L points and the second is zeroed, so level
  // 3 gives 18. The return comes before the table lookup, so the 1-9 level check does not apply
  // here.
  if (SpellPointsMode(battle.tables().settings)) {
    instances.Set(group, monster, second, 0);
    instances.Set(group, monster, first, level * level * 2);
    return;
  }
  const ChargeFields& charges = kChargesOfLevel[static_cast<std::size_t>(
      CheckedIndex(level, 1, 9, "monster spell level"))];
  instances.Set(group, monster, first, charges.first);
  // A second value of -1 leaves the second field as it was, so for levels 1-4 only the first field
  // is written.
  if (charges.second >= 0) instances.Set(group, monster, second, charges.second);
}

}  // namespace tavro
