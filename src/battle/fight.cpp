// FIGHT: one battle, or a chain of them when a chest's alarm calls another, from the opening
// to the way out; each part names the part that follows it.
#include "battle/fight.hpp"

#include "battle/battle_steps.hpp"
#include "battle/orders/orders.hpp"

namespace tavro {

// Maps each step to the function that carries it out and hands back the step that function names
// next, so FIGHT's loop only has to pass the result in again. OpenBattle has no case here because
// FIGHT calls it before the loop starts.
BattleStep RunStep(Battle& battle, BattleStep step) {
  switch (step) {
    case BattleStep::kPlayEncounterSound: return PlayEncounterSound(battle);
    case BattleStep::kChooseFirstMonster: return ChooseFirstMonster(battle);
    case BattleStep::kDrawBattleFrame: return DrawBattleFrame(battle);
    case BattleStep::kOfferNegotiation: return OfferNegotiation(battle);
    case BattleStep::kAddFurtherGroups: return AddFurtherGroups(battle);
    case BattleStep::kStartNextRound: return StartNextRound(battle);
    case BattleStep::kBeginRound: return BeginRound(battle);
    case BattleStep::kBeginOrders: return BeginOrders(battle);
    case BattleStep::kAskMemberOrder: return AskMemberOrder(battle);
    case BattleStep::kAskMemberOrderAgain: return AskMemberOrderAgain(battle);
    case BattleStep::kShowOrderMenu: return ShowOrderMenu(battle);
    case BattleStep::kRestartOrders: return RestartOrders(battle);
    case BattleStep::kChooseTargetGroup: return ChooseTargetGroup(battle);
    case BattleStep::kChooseBattleSpell: return ChooseBattleSpell(battle);
    case BattleStep::kChooseBattleItem: return ChooseBattleItem(battle);
    case BattleStep::kEndMemberOrder: return EndMemberOrder(battle);
    case BattleStep::kChooseMonsterActions: return ChooseMonsterActions(battle);
    case BattleStep::kStartRoundAfterFailedEscape: return StartRoundAfterFailedEscape(battle);
    case BattleStep::kEndRound: return EndRound(battle);
    case BattleStep::kCheckBattleOver: return CheckBattleOver(battle);
    case BattleStep::kEndBattle: return EndBattle(battle);
    case BattleStep::kClearMonsterCell: return ClearMonsterCell(battle);
    case BattleStep::kKeepBattleArmour: return KeepBattleArmour(battle);
    // LeaveBattle returns nothing, so this case supplies kReturn itself; that ends FIGHT's loop
    // right after the battle tables and screen are cleared.
    case BattleStep::kLeaveBattle:
      LeaveBattle(battle);
      return BattleStep::kReturn;
    case BattleStep::kCommitSpellOrder: return CommitSpellOrder(battle);
    case BattleStep::kChooseTargetMember: return ChooseTargetMember(battle);
    case BattleStep::kAttemptEscape: return AttemptEscape(battle);
    case BattleStep::kReturn: break;
  }
  // kReturn, or any value no case matches, yields kReturn, so an unknown step ends the battle
  // instead of looping on it forever.
  return BattleStep::kReturn;
}

void FIGHT(Game& game) {
  // The private values start at 0 with every call and last through a follow-up battle.
  Battle battle{game};
  // The loop body is empty because all work happens inside the steps. The one Battle record passes
  // through every step, including a follow-up battle's PlayEncounterSound, until some step returns
  // kReturn.
  for (BattleStep step = OpenBattle(battle); step != BattleStep::kReturn; step = RunStep(battle, step)) {
  }
}

}  // namespace tavro
