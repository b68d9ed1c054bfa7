// The parts of FIGHT, each run from its jump target and naming the next one.
#pragma once

#include "battle/battle.hpp"

namespace tavro {

// The entry and the opening, then the reset and the survey; the re-entry of a follow-up
// battle at the encounter sound.
BattleStep OpenBattle(Battle& battle);
BattleStep PlayEncounterSound(Battle& battle);

// The first monster, its group's size and the halving for a weak party.
BattleStep ChooseFirstMonster(Battle& battle);

// The battle frame with the first group, then surprise.
BattleStep DrawBattleFrame(Battle& battle);

// The monsters' offer to negotiate.
BattleStep OfferNegotiation(Battle& battle);

// Groups 1-3 once per battle; every later round's redraw of the pictures.
BattleStep AddFurtherGroups(Battle& battle);
BattleStep StartNextRound(Battle& battle);

// Every round's music, group list and initiative; the start of the round's orders.
BattleStep BeginRound(Battle& battle);
BattleStep BeginOrders(Battle& battle);

// The order of the member at OrderPosition.
BattleStep AskMemberOrder(Battle& battle);
BattleStep AskMemberOrderAgain(Battle& battle);
BattleStep ShowOrderMenu(Battle& battle);
BattleStep RestartOrders(Battle& battle);

// The round: the monsters' choice and every action in initiative order; after a failed escape
// the members sit the round out.
BattleStep ChooseMonsterActions(Battle& battle);
BattleStep StartRoundAfterFailedEscape(Battle& battle);

// The end of every round, the victory and the end of the battle for the party.
BattleStep EndRound(Battle& battle);
BattleStep CheckBattleOver(Battle& battle);
BattleStep EndBattle(Battle& battle);
BattleStep ClearMonsterCell(Battle& battle);
BattleStep KeepBattleArmour(Battle& battle);

// FIGHT's only way out.
void LeaveBattle(Battle& battle);

// Runs the part at a jump target and names the next; kReturn once LeaveBattle has run.
BattleStep RunStep(Battle& battle, BattleStep step);

}  // namespace tavro
