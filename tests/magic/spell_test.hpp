// The spell effects' fixture: four members (records 0-3 at positions 1-4) on floor 1, two
// monster groups in battle, and the codes and element 12 the callers hand to SPL.
#pragma once

#include <limits>
#include <string>

#include "magic/spell_frame.hpp"
#include "magic_test.hpp"

namespace tavro::test {

class SpellTest : public MagicTest {
 protected:
  static constexpr int kSpell = 5;         // a first-school spell
  static constexpr int kMagicSpell = 45;  // a second-school spell
  // The foot of a whole number's range, which only a hand-edited file holds.
  static constexpr int kFootOfWhole = std::numeric_limits<int>::min();

  Game& Build(const std::string& script = "") {
    Game& g = Begin(script);
    for (int p = 1; p <= 4; ++p) run().AddMember(p, p - 1, 10, 30);
    tables().party.Set(party_field::kFloorFacing, 100);
    tables().party.Set(party_field::kSquare, SquareCode(5, 5));
    MakeGroup(0, 5, 3, 20);
    MakeGroup(1, 7, 2, 20);
    NoGroupsFrom(2);
    return g;
  }

  // A member's cast outside battle, in battle, and a monster's cast.
  int Outside(int spell, int caster, int target) { return CastSpell(spell, caster * 100 + target); }
  int InBattleCast(int spell, int caster, int target) {
    return CastSpell(100 + spell, caster * 100 + target);
  }
  int ByMonster(int spell, int group, int instance, int target) {
    return CastSpell(200 + spell, instance * 1000 + group * 100 + target);
  }

  int Level(int record) { return tables().characters.Get(record, character_field::kLevel); }
  void SetStatus(int record, int status) {
    tables().characters.Set(record, character_field::kStatus, status);
  }
  void SetHp(int record, int hp) { tables().characters.Set(record, character_field::kHitPoints, hp); }
  Number& Row(int position, int field) { return rows().At(position - 1, field); }
  void SetMonster(int g, int i, MonsterInstanceField f, int value) { instances().Set(g, i, f, value); }
};

}  // namespace tavro::test
