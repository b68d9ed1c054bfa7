// The round: its start (hide states, surprise, the monsters' choice, the swamp), then the
// initiative counter from 300 down to 1 giving every member and monster its action, then the
// end of the round.
#include "battle/battle_screen.hpp"
#include "battle/battle_steps.hpp"
#include "battle/round/round_actions.hpp"
#include "common/grid_text.hpp"
#include "magic/spell_draws.hpp"
#include "scenario/control_array.hpp"

namespace tavro {

namespace {

// The counter starts here and counts down to 1, and RollInitiative caps every initiative at this
// value, so a member or monster with initiative 1-300 is reached and one below 1 never is.
constexpr int kFirstCounter = 300;
constexpr int kCounterColumn = 60;
constexpr int kCounterRow = 6;
constexpr int kCounterColour = 7;

// A hidden member ordered to fight, or to do anything but hide, comes out; one ordered to hide
// again stays hidden.
void SettleHiding(BattleMembers& rows) {
  // Walks every battle row, not only the party's members, so rows past the party's size are
  // settled as well.
  for (int p = 0; p < kBattleMemberRows; ++p) {
    Number& hiding = rows.At(p, battle_field::kHiding);
    if (hiding == hide_state::kHiddenOtherOrder || hiding == hide_state::kHiddenFighting) {
      hiding = hide_state::kMayHide;
    } else if (hiding == hide_state::kHiddenGuarding) {
      hiding = hide_state::kHidden;
    }
  }
}

void EveryMonsterDoesNothing(GameState& state) {
  for (int g = 0; g < kMonsterGroups; ++g) {
    for (int i = 0; i < kGroupMonsters; ++i) {
      // Every instance of every group is set, empty groups and dead monsters included; MonsterTurn
      // passes over those anyway.
      state.monster_instances.Set(g, i, instance_field::kAction, monster_action::kNothing);
    }
  }
}

// Fighting or using an item in a swamp costs 3-5 initiative, with no floor.
void SwampPenalty(Battle& battle) {
  GameState& state = battle.state();
  const int size = PartySize(battle.tables().party);
  for (int p = 0; p < size; ++p) {
    const int order = member_command::Order(state.battle_members.At(p, battle_field::kCommand));
    if (order != member_command::kFight && order != member_command::kItem) continue;
    // A member in a swamp already lost 0-3 initiative in RollInitiative, and this is a second
    // loss: a fighter at 4 with a penalty of 5 ends at -1 and, since the counter stops at 1, gets
    // no turn this round.
    const Number penalty = 3 + Int(RandomTimes(battle.game, 3));
    Number& initiative = state.initiative.Cell(initiative::kPartyRow, p);
    initiative = Checked(static_cast<double>(initiative) - penalty);
  }
}

void DrainKeyboard(Game& game) {
  // Called once per round, just before RunRound, so keys typed while orders were taken are
  // discarded before any action runs.
  game.input().DropTypedKeys();
}

ActionEnd MemberTurn(Battle& battle, int i, int counter) {
  GameState& state = battle.state();
  const PartyState& party = battle.tables().party;
  // RunRound offers indexes 0 to kGroupMonsters - 1 to the party; any index at or past the party's
  // size is no member and passes.
  if (i >= PartySize(party)) return ActionEnd::kRoundGoesOn;
  // A member is tried at every counter value at or below its initiative, not only at its own: one
  // at 120 is tried at 120, 119 and on while its order stands.
  if (state.initiative.Cell(initiative::kPartyRow, i) < static_cast<Number>(counter)) {
    return ActionEnd::kRoundGoesOn;
  }
  const int order = member_command::Order(state.battle_members.At(i, battle_field::kCommand));
  // Orders outside fight-to-item, such as none after a failed escape, give no action; the switch's
  // default then takes every remaining order in the range, kItem included.
  if (order < member_command::kFight || order > member_command::kItem) return ActionEnd::kRoundGoesOn;
  if (!status::Able(battle.tables().characters.Get(MemberRecord(party, i + 1), character_field::kStatus))) {
    return ActionEnd::kRoundGoesOn;
  }
  BlankBattleMessageArea(battle.game);
  switch (order) {
    case member_command::kFight: return MemberMelee(battle, i);
    case member_command::kSpell: return CastMemberSpell(battle, i);
    case member_command::kDispel: return DispelUndead(battle, i);
    default: return UseItemInBattle(battle, i);
  }
}

void MonsterTurn(Battle& battle, int g, int i, int counter) {
  GameState& state = battle.state();
  // Unlike a member, a monster must match the counter exactly, so it is tried at most once per
  // round.
  if (state.initiative.Cell(initiative::MonsterRow(g), i) != static_cast<Number>(counter)) return;
  // A negative kind marks a group with no monsters.
  if (state.monster_group_kinds.Cell(g) < 0) return;
  const MonsterInstances& instances = state.monster_instances;
  if (instances.Get(g, i, instance_field::kHitPoints) < 1) return;
  const int monster_state = instances.Get(g, i, instance_field::kState);
  if (monster_state != monster_state::kFree && monster_state != monster_state::kHeld) return;
  BlankBattleMessageArea(battle.game);
  // A held monster spends its turn in SleepingMonsterTurn instead of its chosen action.
  if (monster_state == monster_state::kHeld) {
    SleepingMonsterTurn(battle, g, i);
    return;
  }
  const int code = ToInteger(instances.Cell(g, i, instance_field::kAction.cell));
  // The code is target x 10 + action: 30 is melee on position 3, and it runs only when the party
  // has at least 3 members.
  const int target = monster_action::Target(code);
  const int action = monster_action::Action(code);
  const int size = PartySize(battle.tables().party);
  switch (action) {
    case monster_action::kMelee:
      if (target >= 1 && target <= size) MonsterMelee(battle, g, i, target);
      return;
    case monster_action::kSpell: CastMonsterSpell(battle, g, i); return;
    case monster_action::kBreath: MonsterBreath(battle, g, i); return;
    case monster_action::kCallForHelp: MonsterCallForHelp(battle, g, i); return;
    case monster_action::kFlee: MonsterFlight(battle, g, i); return;
    case monster_action::kGlare:
      if (target >= 1 && target <= size) MonsterGlare(battle, g, i, target);
      return;
    default: return;
  }
}

// The counter runs from 300 to 1; at each value the party acts before groups 0-3, lower
// positions first. A member is offered at every value at or below its initiative until its
// action clears its order; a monster acts only at its own value.
BattleStep RunRound(Battle& battle) {
  auto& screen = battle.screen();
  for (int t = kFirstCounter; t >= 1; --t) {
    // Shows the counter divided by 3 in whole numbers: 300 shows 100, while 2 and 1 show 0.
    PrintAt(screen, kCounterColumn, kCounterRow, kCounterColour, WholeNumberText(t / 3));
    // Set by StartRoundAfterFailedEscape: in that round only the monsters act.
    if (battle.values.party_skips_round != 1) {
      for (int i = 0; i < kGroupMonsters; ++i) {
        // An action that moved the party away ends the round at once, so no later member or
        // monster acts.
        if (MemberTurn(battle, i, t) == ActionEnd::kLeaveBattle) return BattleStep::kKeepBattleArmour;
      }
    }
    for (int g = 0; g < kMonsterGroups; ++g) {
      for (int i = 0; i < kGroupMonsters; ++i) MonsterTurn(battle, g, i, t);
    }
  }
  return BattleStep::kEndRound;
}

}  // namespace

BattleStep StartRoundAfterFailedEscape(Battle& battle) {
  battle.values.party_skips_round = 1;
  for (int p = 0; p < kBattleMemberRows; ++p) {
    // Clears every row, not only the party's, so no order left from before the failed escape
    // reaches SettleHiding or the turns.
    battle.state().battle_members.At(p, battle_field::kCommand) = member_command::kNone;
  }
  return ChooseMonsterActions(battle);
}

BattleStep ChooseMonsterActions(Battle& battle) {
  FightValues& v = battle.values;
  SettleHiding(battle.state().battle_members);
  // Unaware monsters lose only this first choice: the state is cleared, so the next round chooses
  // normally; a surprised party's state likewise ends after this one choice.
  if (v.surprise_state == surprise::kMonstersUnaware) {
    EveryMonsterDoesNothing(battle.state());
    v.surprise_state = surprise::kNone;
  } else {
    ChooseEveryMonsterAction(battle);
    if (v.surprise_state == surprise::kPartySurprised) v.surprise_state = surprise::kNone;
  }
  // Runs after the choice, so the penalty falls only on members whose orders this round are fight
  // or item.
  if (v.in_swamp != 0) SwampPenalty(battle);
  DrainKeyboard(battle.game);
  for (int g = 0; g < kMonsterGroups; ++g) {
    // Each group's GroupHelpers pair restarts as its present size and zero companions called.
    v.round.group_helpers[static_cast<std::size_t>(g)] = {ToInteger(battle.state().group_counts.Cell(g)), 0};
  }
  return RunRound(battle);
}

}  // namespace tavro
