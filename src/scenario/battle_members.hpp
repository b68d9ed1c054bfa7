// BattleMembers, SavedPartyOrder and ExpPool: the party's combat values by marching position,
// the marching order a battle started with, and the experience of a level and of a battle.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "scenario/data_error.hpp"
#include "scenario/numbers.hpp"

namespace tavro {

inline constexpr int kBattleMemberRows = 8;
inline constexpr int kBattleMemberFields = 37;

// Fields of a BattleMembers row.
namespace battle_field {
inline constexpr int kCommand = 0;  // MemberCommand: the order is the value MOD 10
inline constexpr int kTarget = 1;
inline constexpr int kSpell = 2;
// The items worn by kind: fields 3-8, and the shoes apart in 32.
inline constexpr int kWeapon = 3;
inline constexpr int kArmour = 4;
inline constexpr int kHelmet = 5;
inline constexpr int kShield = 6;
inline constexpr int kGauntlets = 7;
inline constexpr int kAccessory = 8;
inline constexpr int kArmourClass = 9;
inline constexpr int kAbilities = 10;  // effective ability a in field 10 + a
inline constexpr int kUnused = 18;
inline constexpr int kSpellResistance = 19;
inline constexpr int kSpellsSealed = 20;
inline constexpr int kLevelsLost = 21;
inline constexpr int kDamageBonus = 22;
inline constexpr int kHitBonus = 23;
inline constexpr int kAbilityChanges = 24;  // temporary change of ability a in field 24 + a
inline constexpr int kShoes = 32;
inline constexpr int kStepHitPoints = 33;  // net hit points per step from items
inline constexpr int kHiding = 34;
inline constexpr int kDerivedArmourClass = 35;
inline constexpr int kBattleArmourChange = 36;
// Fields 0-34 belong to the member and move with it; 35 and 36 stay with the position.
inline constexpr int kMemberFields = 35;
}  // namespace battle_field

// MemberCommand, the order of BattleMembers field 0: its units digit names the order; an
// item order holds the item slot in the digits above.
namespace member_command {
inline constexpr int kNone = 0;  // no order yet, carried out, or the member cannot act
inline constexpr int kFight = 1;
inline constexpr int kSpell = 2;
inline constexpr int kDispel = 3;
inline constexpr int kItem = 4;
inline constexpr int kGuard = 5;  // guard, or hide for a member who may
inline constexpr int kEscape = 6;
inline constexpr int kWin = 9;  // the test play's win at once
inline int Order(Number command) { return Mod(command, 10); }
}  // namespace member_command

// HideState, BattleMembers field 34: whether a member behind the front rows may hide, is
// hidden, and what he does from hiding this round.
namespace hide_state {
inline constexpr int kCannotHide = 0;
inline constexpr int kMayHide = 1;
inline constexpr int kHidden = 2;
inline constexpr int kHiddenOtherOrder = 3;  // hidden, given an order other than fight or guard
inline constexpr int kHiddenGuarding = 4;    // hidden, guarding again: stays hidden
inline constexpr int kHiddenFighting = 5;    // hidden, attacking from hiding
}  // namespace hide_state

// Row r belongs to marching position r + 1.
struct BattleMembers {
  std::array<std::array<Number, kBattleMemberFields>, kBattleMemberRows> rows{};

  Number& At(int row, int field) { return rows[Row(row)][Field(field)]; }
  Number At(int row, int field) const { return rows[Row(row)][Field(field)]; }

  // The moves that keep a member's fields 0-34 with the member.
  void SwapMemberFields(int row_a, int row_b) {
    for (int f = 0; f < battle_field::kMemberFields; ++f) std::swap(At(row_a, f), At(row_b, f));
  }
  void CopyMemberFields(int from_row, int to_row) {
    for (int f = 0; f < battle_field::kMemberFields; ++f) At(to_row, f) = At(from_row, f);
  }
  void ClearMemberFields(int row) {
    for (int f = 0; f < battle_field::kMemberFields; ++f) At(row, f) = 0;
  }

 private:
  static std::size_t Row(int row) {
    return static_cast<std::size_t>(
        CheckedIndex(row, 0, kBattleMemberRows - 1, "BattleMembers row"));
  }
  static std::size_t Field(int field) {
    return static_cast<std::size_t>(
        CheckedIndex(field, 0, kBattleMemberFields - 1, "BattleMembers field"));
  }
};

// Element i: the record number + 1 of the member at position i + 1 when the battle was set up.
using SavedPartyOrder = std::array<Number, kBattleMemberRows>;

// Element 0: the experience for the current character's next level (LVCALC); element 1: the
// experience won in the current battle.
using ExpPool = std::array<std::int32_t, 2>;
namespace exp_pool {
inline constexpr int kNextLevel = 0;
inline constexpr int kBattleWinnings = 1;
}  // namespace exp_pool

}  // namespace tavro
