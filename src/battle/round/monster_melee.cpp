// MonsterMelee: a monster swings its attacks at one member; hits deal damage, a critical hit
// drops the member to 0 hit points, and the special attacks are rolled against the member's
// saves and the resistances of its items. What landed is carried out by the melee's effects.
#include "battle/round/hit_rules.hpp"
#include "battle/round/monster_melee.hpp"
#include "battle/round/round_actions.hpp"
#include "common/grid_text.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_frame.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/characters.hpp"
#include "scenario/control_array.hpp"
#include "scenario/monsters.hpp"

namespace tavro {

namespace {

constexpr int kDeadFrom = 20000;
constexpr int kGuardOrder = member_command::kGuard;

struct Struck {
  int position = 0;
  int record = 0;
};

// One of an item's resistances to a melee effect: whether the item has it, its cancelling
// chance and the carry bit that lets it work while merely carried.
struct MeleeResistance {
  ItemField present;
  ItemField chance;
  CarryEffect carry;
};
constexpr MeleeResistance kCriticalResistance{item::kCriticalResistance, item::kCriticalNullify,
                                              CarryEffect::kCriticalResist};
constexpr MeleeResistance kDrainResistance{item::kDrainResistance, item::kDrainMeleeNullify,
                                           CarryEffect::kDrainResist};
constexpr MeleeResistance kPoisonResistance{item::kPoisonResistance, item::kPoisonMeleeNullify,
                                            CarryEffect::kPoisonResist};
constexpr MeleeResistance kParalysisResistance{item::kParalysisResistance, item::kParalysisMeleeNullify,
                                               CarryEffect::kParalysisResist};
constexpr MeleeResistance kPetrifyResistance{item::kPetrifyResistance, item::kPetrifyMeleeNullify,
                                             CarryEffect::kPetrifyResist};

// Whether the item in the slot has the resistance, counts, and cancels by its roll.
bool ItemCancels(Battle& battle, Number code, const MeleeResistance& resistance) {
  const ScenarioTables& tables = battle.tables();
  const int item = slot_code::Item(code);
  if (tables.items.Get(item, resistance.present) == 0 || !ItemEffectWorks(tables, code, resistance.carry)) {
    return false;
  }
  return RandomTimes(battle.game, 100) < static_cast<Number>(tables.items.Get(item, resistance.chance));
}

template <class Fn>
void ForFilledSlots(const ScenarioTables& tables, int record, Fn fn) {
  const int slots = ItemSlotCount(tables.settings);
  for (int slot = 1; slot <= slots; ++slot) {
    const Number code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
    if (code == 0) continue;
    if (!fn(code)) return;
  }
}

Number HitChance(Battle& battle, const Struck& s, int level) {
  const ScenarioTables& tables = battle.tables();
  const SystemSettings& settings = tables.settings;
  const BattleMembers& rows = battle.state().battle_members;
  const int status = tables.characters.Get(s.record, character_field::kStatus);
  int penalty = rows.At(s.position - 1, battle_field::kCommand) == kGuardOrder ? 10 : 0;
  if (!status::Able(status)) penalty -= 20;
  double difference = 0;
  if (settings.Cell(38) < 2) {
    difference = tables.characters.Get(s.record, character_field::kProtection) -
                 static_cast<double>(rows.At(s.position - 1, battle_field::kArmourClass));
  } else {
    difference = Int(tables.characters.Get(s.record, character_field::kLevel) / 2.0) - 5;
  }
  const Number armour_term = ArmourTerm(settings.Get(setting::kArmourTerm), ToInteger(difference));
  return Checked(static_cast<double>(LevelTerm(settings.Get(setting::kMonsterLevelTerm), level)) - armour_term +
                 settings.Get(setting::kMonsterBaseHit) - penalty);
}

// Both numbers of the critical test are drawn whenever the test is reached; the member's
// items are searched only when the critical hit is tried.
bool CriticalLands(Battle& battle, const MonsterTable& monsters, int k, const Struck& s, int level,
                   bool armour_mode_damage, bool got_through) {
  const bool level_roll = !(static_cast<Number>(level) < RandomTimes(battle.game, 100));
  const Number absorbed_roll = RandomTimes(battle.game, 20);
  const bool absorbed = armour_mode_damage && !got_through && absorbed_roll < 19;
  if (monsters.Get(k, monster::kCriticalAttack) == 0 || !level_roll || absorbed) return false;
  bool cancelled = false;
  ForFilledSlots(battle.tables(), s.record, [&](Number code) {
    cancelled = ItemCancels(battle, code, kCriticalResistance);
    return !cancelled;
  });
  return !cancelled;
}

}  // namespace

void MonsterMelee(Battle& battle, int g, int i, int target) {
  Game& game = battle.game;
  const ScenarioTables& tables = battle.tables();
  const MonsterTable& monsters = tables.monsters;
  const BattleMembers& rows = battle.state().battle_members;
  auto& screen = battle.screen();
  const int k = GroupMonster(game, g);
  const Struck s{target, MemberRecord(tables.party, target)};
  CharacterRecords& characters = battle.tables().characters;
  const int status = characters.Get(s.record, character_field::kStatus);

  MonsterMeleeOutcome outcome;
  outcome.target_was_dead = status >= kDeadFrom ? 1 : 0;
  PrintAt(screen, 24, 8, kMonsterColour,
          ShownMonsterName(game, g) + " は " + MemberName(game, s.record) + " を");

  const int level = monsters.Get(k, monster::kLevel);
  const Number chance = HitChance(battle, s, level);
  const HitBounds bounds = ReadHitBounds(tables.settings);
  const int attacks = monsters.Get(k, monster::kAttackCount);
  const bool armour_mode_damage = tables.settings.Cell(38) == 2;
  const bool armour_reduces = tables.settings.Cell(38) != 1;
  const double armour = static_cast<double>(rows.At(target - 1, battle_field::kArmourClass)) -
                        characters.Get(s.record, character_field::kProtection);
  int hits = 0;
  bool got_through = false;
  int dealt = 0;
  for (int a = 1; a <= attacks; ++a) {
    if (!RollHits(RollPercent(game), bounds, chance)) continue;
    ++hits;
    int hit = monsters.Get(k, monster::AttackBonus(a)) +
              RollDice(game, monsters.Get(k, monster::AttackDice(a)), monsters.Get(k, monster::AttackFaces(a)));
    if (armour_reduces) {
      if (armour > 9) {
        got_through = true;
      } else {
        hit = ToInteger(hit + armour - 10);
        if (hit < 0) {
          hit = 0;
        } else {
          got_through = true;
        }
      }
    }
    dealt += hit;
  }
  outcome.damage_dealt = dealt;

  const bool sealed = battle.state().monster_instances.Get(g, i, instance_field::kMeleeSealed) == 1;
  if (hits > 0 && !sealed) {
    if (CriticalLands(battle, monsters, k, s, level, armour_mode_damage, got_through)) {
      PrintAt(screen, 24, 10, "攻撃して致命傷を与えた");
      characters.Set(s.record, character_field::kHitPoints, 0);
      ApplyMonsterMeleeEffects(battle, g, target, outcome, MeleeEffectsEntry::kAfterDrain);
      return;
    }
    if (!(armour_mode_damage && !got_through)) {
      const BattleMembers& r = rows;
      const Number luck = r.At(target - 1, battle_field::kAbilities + 6);
      const double save = status::Able(status)
                              ? 2.0 * r.At(target - 1, battle_field::kAbilities + 1) + luck
                              : 0;
      const double scale = 2.0 * battle.control(ca::kReferenceAbility) + 5;
      // r x K x 3: r x K is rounded to single precision before the x 3, so the product can
      // land a step off r x 3K, and a save equal to the whole number there decides.
      auto condition_roll = [&] { return Checked(static_cast<double>(RandomTimes(game, scale)) * 3); };
      // Each save draws its number whether or not the monster has the attack.
      const int drain = monsters.Get(k, monster::kDrainLevels);
      if (RandomTimes(game, scale) > luck && drain > 0) outcome.drain_levels = drain;
      if (condition_roll() > save && monsters.Get(k, monster::kPoisonAttack) != 0) {
        outcome.poison_landed = 1;
      }
      if (condition_roll() > save && monsters.Get(k, monster::kParalyzeAttack) != 0) {
        outcome.paralysis_landed = 1;
      }
      if (condition_roll() > save && monsters.Get(k, monster::kPetrifyAttack) != 0) {
        outcome.petrification_landed = 1;
      }
      ForFilledSlots(tables, s.record, [&](Number code) {
        if (ItemCancels(battle, code, kDrainResistance)) outcome.drain_levels = 0;
        if (ItemCancels(battle, code, kPoisonResistance)) outcome.poison_landed = 0;
        if (ItemCancels(battle, code, kParalysisResistance)) outcome.paralysis_landed = 0;
        if (ItemCancels(battle, code, kPetrifyResistance)) outcome.petrification_landed = 0;
        return true;
      });
    }
  }
  PrintAt(screen, 26, 10, WholeNumberText(attacks) + " 回攻撃して");
  if (hits == 0) {
    ApplyMonsterMeleeEffects(battle, g, target, outcome, MeleeEffectsEntry::kMiss);
    return;
  }
  PrintAt(screen, 28, 12, WholeNumberText(dealt) + " の" + Term(game, term::kDamage) + "を与えた");
  characters.Set(s.record, character_field::kHitPoints,
                 HitPointsLess(characters.Get(s.record, character_field::kHitPoints), dealt));
  ApplyMonsterMeleeEffects(battle, g, target, outcome,
                           outcome.drain_levels > 0 ? MeleeEffectsEntry::kDrain : MeleeEffectsEntry::kAfterDrain);
}

}  // namespace tavro
