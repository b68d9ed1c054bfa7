// How long one battle round takes (8 fighting members against 4 groups of 9 monsters that
// strike, cast and breathe, message time 0, headless screen), and the monsters' choice alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/battle.hpp"
#include "battle/battle_steps.hpp"
#include "battle/round/round_actions.hpp"
#include "common/combat_values.hpp"
#include "no_input.hpp"
#include "platform/headless.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/classes.hpp"
#include "scenario/game.hpp"
#include "scenario/monsters.hpp"
#include "scenario/settings.hpp"
#include "scenario/spells.hpp"

namespace tavro {
namespace {

// The battle as its round begins; `start` keeps the state every iteration starts from.
struct BusyBattle {
  platform::Screen screen{platform::InstalledFont()};
  bench::NoInput input;
  platform::HeadlessClock clock;
  platform::HeadlessMedia media;
  platform::Files files{"."};
  platform::Random random;
  // The Platform keeps references to the six services declared above it, and Game and Battle below
  // are built from it, so this declaration order must be kept.
  platform::Platform platform{screen, input, clock, media, files, random};
  std::unique_ptr<Game> game = std::make_unique<Game>(platform);
  std::unique_ptr<Battle> battle = std::make_unique<Battle>(Battle{*game});
  // Copies taken at the end of the constructor; Reset copies them back so each iteration sees the
  // same battle.
  std::unique_ptr<GameState> start;
  std::unique_ptr<FightValues> start_values;

  BusyBattle() {
    GameState& state = game->state;
    ScenarioTables& t = state.tables;
    FillNameTables(state);
    SetDefaultTerms(state);
    FillAttackPatterns(t);
    t.settings.Set(setting::kItemSlots, 8);
    t.settings.Set(setting::kFrontRow, 4);
    t.settings.Set(setting::kBreathPower, 50);
    t.settings.Cell(38) = 1;
    for (int a = 0; a < 8; ++a) t.settings.Set(setting::AbilityInUseField(a), 1);
    t.items.Cell(0, 0) = 5006;
    t.items.Cell(0, 5) = 50;
    t.items.Cell(0, 6) = 5050;
    t.classes.Set(0, class_field::kInUse, 1);
    t.classes.Set(0, class_field::kCombatSkill, 1);
    game->control(ca::kMessageWait) = 0;
    game->control(ca::kReferenceAbility) = 10;
    game->control(ca::kBattleCarry) = 1;
    t.party.Set(party_field::kSize, 8);
    // Member numbers run 1 to 8 and records 0 to 7, so member 3 uses record 2.
    for (int p = 1; p <= 8; ++p) {
      const int record = p - 1;
      SetMemberRecord(t.party, p, record);
      t.characters.Set(record, character_field::kStatus, status::kWell);
      t.characters.Set(record, character_field::kLevel, 10);
      t.characters.Set(record, character_field::kHitPoints, 30000);
      t.characters.Set(record, character_field::kMaxHitPoints, 30000);
      for (int a = 0; a < 8; ++a) t.characters.Set(record, character_field::Ability(a), 15);
      t.character_names.At(record) = "MEMBER" + std::to_string(p);
    }
    CCHEC3(*game);
    // Spell 1: a one-target damage spell of the first school.
    t.spells.Set(1, spell::kInUse, 1);
    t.spells.Set(1, spell::kLevel, 1);
    t.spells.Set(1, spell::kEffect, 6);
    t.spells.Set(1, spell::kParameter1, 1);
    t.spells.Set(1, spell::kParameter2, 6);
    t.spells.Set(1, spell::kParameter3, 2);
    t.spell_names.At(1) = "BOLT";
    for (int g = 0; g < kMonsterGroups; ++g) {
      const int k = g + 1;
      t.monster_names.At(k, 0) = "MONSTER" + std::to_string(k);
      t.monsters.Set(k, monster::kLevel, 5);
      t.monsters.Set(k, monster::kArmourClass, 5);
      t.monsters.Set(k, monster::kAttackCount, 3);
      for (int a = 1; a <= 3; ++a) {
        t.monsters.Set(k, monster::AttackFaces(a), 6);
        t.monsters.Set(k, monster::AttackDice(a), 1);
      }
      // The four groups get patterns 1, 5, 9 and 13, one for each g from 0 to 3.
      t.monsters.Set(k, monster::kAttackPattern, 4 * g + 1);
      // Only group 1 breathes, only group 2 has a holy spell level, and only group 3 poisons, so
      // each kind of action has its own group.
      if (g == 1) t.monsters.Set(k, monster::kBreath, 1);
      if (g == 2) t.monsters.Set(k, monster::kHolySpellLevel, 3);
      if (g == 3) t.monsters.Set(k, monster::kPoisonAttack, 1);
      state.monster_group_kinds.Cell(g) = static_cast<Number>(k);
      state.group_counts.Cell(g) = kGroupMonsters;
      for (int i = 0; i < kGroupMonsters; ++i) {
        state.monster_instances.Set(g, i, instance_field::kMaxHitPoints, 30000);
        state.monster_instances.Set(g, i, instance_field::kHitPoints, 30000);
        state.monster_instances.Set(g, i, instance_field::kArmourClass, 5);
        state.monster_instances.Cell(g, i, 4) = g == 2 ? 234 : 0;
        // Monster initiatives run from 10 (group 0, monster 0) to 108 (group 3, monster 8), and
        // party initiatives from 40 to 180 in steps of 20, so monsters and members take turns
        // mixed together.
        state.initiative.Cell(initiative::MonsterRow(g), i) = static_cast<Number>(10 + 30 * g + i);
      }
    }
    for (int p = 0; p < 8; ++p) {
      state.battle_members.At(p, battle_field::kCommand) = member_command::kFight;
      // Member 5 gets 1*10+5 = 15 and member 3 gets 33; members p and p+4 share the tens digit p %
      // 4.
      state.battle_members.At(p, battle_field::kTarget) = static_cast<Number>((p % 4) * 10 + p);
      state.initiative.Cell(initiative::kPartyRow, p) = static_cast<Number>(40 + 20 * p);
    }
    battle->values.tactics_level = 5;
    // The standing count matches the eight members set to well above.
    battle->values.standing_count = 8;
    // This snapshot comes after every table and value is set, so Reset brings back the full
    // battle.
    start = std::make_unique<GameState>(state);
    start_values = std::make_unique<FightValues>(battle->values);
  }

  // Both the game state and the fight values are copied back, because the round changes both.
  void Reset() {
    game->state = *start;
    battle->values = *start_values;
  }
};

void BM_Round(benchmark::State& run) {
  BusyBattle b;
  for (auto _ : run) {
    // The state copy is left out of the timed part, so only the round itself is measured.
    run.PauseTiming();
    b.Reset();
    run.ResumeTiming();
    // The result goes to DoNotOptimize so the compiler cannot drop the call.
    benchmark::DoNotOptimize(ChooseMonsterActions(*b.battle));
  }
}
BENCHMARK(BM_Round)->Unit(benchmark::kMicrosecond);

void BM_MonsterChoice(benchmark::State& run) {
  BusyBattle b;
  for (auto _ : run) {
    // No Reset is done here, so each iteration starts from the state the previous choice left.
    ChooseEveryMonsterAction(*b.battle);
    // Reading a cell of the last group's last monster keeps the call's writes from being treated
    // as unused.
    benchmark::DoNotOptimize(b.game->state.monster_instances.Cell(3, 8, 8));
  }
}
BENCHMARK(BM_MonsterChoice)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavro
