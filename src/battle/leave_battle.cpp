// LeaveBattle: FIGHT's only way out.
#include "battle/battle_steps.hpp"
#include "common/music.hpp"
#include "scenario/control_array.hpp"

namespace tavro {

namespace {
// BattleMembers fields 24-31, the battle's ability changes, and 32, which CCHEC3 derives anew.
constexpr int kFirstClearedField = battle_field::kAbilityChanges;
constexpr int kLastClearedField = battle_field::kShoes;
}  // namespace

void LeaveBattle(Battle& battle) {
  const int size = PartySize(battle.tables().party);
  for (int row = 0; row < size; ++row) {
    for (int field = kFirstClearedField; field <= kLastClearedField; ++field) {
      battle.state().battle_members.At(row, field) = 0;
    }
  }
  battle.screen().Clear();
  battle.control(ca::kAlarmFlag) = 0;
  // Sent whether or not music is on: a command that fails is ignored.
  CloseMusic(battle.game);
}

}  // namespace tavro
