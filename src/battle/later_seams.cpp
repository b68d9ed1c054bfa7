// Stand-ins for the round.
#include "battle/later_seams.hpp"

#include "scenario/control_array.hpp"

namespace tavro {

namespace {

BattleStep EveryMonsterFlees(Battle& battle) {
  GameState& state = battle.state();
  for (int g = 0; g < kMonsterGroups; ++g) {
    // Groups whose kind cell is negative are skipped whole, and so are instances with hit points
    // below 1.
    if (state.monster_group_kinds.Cell(g) < 0) continue;
    for (int i = 0; i < kGroupMonsters; ++i) {
      if (state.monster_instances.Get(g, i, instance_field::kHitPoints) < 1) continue;
      state.monster_instances.Set(g, i, instance_field::kHitPoints, 0);
      Number& count = state.group_counts.Cell(g);
      // The count drops only while positive: a group with count 1 and three living instances ends
      // at 0, not at -2.
      if (count > 0) count -= 1;
    }
  }
  return BattleStep::kEndRound;
}

}  // namespace

BattleStep ChooseMonsterActions(Battle& battle) { return EveryMonsterFlees(battle); }

BattleStep StartRoundAfterFailedEscape(Battle& battle) { return EveryMonsterFlees(battle); }

}  // namespace tavro
