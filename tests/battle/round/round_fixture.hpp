// The round's fixture: a battle ready for its round, with the party's derived values, monster
// kinds built attack by attack, orders set in the state as the orders leave them, and the
// initiative of each member and monster.
#pragma once

#include <string>

#include "../battle_fixture.hpp"
#include "battle/round/round_actions.hpp"
#include "battle/round/round_values.hpp"
#include "common/combat_values.hpp"
#include "scenario/classes.hpp"
#include "scenario/spells.hpp"
#include "scenario/terms.hpp"

namespace tavro::test {

class RoundTest : public BattleTest {
 protected:
  // The battle fixture's game with item 0 as the default writers make it (no attack-count
  // change), the derived values of the party and monster 7 known as "MON7"; the party's
  // square is plain floor.
  Game& Begin(const std::string& script = "") {
    BattleTest::Begin(script);
    tables().items.Cell(0, 6) = 5050;
    MakeMonster(7, 1);
    Derive();
    return game();
  }
  void Derive() { CCHEC3(game()); }

  // Attack a (1-9) of monster k: dice of `faces` faces, `dice` of them, plus `bonus`.
  void Attack(int k, int a, int faces, int dice, int bonus) {
    auto& m = tables().monsters;
    if (m.Get(k, monster::kAttackCount) < a) m.Set(k, monster::kAttackCount, a);
    m.Set(k, monster::AttackFaces(a), faces);
    m.Set(k, monster::AttackDice(a), dice);
    m.Set(k, monster::AttackBonus(a), bonus);
  }

  // The member at a position (1-8) is ordered: command and target as the orders store them.
  void Order(int position, int command, int target = 0, int spell = 0) {
    rows().At(position - 1, battle_field::kCommand) = static_cast<Number>(command);
    rows().At(position - 1, battle_field::kTarget) = static_cast<Number>(target);
    rows().At(position - 1, battle_field::kSpell) = static_cast<Number>(spell);
  }
  void MemberInitiative(int position, Number value) {
    state().initiative.Cell(initiative::kPartyRow, position - 1) = value;
  }
  void MonsterInitiative(int g, int i, Number value) {
    state().initiative.Cell(initiative::MonsterRow(g), i) = value;
  }
  void MonsterAction(int g, int i, int code) {
    state().monster_instances.Set(g, i, instance_field::kAction, code);
  }
  int ActionOf(int g, int i) { return state().monster_instances.Get(g, i, instance_field::kAction); }
  // A class slot with the combat skill (and the thief skill when asked), in use.
  void SkilledClass(int slot, bool combat, bool thief) {
    tables().classes.Set(slot, class_field::kInUse, 1);
    tables().classes.Set(slot, class_field::kCombatSkill, combat ? 1 : 0);
    tables().classes.Set(slot, class_field::kThiefSkill, thief ? 1 : 0);
  }
  int Hp(int record) { return tables().characters.Get(record, character_field::kHitPoints); }
  // Every roll up to the highest bound hits.
  void EveryRollHits() { tables().settings.Set(setting::kLowestHitChance, 99); }
};

}  // namespace tavro::test
