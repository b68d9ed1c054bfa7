// The battle's fixture: a headless game with a party standing on floor 1, monster records and
// a floor's ranges, one call of FIGHT's private values to run its parts on, scripted draws,
// a transcript of every text and the media log.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/battle.hpp"
#include "battle/battle_steps.hpp"
#include "common/grid_text.hpp"
#include "procedure_test.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/monsters.hpp"
#include "scenario/settings.hpp"
#include "scenario/treasure.hpp"
#include "transcript.hpp"

namespace tavro::test {

class BattleTest : public ProcedureTest {
 protected:
  // A fresh game whose input is the script: one well member (record 0, level 1) at position 1
  // on floor 1 at (5, 5), a party limit of 6 with 3 front members, no message wait, music off,
  // monster pictures off, and a fresh set of FIGHT's private values on floor 1 at (5, 5).
  Game& Begin(const std::string& script = "") {
    Game& g = Start(script);
    transcript.Listen(screen());
    AddMember(1, 0);
    auto& settings = tables().settings;
    settings.Set(setting::kFloors, 3);
    settings.Set(setting::kPartySize, 6);
    settings.Set(setting::kFrontRow, 3);
    tables().party.Set(party_field::kFloorFacing, FloorFacing(1, kNorth));
    tables().party.Set(party_field::kSquare, SquareCode(5, 5));
    control(ca::kMessageWait) = 0;
    control(ca::kMusicOff) = 1;
    control(ca::kReferenceAbility) = 10;
    battle_ = std::make_unique<Battle>(Battle{g});
    battle_->values.battle_floor = 1;
    battle_->values.battle_x = 5;
    battle_->values.battle_y = 5;
    return g;
  }

  Game& game() { return *game_; }
  Battle& battle() { return *battle_; }
  FightValues& values() { return battle_->values; }
  GameState& state() { return game_->state; }
  ScenarioTables& tables() { return run_->tables(); }
  Number& control(int element) { return game_->control(element); }
  BattleMembers& rows() { return run_->rows(); }
  platform::Random& random() { return run_->headless.random(); }
  const std::vector<std::string>& media_log() { return run_->headless.media().Log(); }

  // The next draws of the game's generator, which a test expects to be used up exactly.
  void Draws(const std::vector<float>& values) { random().Script(values); }
  std::size_t DrawsLeft() { return random().ScriptedLeft(); }

  // A member of 10 hit points at a position, in the marching order the battle started with.
  void AddMember(int position, int record, int status = status::kWell, int level = 1) {
    run_->AddMember(position, record, 10, 10, status);
    tables().characters.Set(record, character_field::kLevel, level);
    state().saved_party_order[static_cast<std::size_t>(position - 1)] = static_cast<Number>(record + 1);
  }
  int Status(int record) { return run_->Status(record); }

  // Monster k: its two names, a group of `size` monsters (no dice), each of `hp` hit points and
  // `agility`; it never negotiates unless told.
  void MakeMonster(int k, int size, int hp = 5, int agility = 10, bool negotiates = false) {
    auto& m = tables().monsters;
    m.Set(k, monster::kGroupBonus, size);
    m.Set(k, monster::kHitPointBonus, hp);
    m.Set(k, monster::kAgilityBonus, agility);
    m.Set(k, monster::kNoNegotiation, negotiates ? 0 : 1);
    tables().monster_names.At(k, 0) = "MON" + std::to_string(k);
    tables().monster_names.At(k, 1) = "UNK" + std::to_string(k);
  }
  // Category 1-3 of a floor draws from monsters first-last.
  void Range(int floor, int category, int first, int last) {
    tables().floor_encounters.Set(floor - 1, encounter::FirstMonster(category), first);
    tables().floor_encounters.Set(floor - 1, encounter::LastMonster(category), last);
  }
  // A group in place g as the set-up leaves it: `count` living monsters of `hp` hit points.
  void PlaceGroup(int g, int kind, int count, int hp = 5) {
    state().monster_group_kinds.Cell(g) = static_cast<Number>(kind);
    state().group_counts.Cell(g) = static_cast<Number>(count);
    for (int i = 0; i < count; ++i) {
      state().monster_instances.Set(g, i, instance_field::kMaxHitPoints, hp);
      state().monster_instances.Set(g, i, instance_field::kHitPoints, hp);
    }
  }
  void NoGroupsFrom(int g) {
    for (; g < kMonsterGroups; ++g) state().monster_group_kinds.Cell(g) = kNoGroup;
  }
  int Kind(int g) { return ToInteger(state().monster_group_kinds.Cell(g)); }
  int Count(int g) { return ToInteger(state().group_counts.Cell(g)); }
  int MonsterHp(int g, int i) { return state().monster_instances.Get(g, i, instance_field::kHitPoints); }

  // Runs FIGHT's parts from `from` until one of `stops` is next, or FIGHT returns.
  BattleStep RunUntil(BattleStep from, std::initializer_list<BattleStep> stops) {
    BattleStep step = from;
    while (step != BattleStep::kReturn && std::find(stops.begin(), stops.end(), step) == stops.end()) {
      step = RunStep(*battle_, step);
    }
    return step;
  }

  std::unique_ptr<Battle> battle_;
  Transcript transcript;
};

}  // namespace tavro::test
