// Stand-ins for the orders after the menu and the treasure chest.
#include "battle/later_seams.hpp"

#include "scenario/control_array.hpp"

namespace tavro {

BattleStep ChooseTargetGroup(Battle& battle) {
  const int m = battle.values.order_position;
  int& cursor = battle.values.group_target_cursor[0];
  Number& row_target = battle.state().battle_members.At(m - 1, battle_field::kTarget);
  row_target = static_cast<Number>(cursor);
  const Number order = battle.state().battle_members.At(m - 1, battle_field::kCommand);
  if (member_command::Order(order) == member_command::kFight) {
    ++cursor;
    if (cursor >= battle.state().group_counts.Cell(0)) cursor = 0;
  }
  return BattleStep::kEndMemberOrder;
}

BattleStep ChooseBattleSpell(Battle&) { return BattleStep::kShowOrderMenu; }

BattleStep ChooseBattleItem(Battle&) { return BattleStep::kShowOrderMenu; }

BattleStep EndMemberOrder(Battle& battle) {
  int& m = battle.values.order_position;
  const int size = PartySize(battle.tables().party);
  if (m < size) {
    ++m;
    return BattleStep::kAskMemberOrder;
  }
  for (int p = 0; p < size; ++p) {
    const int order = member_command::Order(battle.state().battle_members.At(p, battle_field::kCommand));
    if (order == member_command::kEscape) {
      battle.control(ca::kBattleOutcome) = 0;
      return BattleStep::kEndBattle;
    }
    if (order == member_command::kWin) {
      for (int g = 0; g < kMonsterGroups; ++g) battle.state().group_counts.Cell(g) = 0;
      return BattleStep::kCheckBattleOver;
    }
  }
  return BattleStep::kChooseMonsterActions;
}

void OpenChest(Battle&) {}

}  // namespace tavro
