// The rules the spell effects share: the three target walks, a member's spell resistance, the
// level margins, the resisted lines and the credit for a monster a member's spell kills.
#pragma once

#include <optional>

#include "magic/spell_frame.hpp"
#include "scenario/battle_tables.hpp"
#include "scenario/tables.hpp"

namespace tavro {

// A member's resistance of 20000 or more: one of its items blocks this very spell.
inline constexpr int kSpellBlocked = 20000;
// Party-target loops pass over members above this status: dead, soul and lost.
inline constexpr int kPassedOverAbove = 18000;

// The friendly-target loop: every member in marching order with scope 3, otherwise the member
// whose roster index is the target part; no condition is tested. An unknown scope reaches
// nobody. fn(position, record).
template <class Fn>
void ForEachFriendlyTarget(Game& game, const Cast& cast, int scope, Fn fn) {
  if (!ScopeKnown(scope)) return;
  const auto& party = game.state.tables.party;
  for (int position = 1; position <= PartySize(party); ++position) {
    const int record = MemberRecord(party, position);
    if (scope == kScopeAll || record == cast.target) fn(position, record);
  }
}

// The monster-target loop: groups 0-3 that hold a group (only the aimed-at one unless the
// scope is 3), then their living monsters (only the aimed-at one with scope 1). on_group(g)
// runs for every group the loop enters, on_monster(g, i) for every monster it reaches.
template <class GroupFn, class MonsterFn>
void ForEachMonsterTarget(Game& game, const Cast& cast, int scope, GroupFn on_group,
                          MonsterFn on_monster) {
  if (!ScopeKnown(scope)) return;
  const auto& state = game.state;
  for (int g = 0; g < kMonsterGroups; ++g) {
    if (state.monster_group_kinds.Cell(g) < 0) continue;
    if (scope != kScopeAll && g != cast.target / 10) continue;
    on_group(g);
    for (int i = 0; i < kGroupMonsters; ++i) {
      if (state.monster_instances.Get(g, i, instance_field::kHitPoints) < 1) continue;
      if (scope == kScopeOne && i != cast.target % 10) continue;
      on_monster(g, i);
    }
  }
}
template <class MonsterFn>
void ForEachMonsterTarget(Game& game, const Cast& cast, int scope, MonsterFn on_monster) {
  ForEachMonsterTarget(game, cast, scope, [](int) {}, on_monster);
}

// The party-target loop: members in marching order whose status is not above `passed_over`
// (only the one at the target position with scope 1). fn(position, record).
template <class Fn>
void ForEachPartyTarget(Game& game, const Cast& cast, int scope, int passed_over, Fn fn) {
  if (!ScopeKnown(scope)) return;
  const auto& tables = game.state.tables;
  for (int position = 1; position <= PartySize(tables.party); ++position) {
    const int record = MemberRecord(tables.party, position);
    if (tables.characters.Get(record, character_field::kStatus) > passed_over) continue;
    if (scope == kScopeOne && position != cast.target) continue;
    fn(position, record);
  }
}

// The member's resistance to the cast spell: its counted items' resistance (20000 when one
// blocks the spell), and its own BattleMembers share while it is well or only poisoned.
int SumMemberSpellResistance(const Game& game, const Cast& cast, int position, int record);
// 2 x the level of group g's kind minus the member caster's level, at least 0.
int ComputeMonsterLevelMargin(const Game& game, const Cast& cast, int group);
// 3 x (2 x the member's level - the casting group's level) + 2 x (ability 0 - 10), at least 0.
int ComputeMemberLevelMargin(const Game& game, const Cast& cast, int record);
// The group's shown name + " は" + the spell term + "に抵抗した" at the cursor; no wait.
void ShowMonsterResisted(Game& game, int group);
// The member's name + " は" + the spell term + "に抵抗した" at the cursor, then TMWAIT.
void ShowMemberResisted(Game& game, int record);
// The conditions that items may nullify for a member.
enum class HeldCondition { kParalysis = 2, kPetrification = 3 };
// Whether one of the member's counted items with the condition's protection succeeds its
// chance (one draw per such item, in slot order, until one does). Spells pass over the items
// that cover only gazes; a gaze passes over those that cover only spells.
bool CheckItemNullification(Game& game, int record, HeldCondition condition,
                            NullifyScope passed_over = NullifyScope::kGazeOnly);

// A monster's damage against a member after the member's resistance: none when one of its
// items blocks the spell (the resisted line is shown and nullopt returned), two thirds when
// its resistance comes up.
std::optional<int> DamageAfterResistance(Game& game, const Cast& cast, int position, int record,
                                         int damage);

// At column 24 of row 12 (blanked first for 30 columns when asked): the member's name +
// " は死んだ", then TMWAIT.
void ShowMemberDied(Game& game, int record, bool blank_first);

// A member's spell brought a monster of group g to 0 hit points.
void CreditMonsterKill(Game& game, int group, int caster);

// The monster kind's MonsterTable row of group g.
int GroupMonster(const Game& game, int group);

}  // namespace tavro
