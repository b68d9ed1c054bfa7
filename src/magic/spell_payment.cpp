// SPU: payment in points or charges, then the forgetting and the level cost.
#include "magic/spell_payment.hpp"

#include <algorithm>

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kLastFirstSchoolSpell = 40;
constexpr int kForgetFrom = 2;  // SpellMemory 2 and 3 forget the spell
constexpr int kForgetTo = 3;

}  // namespace

void SPU(Game& game) {
  auto& tables = game.state.tables;
  const int caster = ToInteger(game.control(ca::kCurrentCharacter));
  const int spell = ToInteger(game.control(ca::kSpellToPay));
  if (spell < 1 || spell > kLastSchoolSpell) return;
  std::int32_t& current = tables.purse.At(
      caster, spell <= kLastFirstSchoolSpell ? purse::kHolyCurrent : purse::kMagicCurrent);
  if (SpellPointsMode(tables.settings)) {
    current = std::max<std::int32_t>(current - tables.spells.Get(spell, spell::kCost), 0);
  } else {
    // A level with no charge left gives none; the next level's digit is never borrowed from.
    const int level = tables.spells.Get(spell, spell::kLevel);
    if (level >= 1 && level <= 9 && ChargesAt(current, level) > 0) {
      current = WithChargesAt(current, level, ChargesAt(current, level) - 1);
    }
  }
  const int memory = tables.spells.Get(spell, spell::kMemory);
  if (memory >= kForgetFrom && memory <= kForgetTo) SetSpellKnown(tables.characters, caster, spell, false);
  if (memory % 2 == 1) {
    auto& characters = tables.characters;
    const int level = std::max(characters.Get(caster, character_field::kLevel) - 1, 0);
    characters.Set(caster, character_field::kLevel, level);
    if (level < 1) {
      characters.Set(caster, character_field::kStatus, status::kLost);
      tables.purse.At(caster, purse::kExperience) = 0;
    }
  }
}

}  // namespace tavro
