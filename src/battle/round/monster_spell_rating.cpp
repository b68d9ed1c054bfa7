// EvaluateMonsterSpells: in each candidate pass a monster rates every spell it may cast now and
// keeps the best, then scales the best value by its spell weight.
#include <algorithm>
#include <cmath>

#include "battle/round/monster_choice.hpp"
#include "battle/round/round_values.hpp"
#include "magic/spell_draws.hpp"
#include "scenario/control_array.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/monsters.hpp"

namespace tavro {

namespace {

constexpr int kLastHolySpell = 40;
constexpr int kLeaveHitPoints = 99;  // the damage spell's field 4 that leaves a few hit points
constexpr int kNeverWakes = 6;       // the sleep-recovery digit of sleepers that never wake

bool IsSpell(int code) { return monster_action::Action(code) == monster_action::kSpell; }

// Whether anything holds the monster back from spells in this pass.
bool SpellsBarred(Battle& battle, const ChoosingMonster& c, int pass) {
  const FightValues& v = battle.values;
  const ScenarioTables& tables = battle.tables();
  if (v.surprise_state == surprise::kPartySurprised && tables.settings.Cell(25) == 1) return true;
  const int slot = ToInteger(battle.control(ca::kBattleFeatureSlot));
  if (FeatureCodeAt(tables.map_cells, v.battle_x, v.battle_y, slot) == feature::kMagicSeal) return true;
  if (v.round.intelligence > 6 &&
      battle.state().monster_instances.Get(c.g, c.i, instance_field::kSpellFailed) == 1) {
    return true;
  }
  const MonsterCandidates& cand = v.round.candidates[static_cast<std::size_t>(c.g)][static_cast<std::size_t>(c.i)];
  return pass == 2 && IsSpell(cand[0]) && IsSpell(cand[1]) && RandomTimes(battle.game, 10) > 5;
}

bool AlreadyProposed(const MonsterCandidates& cand, int pass, int spell) {
  if (pass >= 1 && IsSpell(cand[0]) && cand[3] == spell) return true;
  return pass == 2 && IsSpell(cand[1]) && cand[4] == spell;
}

bool Admitted(Battle& battle, const ChoosingMonster& c, int pass, int s) {
  const ScenarioTables& tables = battle.tables();
  const SpellTable& spells = tables.spells;
  if (spells.Get(s, spell::kInUse) == 0) return false;
  const int restriction = spells.Get(s, spell::kRestriction);
  if (restriction == 1) return false;
  const int effect = spells.Get(s, spell::kEffect);
  const int level = spells.Get(s, spell::kLevel);
  if (s <= kLastHolySpell) {
    if (effect < 6 || effect > 11 || level > tables.monsters.Get(c.k, monster::kHolySpellLevel)) return false;
  } else {
    if (effect == 4 || effect == 5 || effect == 6 || effect == 8 || effect > 9 ||
        level > tables.monsters.Get(c.k, monster::kMagicSpellLevel)) {
      return false;
    }
  }
  // During the rounds element 14 holds the encounter kind alone: 4 the square's fixed monsters.
  const Number kind = battle.control(ca::kBattleCarry);
  if (kind > 3 && (restriction == 3 || restriction == 5)) return false;
  if (kind < 4 && (restriction == 2 || restriction == 4)) return false;
  const RoundValues& r = battle.values.round;
  if (AlreadyProposed(r.candidates[static_cast<std::size_t>(c.g)][static_cast<std::size_t>(c.i)], pass, s)) {
    return false;
  }
  const MonsterInstances& instances = battle.state().monster_instances;
  const int school = s <= kLastHolySpell ? 0 : 1;
  if (SpellPointsMode(tables.settings)) {
    return instances.Get(c.g, c.i, instance_field::SpellStock(school, 0)) >= spells.Get(s, spell::kCost);
  }
  // Levels 1-4 are the low digits of the first field, 5-8 of the second, 9 its fifth digit; a
  // level of 0 reads a tenth of the first field, whose units digit is never a charge.
  const double weight = level == 9 ? 10000 : std::pow(10.0, Mod(level - 1, 4));
  const int stock = instances.Get(c.g, c.i, instance_field::SpellStock(school, level < 5 ? 0 : 1));
  return Mod(Int(stock / weight), 10) >= 1;
}

// The worth of one admitted spell, and whether it counts as hostile.
Number SpellWorth(Battle& battle, int s, bool& hostile) {
  const ScenarioTables& tables = battle.tables();
  const SpellTable& spells = tables.spells;
  const RoundValues& r = battle.values.round;
  const int effect = spells.Get(s, spell::kEffect);
  const int f4 = spells.Get(s, spell::kParameter2);
  const int f5 = spells.Get(s, spell::kParameter3);
  const bool one_target = spells.Get(s, spell::kParameter1) == 1;
  const int scope = ScopeFactor(battle, s);
  const int casters = one_target ? 1 : r.caster_count;
  const int damage = ToInteger(Int((f4 + 1) / 2.0 * f5));
  // The damage times the scope in single precision: a spell's whole-number parameters may
  // take the products past 32 bits.
  const Number scoped_damage = Checked(static_cast<double>(damage) * scope);
  const bool tactical = battle.values.tactics_level > 2 && r.intelligence > 5;
  auto damage_worth = [&]() -> Number {
    hostile = true;
    if (r.intelligence > 7 && static_cast<Number>(r.target_hp) > Checked(static_cast<double>(damage) * 30)) return 1;
    return scoped_damage;
  };
  if (s <= kLastHolySpell) {
    switch (effect) {
      case 6:
        if (f4 == kLeaveHitPoints) {
          hostile = true;
          return static_cast<Number>(50 * scope);
        }
        return damage_worth();
      case 7: return Checked(static_cast<double>(scoped_damage) + 1);
      case 8: hostile = true; return static_cast<Number>(13 * scope);
      case 9: hostile = true; return static_cast<Number>(14 * scope);
      case 10:
        hostile = true;
        if (!tactical) return static_cast<Number>(15 * scope);
        return r.mass_spell_count > RandomTimes(battle.game, 3) ? 0 : static_cast<Number>(casters * 16);
      case 11:
        hostile = true;
        if (!tactical) return static_cast<Number>(16 * scope);
        return r.mass_spell_count > RandomTimes(battle.game, 4) ? 0 : static_cast<Number>(casters * 17);
      default: return 0;
    }
  }
  switch (effect) {
    case 1:
    case 2:
    case 3: return damage_worth();
    case 7:
      hostile = true;
      if (r.intelligence > 7 && f4 == 1 &&
          ReadStoredDigits(tables.settings.Cell(66), setting::kSleepRecovery) == kNeverWakes) {
        return static_cast<Number>(20 * scope);
      }
      return Checked((11.5 + f4) * scope);
    case 9:
      if (RandomTimes(battle.game, 10) <= 2 && battle.values.tactics_level != 1) {
        hostile = true;
        // In single precision: a whole-number parameter far below 0 takes the product past
        // 32 bits.
        return Checked(static_cast<double>(std::min(f4, 5)) * scope);
      }
      return 0;
    default: return 0;
  }
}

}  // namespace

bool EvaluateMonsterSpells(Battle& battle, const ChoosingMonster& c, int pass, bool rescan) {
  RoundValues& r = battle.values.round;
  const MonsterInstances& instances = battle.state().monster_instances;
  if (!rescan) {
    bool stocked = false;
    for (int field = 4; field <= 7; ++field) stocked = stocked || instances.Cell(c.g, c.i, field) != 0;
    if (r.spell_weight == 0 || !stocked) {
      r.spell_value = 0;
      return false;
    }
  }
  r.spell_value = 0;
  if (SpellsBarred(battle, c, pass)) return false;
  int& slot = r.candidates[static_cast<std::size_t>(c.g)][static_cast<std::size_t>(c.i)][static_cast<std::size_t>(pass + 3)];
  for (int s = 1; s <= kLastSchoolSpell; ++s) {
    if (!Admitted(battle, c, pass, s)) continue;
    bool hostile = false;
    double value = SpellWorth(battle, s, hostile);
    if (hostile) r.hostile_spell = 1;
    if (battle.values.tactics_level == 5) value += Int(RandomTimes(battle.game, 20));
    if (r.intelligence < 5) value += LowIntelligenceJitter(battle, r.intelligence);
    if (value > r.spell_value) {
      slot = s;
      r.spell_value = Checked(value);
    }
  }
  double value = r.spell_value;
  if (r.intelligence == 5) value += Int(RandomTimes(battle.game, 3)) - 1;
  if (r.spell_weight == 6 || (r.spell_weight == 5 && r.hostile_spell == 1)) {
    r.spell_value = Checked(value * 30);
    return true;
  }
  if (RandomTimes(battle.game, 6) < r.spell_weight && r.spell_weight > 2) value *= r.spell_weight * 6;
  if (r.spell_weight == 1) value = Int(value / 3);
  r.spell_value = Checked(value);
  return false;
}

}  // namespace tavro
