// The actions of a round, each run by the round order for one member or one monster.
#pragma once

#include "battle/battle.hpp"

namespace tavro {

// How an action ends: the round goes on, or a spell or an item moved the party away and the
// battle is left at once.
enum class ActionEnd { kRoundGoesOn, kLeaveBattle };

// The monsters' choice of actions for the round: every monster alive and free gets one.
void ChooseEveryMonsterAction(Battle& battle);

// A member's action, for the party index m (0-7).
ActionEnd MemberMelee(Battle& battle, int m);
ActionEnd CastMemberSpell(Battle& battle, int m);
ActionEnd DispelUndead(Battle& battle, int m);
ActionEnd UseItemInBattle(Battle& battle, int m);

// A monster's action: monster i of group g; `target` the position its action aims at.
void MonsterMelee(Battle& battle, int g, int i, int target);
void CastMonsterSpell(Battle& battle, int g, int i);
void MonsterBreath(Battle& battle, int g, int i);
void MonsterCallForHelp(Battle& battle, int g, int i);
void MonsterFlight(Battle& battle, int g, int i);
void MonsterGlare(Battle& battle, int g, int i, int target);
void SleepingMonsterTurn(Battle& battle, int g, int i);

}  // namespace tavro
