// The first monster of a battle: the square's own, or drawn from the floor's range for the
// encounter's category; its group's size, halved for a weak party.
#include <algorithm>
#include <optional>

#include "battle/battle_steps.hpp"
#include "battle/opening/monster_groups.hpp"
#include "scenario/control_array.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/monsters.hpp"
#include "scenario/settings.hpp"
#include "scenario/treasure.hpp"

namespace tavro {

namespace {

constexpr int kOwnMonsterKind = 4;
constexpr int kHighestCategory = 3;
constexpr int kMostBeforeHalving = 2;
// Numbers drawn outside the monster table in a row before the range is taken as its part inside
// the table. A range of the data model never comes near it; one that is one number in a
// million inside would pass it once in e^100 times.
constexpr int kMostNumbersOutside = 100000;

bool MonsterNumber(int monster) { return monster >= 0 && monster < kMonsterCount; }

bool LevelOneRuleOn(const Battle& battle) {
  return battle.game.state.tables.settings.Get(setting::kLevelOneRuleOff) == 0;
}

// Draws from the category's range until a monster is accepted: a number outside the monster
// table is drawn again at once, a monster whose frequency cell is below 10000 is kept at once,
// and one whose appearance frequency is d is kept with chance d / 10. A negative cell, whose
// digit is negative, is below 10000 and so kept: no digit makes a monster that is never kept.
// A range that holds no monster number at all gives none, since the draw would never end.
// The range and the number drawn are computed in single precision, as the game does: a
// file's range may span more than 32 bits, and then its numbers inside the table may lie
// between those single precision can draw. Drawing again until a number falls inside draws
// each of them with the same chance, so a range that has drawn only numbers outside for long
// is drawn from its part inside the table.
std::optional<int> DrawFirstMonster(Battle& battle, int category) {
  const ScenarioTables& tables = battle.tables();
  const int row = battle.values.battle_floor - 1;
  const int lowest = tables.floor_encounters.Get(row, encounter::FirstMonster(category));
  const int highest = tables.floor_encounters.Get(row, encounter::LastMonster(category));
  if (highest < lowest || highest < 0 || lowest >= kMonsterCount) return std::nullopt;
  const Number span = Checked(static_cast<double>(Checked(static_cast<double>(highest) - lowest)) + 1);
  const int first_inside = std::max(lowest, 0);
  const int last_inside = std::min(highest, kMonsterCount - 1);
  int outside = 0;
  for (;;) {
    int monster = 0;
    if (outside < kMostNumbersOutside) {
      const Number drawn = Checked(static_cast<double>(lowest) + Int(battle.Draw() * span));
      if (!(drawn >= 0 && drawn < static_cast<Number>(kMonsterCount))) {
        ++outside;
        continue;
      }
      monster = ToInteger(drawn);
    } else {
      monster = PickOneOf(battle.Draw(), last_inside - first_inside + 1, first_inside);
    }
    const int frequency = AppearanceFrequency(tables, monster);
    if (frequency < 1) return monster;
    if (!(static_cast<Number>(frequency) < battle.Draw() * 10)) return monster;
  }
}

// A battle whose monster lies outside the monster table does not take place: FIGHT leaves
// with the party back at its command input.
BattleStep NoBattle(Battle& battle) {
  battle.control(ca::kBattleOutcome) = 0;
  return BattleStep::kLeaveBattle;
}

}  // namespace

BattleStep ChooseFirstMonster(Battle& battle) {
  FightValues& v = battle.values;
  battle.control(ca::kBattleCarry) = static_cast<Number>(v.battle_kind);
  std::optional<int> first;
  if (v.battle_kind > kHighestCategory) {
    v.battle_kind = kHighestCategory;
    if (battle.control(ca::kAlarmFlag) == 0) {
      const int slot = ToInteger(battle.control(ca::kBattleFeatureSlot));
      first = FeatureParameter(battle.tables().map_cells, v.battle_x, v.battle_y, slot, 1);
      if (!MonsterNumber(*first)) return NoBattle(battle);
    }
  }
  if (!first) {
    if (LevelOneRuleOn(battle)) {
      if (v.best_level < v.battle_floor + 4 && v.battle_kind > 1) v.battle_kind = 2;
      if (v.best_level < v.battle_floor + 2) v.battle_kind = 1;
    }
    first = DrawFirstMonster(battle, v.battle_kind);
    if (!first) return NoBattle(battle);
  }
  battle.state().monster_group_kinds.Cell(0) = static_cast<Number>(*first);
  MakeGroupSize(battle, 0);

  Number& count = battle.state().group_counts.Cell(0);
  if (v.best_level < v.battle_floor + 1 && count > kMostBeforeHalving &&
      battle.control(ca::kBattleCarry) < kOwnMonsterKind && LevelOneRuleOn(battle)) {
    count = Int((count + 1) / 2);
  }
  return BattleStep::kDrawBattleFrame;
}

}  // namespace tavro
