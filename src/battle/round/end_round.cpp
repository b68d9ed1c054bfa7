// The end of every round: monsters regenerate, the fallen leave their groups and empty groups
// the battle, large groups may fall back, sleepers wake, the party is kept up, and the battle
// goes on or ends for a party that can no longer act.
#include <utility>

#include "battle/battle_screen.hpp"
#include "battle/battle_steps.hpp"
#include "common/party_order.hpp"
#include "common/party_upkeep.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/control_array.hpp"
#include "scenario/monsters.hpp"
#include "scenario/settings.hpp"

namespace tavro {

namespace {

using MonsterSlot = std::array<Number, kMonsterInstanceFields>;

Number HitPoints(const GameState& state, int group, int slot) {
  return state.monster_instances.Cell(group, slot, instance_field::kHitPoints.cell);
}

void Regenerate(Battle& battle, int group) {
  MonsterInstances& instances = battle.state().monster_instances;
  const int gain = battle.tables().monsters.Get(GroupMonster(battle.game, group), monster::kRegeneration);
  for (int i = 0; i < kGroupMonsters; ++i) {
    Number& hp = instances.Cell(group, i, instance_field::kHitPoints.cell);
    if (hp <= 0) continue;
    hp += static_cast<Number>(gain);
    const Number most = instances.Cell(group, i, instance_field::kMaxHitPoints.cell);
    if (hp > most) hp = most;
  }
}

// One pass of the removal: each fallen slot takes the slots behind it one place forward. The
// monster that has just moved in is not looked at again in the same pass, and the agility
// entries stay with their slot numbers.
void RemoveFallen(GameState& state, int group) {
  auto& slots = state.monster_instances.cells[static_cast<std::size_t>(group)];
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i][instance_field::kHitPoints.cell] > 0) continue;
    for (std::size_t j = i; j + 1 < slots.size(); ++j) slots[j] = slots[j + 1];
    slots.back() = MonsterSlot{};
  }
}

// Whether a fallen slot stands before a living one.
bool GapBeforeLiving(const GameState& state, int group) {
  for (int i = 0; i + 1 < kGroupMonsters; ++i) {
    if (HitPoints(state, group, i) >= 1) continue;
    for (int j = i + 1; j < kGroupMonsters; ++j) {
      if (HitPoints(state, group, j) > 0) return true;
    }
  }
  return false;
}

// Everything a group place holds moves with it.
void CopyGroupPlace(GameState& state, int from, int to) {
  state.monster_group_kinds.Cell(to) = state.monster_group_kinds.Cell(from);
  state.group_unidentified.Cell(to) = state.group_unidentified.Cell(from);
  state.group_counts.Cell(to) = state.group_counts.Cell(from);
  state.monster_agility.Row(to) = state.monster_agility.Row(from);
  state.monster_instances.cells[static_cast<std::size_t>(to)] =
      state.monster_instances.cells[static_cast<std::size_t>(from)];
}

void ClearGroupPlace(GameState& state, int place) {
  state.monster_group_kinds.Cell(place) = kNoGroup;
  state.group_unidentified.Cell(place) = 0;
  state.group_counts.Cell(place) = 0;
  state.monster_agility.Row(place) = {};
  state.monster_instances.cells[static_cast<std::size_t>(place)] = {};
}

void SwapGroupPlaces(GameState& state, int a, int b) {
  std::swap(state.monster_group_kinds.Cell(a), state.monster_group_kinds.Cell(b));
  std::swap(state.group_unidentified.Cell(a), state.group_unidentified.Cell(b));
  std::swap(state.group_counts.Cell(a), state.group_counts.Cell(b));
  std::swap(state.monster_agility.Row(a), state.monster_agility.Row(b));
  std::swap(state.monster_instances.cells[static_cast<std::size_t>(a)],
            state.monster_instances.cells[static_cast<std::size_t>(b)]);
}

// One pass of the removal of empty groups, then the marking of every empty place.
void RemoveEmptyGroups(GameState& state) {
  for (int g = 0; g < kMonsterGroups; ++g) {
    if (state.group_counts.Cell(g) > 0) continue;
    for (int h = g; h + 1 < kMonsterGroups; ++h) CopyGroupPlace(state, h + 1, h);
    ClearGroupPlace(state, kMonsterGroups - 1);
  }
  for (int g = 0; g < kMonsterGroups; ++g) {
    if (state.group_counts.Cell(g) < 1) state.monster_group_kinds.Cell(g) = kNoGroup;
  }
}

bool GroupAfterEmptyPlace(const GameState& state) {
  for (int g = 0; g + 1 < kMonsterGroups; ++g) {
    if (state.monster_group_kinds.Cell(g) >= 0) continue;
    for (int h = g + 1; h < kMonsterGroups; ++h) {
      if (state.monster_group_kinds.Cell(h) >= 0) return true;
    }
  }
  return false;
}

// With weapon range a normal-size group passes a large one before it with chance 70 %.
void ExchangeForRange(Battle& battle) {
  GameState& state = battle.state();
  if (battle.tables().settings.Get(setting::kWeaponRange) == 0) return;
  const MonsterTable& monsters = battle.tables().monsters;
  for (int g = 0; g + 1 < kMonsterGroups; ++g) {
    if (state.monster_group_kinds.Cell(g) < 0 || state.monster_group_kinds.Cell(g + 1) < 0) continue;
    const Number r = battle.Draw();
    if (r * 10 <= 7 && monsters.Get(GroupMonster(battle.game, g), monster::kLarge) != 0 &&
        monsters.Get(GroupMonster(battle.game, g + 1), monster::kLarge) == 0) {
      SwapGroupPlaces(state, g, g + 1);
    }
  }
}

void WakeSleepers(Battle& battle) {
  const int level = battle.tables().settings.Get(setting::kSleepRecovery);
  if (level == 0) return;
  ScenarioTables& tables = battle.tables();
  const BattleMembers& rows = battle.state().battle_members;
  const Number scale = battle.control(ca::kReferenceAbility) * 40;
  const int size = PartySize(tables.party);
  for (int p = 1; p <= size; ++p) {
    const Number r = battle.Draw();
    const int record = MemberRecord(tables.party, p);
    const int status = tables.characters.Get(record, character_field::kStatus);
    if (Mod(Int(status / 10.0), 10) != 1) continue;
    const Number vigour = rows.At(p - 1, battle_field::kAbilities + 1) * 3 +
                          rows.At(p - 1, battle_field::kAbilities + 6);
    if (level == 9 || vigour * static_cast<Number>(level) > r * scale) {
      tables.characters.Set(record, character_field::kStatus, status - 10);
    }
  }
}

// A party effect ends when its caster is down; an effect at 0 reads as caster record 0.
void EndEffectsOfFallenCasters(Battle& battle) {
  ScenarioTables& tables = battle.tables();
  PartyState& party = tables.party;
  const int size = PartySize(party);
  for (int p = 1; p <= size; ++p) {
    const int record = MemberRecord(party, p);
    if (status::Able(tables.characters.Get(record, character_field::kStatus))) continue;
    if (EffectCaster(party.Get(party_field::kLight)) == record) party.Set(party_field::kLight, 0);
    if (EffectCaster(party.Get(party_field::kProtection)) == record) {
      party.Set(party_field::kProtection, 0);
      for (int q = 1; q <= size; ++q) {
        tables.characters.Set(MemberRecord(party, q), character_field::kProtection, 0);
      }
    }
    if (EffectCaster(party.Get(party_field::kIdentification)) == record) {
      party.Set(party_field::kIdentification, 0);
    }
  }
}

void CapHitPoints(Battle& battle) {
  ScenarioTables& tables = battle.tables();
  for (int p = 1; p <= PartySize(tables.party); ++p) {
    const int record = MemberRecord(tables.party, p);
    const int most = tables.characters.Get(record, character_field::kMaxHitPoints);
    if (tables.characters.Get(record, character_field::kHitPoints) > most) {
      tables.characters.Set(record, character_field::kHitPoints, most);
    }
  }
}

// Well, asleep without any other condition, or merely poisoned.
bool CanGoOn(int status) { return status < 100 || status == status::kWell + 1000; }

}  // namespace

BattleStep EndRound(Battle& battle) {
  Game& game = battle.game;
  GameState& state = battle.state();
  BlankBattleMessageArea(game);
  for (int g = 0; g < kMonsterGroups; ++g) {
    if (state.monster_group_kinds.Cell(g) < 0) continue;
    Regenerate(battle, g);
    do {
      RemoveFallen(state, g);
    } while (GapBeforeLiving(state, g));
  }
  do {
    RemoveEmptyGroups(state);
  } while (GroupAfterEmptyPlace(state));
  ExchangeForRange(battle);
  WakeSleepers(battle);
  CCHEC(game);
  CCHEC4(game);
  RedrawPartyPanel(game);
  EndEffectsOfFallenCasters(battle);
  CapHitPoints(battle);

  const ScenarioTables& tables = battle.tables();
  for (int p = 1; p <= PartySize(tables.party); ++p) {
    if (CanGoOn(tables.characters.Get(MemberRecord(tables.party, p), character_field::kStatus))) {
      return BattleStep::kCheckBattleOver;
    }
  }
  // The party has fallen: the labyrinth is told nothing but the members' conditions.
  battle.control(ca::kBattleOutcome) = 0;
  return BattleStep::kKeepBattleArmour;
}

}  // namespace tavro
