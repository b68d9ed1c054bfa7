// The spells' and miracles' fixture: a headless game with a party, spell records, monster
// groups, scripted draws, a transcript of every text and a count of the message waits.
#pragma once

#include <string>
#include <vector>

#include "common/grid_text.hpp"
#include "magic/spell_casting.hpp"
#include "procedure_test.hpp"
#include "scenario/terms.hpp"
#include "transcript.hpp"

namespace tavro::test {

class MagicTest : public ProcedureTest {
 protected:
  // A fresh game whose input is the script. Every message wait takes one virtual hundredth,
  // so Waits() counts them.
  Game& Begin(const std::string& script = "") {
    Game& g = Start(script);
    transcript.Listen(screen());
    control(ca::kMessageWait) = kCountedWait;
    return g;
  }

  CommonGame& run() { return *run_; }
  Game& game() { return *game_; }
  ScenarioTables& tables() { return run_->tables(); }
  Number& control(int element) { return game_->control(element); }
  platform::Random& random() { return run_->headless.random(); }
  std::int64_t Waits() const { return run_->headless.clock().Now(); }
  // The scripted draws, which the test expects to be used up exactly.
  void Draws(const std::vector<float>& values) { random().Script(values); }
  std::size_t DrawsLeft() { return random().ScriptedLeft(); }

  // A spell record: in use, learning chance 50, the level, its effect and fields 3-5.
  void MakeSpell(int spell, int effect, int f3, int f4, int f5, const std::string& name = "SPELL",
                 int level = 1) {
    auto& row = tables().spells.Row(spell);
    row[0] = 501;
    row[1] = static_cast<Number>(level);
    row[2] = static_cast<Number>(effect);
    row[3] = static_cast<Number>(f3);
    row[4] = static_cast<Number>(f4);
    row[5] = static_cast<Number>(f5);
    tables().spell_names.At(spell) = name;
  }

  // Group g of monster row `kind`: `count` monsters of `hp` hit points, shown by its name.
  void MakeGroup(int g, int kind, int count, int hp, const std::string& name = "") {
    auto& state = game_->state;
    state.monster_group_kinds.Cell(g) = static_cast<Number>(kind);
    state.group_counts.Cell(g) = static_cast<Number>(count);
    state.group_unidentified.Cell(g) = 0;
    state.group_kills.Cell(g) = static_cast<Number>(kind * 100);
    tables().monster_names.At(kind, 0) = name.empty() ? "MON" + std::to_string(g) : name;
    tables().monster_names.At(kind, 1) = "UNKNOWN" + std::to_string(g);
    for (int i = 0; i < count; ++i) {
      state.monster_instances.Set(g, i, instance_field::kMaxHitPoints, hp);
      state.monster_instances.Set(g, i, instance_field::kHitPoints, hp);
    }
  }
  // No group in slots from g on.
  void NoGroupsFrom(int g) {
    for (; g < kMonsterGroups; ++g) game_->state.monster_group_kinds.Cell(g) = kNoGroup;
  }
  int MonsterHp(int g, int i) {
    return game_->state.monster_instances.Get(g, i, instance_field::kHitPoints);
  }
  MonsterInstances& instances() { return game_->state.monster_instances; }

  // Runs SPL with the code and element 12; returns element 11 after it.
  int CastSpell(int code, int caster_target) {
    control(ca::kSpellCode) = static_cast<Number>(code);
    control(ca::kSpellCasterTarget) = static_cast<Number>(caster_target);
    SPL(*game_);
    return ToInteger(control(ca::kSpellOutcome));
  }

  int Status(int record) { return run_->Status(record); }
  int HitPoints(int record) { return run_->HitPoints(record); }
  BattleMembers& rows() { return run_->rows(); }

  static constexpr int kCountedWait = 20;
  Transcript transcript;
};

}  // namespace tavro::test
