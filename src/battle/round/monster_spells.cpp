// CastMonsterSpell: a monster pays for the spell it chose and hands it to SPL, which announces
// it, refuses it when the monster's spells are sealed or lost, and carries it out.
#include <cmath>

#include "battle/round/round_actions.hpp"
#include "battle/round/round_values.hpp"
#include "magic/spell_casting.hpp"
#include "scenario/control_array.hpp"

namespace tavro {

namespace {
constexpr int kLastHolySpell = 40;
}  // namespace

void CastMonsterSpell(Battle& battle, int g, int i) {
  MonsterInstances& instances = battle.state().monster_instances;
  const SpellTable& spells = battle.tables().spells;
  const int s = instances.Get(g, i, instance_field::kChosenSpell);
  const int school = s <= kLastHolySpell ? 0 : 1;
  MonsterInstanceField field = instance_field::SpellStock(school, 0);
  double price = 0;
  if (SpellPointsMode(battle.tables().settings)) {
    price = spells.Get(s, spell::kCost);
    // Too few points: the monster passes its turn without a word.
    if (price > instances.Cell(g, i, field.cell)) return;
  } else {
    // The choice offered only spells whose level still has a charge, so nothing is tested.
    const int level = spells.Get(s, spell::kLevel);
    field = instance_field::SpellStock(school, level < 5 ? 0 : 1);
    price = level == 9 ? 10000 : std::pow(10.0, Mod(level - 1, 4));
  }
  // Paid in single precision: a hand-edited negative cost raises the points, past 32 bits
  // when paid often enough.
  Number& cell = instances.Cell(g, i, field.cell);
  cell = Checked(static_cast<double>(cell) - price);
  const int target = monster_action::Target(ToInteger(instances.Cell(g, i, instance_field::kAction.cell)));
  battle.control(ca::kSpellCode) = static_cast<Number>(spell_code::kMonster + s);
  battle.control(ca::kSpellCasterTarget) = static_cast<Number>(i * 1000 + g * 100 + target);
  SPL(battle.game);
}

}  // namespace tavro
