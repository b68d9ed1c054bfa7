// The round's own values: MonsterAction codes, the helpers that joined each group, and what the
// monsters' choice of actions keeps from one round to the next within a battle.
#pragma once

#include <array>

#include "scenario/battle_tables.hpp"

namespace tavro {

// MonsterAction, MonsterInstances field 8: target x 10 + action.
namespace monster_action {
inline constexpr int kMelee = 0;
inline constexpr int kSpell = 1;
inline constexpr int kBreath = 2;
inline constexpr int kCallForHelp = 3;
inline constexpr int kFlee = 4;
inline constexpr int kGlare = 5;
inline constexpr int kNothing = kMonsterDoesNothing;
constexpr int Code(int target, int action) { return target * 10 + action; }
constexpr int Action(int code) { return code % 10; }
constexpr int Target(int code) { return code / 10; }
}  // namespace monster_action

// ActionCandidates of one monster: the codes of passes 0-2, then the spells of passes 0-2.
using MonsterCandidates = std::array<int, 6>;

struct RoundValues {
  // GroupHelpers: per group its size when the actions began, and the companions called since.
  std::array<std::array<int, 2>, kMonsterGroups> group_helpers{};

  // The monsters' choice. Every value keeps its last one until it is next computed: a group
  // below the top intelligence leaves the weakest member's values as they were, and a party
  // without back positions the back-row target.
  int caster_count = 0;       // CasterCount
  int mass_spell_count = 0;   // MassSpellCount
  int direct_weight = 0;      // DirectWeight
  int spell_weight = 0;       // SpellWeight
  int special_weight = 0;     // SpecialWeight
  int intelligence = 0;       // IntelligenceLevel
  int lowest_member_hp = 0;   // LowestMemberHp
  int weakest_member = 0;     // WeakestMember
  int target_hp = 0;          // TargetHp
  Number melee_value = 0;     // MeleeValue
  int front_target = 0;       // FrontTargetCursor
  int member_target = 0;      // MemberTarget
  int back_row_target = 0;    // BackRowTarget
  Number breath_value = 0;    // BreathValue
  Number spell_value = 0;     // SpellValue
  int hostile_spell = 0;      // HostileSpellFlag
  // ActionCandidates: zeroed at each round's choice; kept here so the round allocates nothing.
  std::array<std::array<MonsterCandidates, kGroupMonsters>, kMonsterGroups> candidates{};
};

}  // namespace tavro
