// One call of FIGHT: the game it works on, its private values, and the places inside it that
// its parts jump to.
#pragma once

#include "battle/fight_values.hpp"
#include "scenario/game.hpp"

namespace tavro {

// The jump targets inside FIGHT. Each part runs from its target and names the next one; the
// internal subroutines (group creation, pictures, the chest) are plain calls instead.
enum class BattleStep {
  kPlayEncounterSound,  // a follow-up battle's opening
  kChooseFirstMonster,
  kDrawBattleFrame,
  kOfferNegotiation,
  kAddFurtherGroups,
  kStartNextRound,
  kBeginRound,
  kBeginOrders,
  kAskMemberOrder,
  kAskMemberOrderAgain,  // the step back: from the knock-out test, eligibility kept
  kShowOrderMenu,
  kRestartOrders,
  kChooseTargetGroup,
  kChooseBattleSpell,
  kChooseBattleItem,
  kEndMemberOrder,
  kChooseMonsterActions,
  kStartRoundAfterFailedEscape,
  kEndRound,
  kCheckBattleOver,
  kEndBattle,
  kClearMonsterCell,
  kKeepBattleArmour,
  kLeaveBattle,
  // The orders after the menu: the spell's second half, the member aimed at, the escape.
  kCommitSpellOrder,
  kChooseTargetMember,
  kAttemptEscape,
  kReturn,  // FIGHT returns to the labyrinth
};

struct Battle {
  Game& game;
  FightValues values{};

  GameState& state() { return game.state; }
  ScenarioTables& tables() { return game.state.tables; }
  platform::Screen& screen() { return game.screen(); }
  Number& control(int element) { return game.control(element); }
  // One draw of the game's generator, in (0, 1).
  Number Draw() { return game.random().Next(); }
};

}  // namespace tavro
