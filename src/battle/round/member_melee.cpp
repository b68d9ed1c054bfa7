// MemberMelee: a member strikes one monster with its attack count of swings; hits may be
// critical, the damage is scaled by the scenario's formulas, a monster may fall, and the
// member's weapon may corrode on it.
#include <array>
#include <cmath>

#include "battle/armour_change.hpp"
#include "battle/round/hit_rules.hpp"
#include "battle/round/round_actions.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_frame.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/classes.hpp"
#include "scenario/monsters.hpp"

namespace tavro {

namespace {

// The four abilities of the melee rules: strength, agility, dexterity and luck.
constexpr std::array<int, 4> kMeleeAbilities = {0, 4, 5, 6};
// The items whose attack-count modifiers count, shoes first.
constexpr std::array<int, 7> kWornFields = {battle_field::kShoes,  battle_field::kWeapon,
                                            battle_field::kArmour, battle_field::kHelmet,
                                            battle_field::kShield, battle_field::kGauntlets,
                                            battle_field::kAccessory};
// AbilityHitFactor of strength (units digit) and of the other three abilities.
constexpr std::array<int, 10> kStrengthHitFactor = {1, 2, 3, 5, 7, 10, 1, 1, 1, 0};
// Strength's largest factor sits at digit 5 and the others' at digit 6; the remaining digits give
// 0 or 1.
constexpr std::array<int, 10> kOtherHitFactor = {0, 1, 2, 3, 5, 7, 10, 0, 0, 0};
// The factor of a digit of SystemSettings element 76. A negative element gives negative
// digits, which name no factor.
int HitFactor(const std::array<int, 10>& factors, int digit) {
  // The digit is checked against 0-9 before it indexes the ten-entry table.
  return factors[static_cast<std::size_t>(CheckedIndex(digit, 0, 9, "ability hit factor digit"))];
}
constexpr int kNoCriticals = 4;     // the fighter-thieves' critical setting that bars them
constexpr int kSlowCriticals = 5;   // the one that scales their chance by 7 / 10

// One member's attack on one monster, built once by StartMelee and carried through every swing;
// hits, damage and critical_tested build up across swings, so a Melee serves one action only.
struct Melee {
  int m = 0;       // party index
  int record = 0;
  // Decoded from the target cell as INT(target / 10) and target mod 10, so 23 is group 2, slot 3.
  int g = 0;
  int i = 0;
  int k = 0;       // the group's monster
  int level = 0;
  int class_slot = 0;
  // Each is true when the class's skill field is nonzero.
  bool combat = false;
  bool thief = false;
  int count = 0;   // AttackCount
  std::array<Number, 4> averages{};  // AbilityAverages of kMeleeAbilities
  int kind = 0;
  int dice = 0;
  int faces = 0;
  int constant = 0;
  int critical_base = 0;
  int hits = 0;
  Number damage = 0;
  // Set by the first hit that reaches the test, so later hits skip it.
  bool critical_tested = false;
};

// INT((S - 50 + base) / 2) + 1 in single precision: the ceiling and the race's base are whole
// values of the file, whose sum may pass 32 bits.
Number AbilityAverage(const ScenarioTables& tables, int race, int ability) {
  // Below a ceiling of 50 the race is ignored. Example: ceiling 60 and base 8 give a sum of 18 and
  // an average of INT(9) + 1 = 10.
  const int ceiling = tables.settings.Get(setting::kNormalAbilityMaximum);
  if (ceiling < 50) return Checked(static_cast<double>(Int(ceiling / 2.0)) + 1);
  const int base = tables.races.Get(race, race_field::BaseAbility(ability));
  const Number sum = Checked(static_cast<double>(Checked(ceiling - 50.0)) + base);
  return Checked(static_cast<double>(Int(sum / 2.0)) + 1);
}

// Positive and zero modifiers add to a floor, negative ones are applied after the cap, and the
// result is at least 1. Example: interval 5, a combat class at level 12 gives INT(12 / 5) + 1 = 3;
// a floor of 4 raises it to 4, a cap of 10 keeps it, and a reduction of -2 leaves 2. The cap is
// applied after the floor, so it wins when they cross.
int AttackCount(const Battle& battle, const Melee& a) {
  const ScenarioTables& tables = battle.game.state.tables;
  int reduction = 0;
  int floor = 0;
  for (const int field : kWornFields) {
    const int item = ToInteger(battle.game.state.battle_members.At(a.m, field));
    const int modifier = tables.items.Get(item, item::kAttackCountChange);
    (modifier < 0 ? reduction : floor) += modifier;
  }
  int divisor = tables.settings.Get(setting::kAttackGainInterval);
  // A class without the combat skill gains a swing only every ten intervals.
  if (!a.combat) divisor *= 10;
  int n = ToInteger(Int(static_cast<double>(a.level) / divisor)) + 1;
  const int cap = tables.settings.Get(setting::kMostAttacks);
  if (n < floor) n = floor;
  if (n > cap) n = cap;
  n += reduction;
  return n < 1 ? 1 : n;
}

Melee StartMelee(Battle& battle, int m) {
  const ScenarioTables& tables = battle.tables();
  const BattleMembers& rows = battle.state().battle_members;
  Melee a;
  a.m = m;
  a.record = MemberRecord(tables.party, m + 1);
  const Number target = rows.At(m, battle_field::kTarget);
  a.g = ToInteger(Int(target / 10.0));
  a.i = Mod(target, 10);
  a.k = GroupMonster(battle.game, a.g);
  a.level = tables.characters.Get(a.record, character_field::kLevel);
  a.class_slot = tables.characters.Get(a.record, character_field::kClass);
  a.combat = tables.classes.Get(a.class_slot, class_field::kCombatSkill) != 0;
  a.thief = tables.classes.Get(a.class_slot, class_field::kThiefSkill) != 0;
  a.count = AttackCount(battle, a);
  const int race = tables.characters.Get(a.record, character_field::kRace);
  for (std::size_t j = 0; j < kMeleeAbilities.size(); ++j) {
    a.averages[j] = AbilityAverage(tables, race, kMeleeAbilities[j]);
  }
  a.kind = tables.monsters.Get(a.k, monster::kKind);
  const int weapon = ToInteger(rows.At(m, battle_field::kWeapon));
  if (weapon >= 1) {
    a.dice = tables.items.Get(weapon, item::kDamageDice);
    a.faces = tables.items.Get(weapon, item::kDamageFaces);
    a.constant = tables.items.Get(weapon, item::kDamageConstant);
  } else {
    // Bare hands: a fighter-thief's die has 8 faces, anyone else's 2.
    const bool both = tables.classes.Get(a.class_slot, class_field::kCombatSkill) == 1 &&
                      tables.classes.Get(a.class_slot, class_field::kThiefSkill) == 1;
    a.dice = 1;
    a.constant = 0;
    a.faces = both ? 8 : 2;
  }
  // Integer division: level 45 gives 5 + 2 = 7.
  a.critical_base = 5 + a.level / 20;
  return a;
}

// The base, the level term and the armour term, plus each ability's distance from its average
// times its factor, plus the hit bonus, less a penalty; a swamp adds 20 to the penalty, a combat
// class takes 5 off, and a monster whose state is above 0 takes 20 off.
Number HitChance(Battle& battle, const Melee& a) {
  const ScenarioTables& tables = battle.tables();
  const SystemSettings& settings = tables.settings;
  const BattleMembers& rows = battle.state().battle_members;
  const MonsterInstances& instances = battle.state().monster_instances;
  int penalty = battle.values.in_swamp == 1 ? 20 : 0;
  if (a.combat) penalty -= 5;
  if (instances.Get(a.g, a.i, instance_field::kState) > 0) penalty -= 20;
  // At settings cell 38 of 2 or more the armour comes from the monster's level instead: level 7
  // gives 5 - INT(3.5) = 2.
  const int armour = settings.Cell(38) < 2
                         ? instances.Get(a.g, a.i, instance_field::kArmourClass)
                         : 5 - ToInteger(Int(tables.monsters.Get(a.k, monster::kLevel) / 2.0));
  double chance = settings.Get(setting::kMemberBaseHit) +
                  LevelTerm(settings.Get(setting::kMemberLevelTerm), a.level) +
                  static_cast<double>(ArmourTerm(settings.Get(setting::kArmourTerm), armour));
  // Each setting is a digit that chooses a factor; a strength digit of 3 adds 5 per point of
  // strength above its average and takes 5 per point below.
  const std::array<int, 4> factors = {HitFactor(kStrengthHitFactor, settings.Get(setting::kStrengthHitTerm)),
                                      HitFactor(kOtherHitFactor, settings.Get(setting::kAgilityHitTerm)),
                                      HitFactor(kOtherHitFactor, settings.Get(setting::kDexterityHitTerm)),
                                      HitFactor(kOtherHitFactor, settings.Get(setting::kLuckHitTerm))};
  for (std::size_t j = 0; j < kMeleeAbilities.size(); ++j) {
    const Number ability = rows.At(a.m, battle_field::kAbilities + kMeleeAbilities[j]);
    chance += (static_cast<double>(ability) - a.averages[j]) * factors[j];
  }
  chance += rows.At(a.m, battle_field::kHitBonus);
  return Checked(chance - penalty);
}

// Calls fn(item, slot code) for every slot in order while fn returns true.
template <class Fn>
void ScanSlots(const ScenarioTables& tables, int record, Fn fn) {
  const int slots = ItemSlotCount(tables.settings);
  for (int slot = 1; slot <= slots; ++slot) {
    const Number code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
    if (!fn(slot_code::Item(code), code)) return;
  }
}

// True only when RestrictionsBarring reports nothing barring the item.
bool ItemFitsMember(const ScenarioTables& tables, int record, int item) {
  return RestrictionsBarring(tables, record, item) == 0;
}

// The critical test of the first swing that hits.
bool CriticalHit(Battle& battle, Melee& a) {
  const ScenarioTables& tables = battle.tables();
  // A resistant monster returns before the flag is set, so each of its hits asks again and each
  // gets false.
  if (a.critical_tested || tables.monsters.Get(a.k, monster::kCriticalResistant) != 0) return false;
  a.critical_tested = true;
  int factor = 3;
  int critical_item = -1;
  ScanSlots(tables, a.record, [&](int item, Number code) {
    if (!ItemEffectWorks(tables, code, CarryEffect::kCriticalHit) ||
        !ItemFitsMember(tables, a.record, item)) {
      return true;
    }
    factor = 2;
    if (tables.items.Get(item, item::kCriticalHit) == 0) return true;
    critical_item = item;
    return false;
  });
  Number base = static_cast<Number>(a.critical_base);
  if (critical_item < 0) {
    const int setting =
        ReadStoredDigits(tables.settings.Cell(73), setting::kFighterThiefCritical);
    if (!a.thief || !a.combat || setting == kNoCriticals) return false;
    // Setting 5 gives 0.7; the others give (3s + 10) / 10, so setting 0 gives 1 and setting 2
    // gives 1.6.
    const Number scale = setting == kSlowCriticals ? Checked(7 / 10.0) : Checked((3.0 * setting + 10) / 10);
    base = Checked(static_cast<double>(base) * scale);
  }
  Number chance = Checked(static_cast<double>(base) * factor / 2);
  if (chance > 99) chance = 99;
  // The item's least chance is applied after the cap of 99, so it is the last bound on the chance.
  if (critical_item >= 0) {
    const int least = LowestCriticalChance(CriticalHitFrequency(tables.items, critical_item));
    if (chance < static_cast<Number>(least)) chance = static_cast<Number>(least);
  }
  // The swing is critical when the roll is at most the chance.
  return !(chance < RandomTimes(battle.game, 100));
}

// The weapon's constant, the damage bonus and the dice; each working protection item against the
// monster's kind doubles the sum, so two such items quadruple it. Example: constant 2, bonus 1 and
// 2d6 rolling 4 and 5 give 12, and an armour class of -3 leaves 9.
void AddHitDamage(Battle& battle, Melee& a) {
  const ScenarioTables& tables = battle.tables();
  ++a.hits;
  Number d = Checked(a.constant + static_cast<double>(battle.state().battle_members.At(a.m, battle_field::kDamageBonus)));
  for (int die = 0; die < a.dice; ++die) d = Checked(static_cast<double>(d) + RollDie(battle.game, a.faces));
  ScanSlots(tables, a.record, [&](int item, Number code) {
    if (ItemEffectWorks(tables, code, CarryEffect::kProtect) && ItemFitsMember(tables, a.record, item) &&
        ProtectsAgainstKind(tables.items, item, a.kind)) {
      d = Checked(static_cast<double>(d) * 2);
    }
    return true;
  });
  if (tables.settings.Cell(38) != 1) {
    // Only a negative armour class takes something off each hit.
    const int armour = tables.monsters.Get(a.k, monster::kArmourClass);
    if (armour < 0) {
      d = Checked(static_cast<double>(d) + armour);
      if (d < 0) d = 0;
    }
  }
  // The damage accumulates over every swing that hits.
  a.damage = Checked(static_cast<double>(a.damage) + d);
}

// Term 1 adds the root of the level; terms 10-29 add INT(level / (term - 9)); higher terms raise D
// by a percentage. Example: term 55 at level 18 gives a factor of 3 x INT(18 / 6) + 100 = 109, so
// a D of 50 becomes INT(54.5) = 54. Other terms leave D unchanged.
double LevelDamageTerm(int term, int level, double d) {
  // D x factor is rounded before the division: a large total times a large factor passes 2^24.
  auto scaled = [&](int step, int offset) {
    const double factor = step * std::floor(level / static_cast<double>(term - offset)) + 100;
    return std::floor(Divide(Checked(d * factor), 100));
  };
  if (term == 1) return d + std::floor(std::sqrt(static_cast<double>(level)));
  if (term >= 10 && term <= 29) return d + std::floor(level / static_cast<double>(term - 9));
  if (term >= 30 && term <= 49) return scaled(1, 29);
  if (term >= 50 && term <= 69) return scaled(3, 49);
  if (term >= 70 && term <= 89) return scaled(5, 69);
  if (term >= 90) return scaled(10, 89);
  return d;
}

// D + c x, or D x (100 + c x) / 100, each operation rounded in turn: the total is not floored
// between the terms, so a fraction carried from one term makes the next product inexact.
Number AbilityDamageTerm(int form, Number x, Number d) {
  const auto times = [&](int c) { return Checked(static_cast<double>(c) * x); };
  const auto add = [&](int c) { return Checked(static_cast<double>(d) + times(c)); };
  const auto scale = [&](int c) {
    const Number factor = Checked(100 + static_cast<double>(times(c)));
    return Divide(Checked(static_cast<double>(d) * factor), 100);
  };
  switch (form) {
    case 1: return add(1);
    case 2: return add(3);
    case 3: return add(5);
    case 4: return add(10);
    case 5: return scale(1);
    case 6: return scale(5);
    case 7: return scale(10);
    case 8: return scale(20);
    default: return d;
  }
}

// The level term is applied first, then the strength, agility, dexterity and luck terms in turn,
// each on the previous result; only the final value is rounded with Int. Cell 77 and the luck
// setting both at 0 leave the total as it is.
Number ScaledDamage(Battle& battle, const Melee& a, Number total) {
  const SystemSettings& settings = battle.tables().settings;
  const BattleMembers& rows = battle.state().battle_members;
  if (settings.Cell(77) == 0 && settings.Get(setting::kLuckDamageTerm) == 0) return total;
  Number d = Checked(LevelDamageTerm(settings.Get(setting::kLevelDamageTerm), a.level, total));
  const std::array<int, 4> forms = {settings.Get(setting::kStrengthDamageTerm),
                                    settings.Get(setting::kAgilityDamageTerm),
                                    settings.Get(setting::kDexterityDamageTerm),
                                    settings.Get(setting::kLuckDamageTerm)};
  for (std::size_t j = 0; j < kMeleeAbilities.size(); ++j) {
    const Number x =
        Checked(static_cast<double>(rows.At(a.m, battle_field::kAbilities + kMeleeAbilities[j])) - a.averages[j]);
    d = AbilityDamageTerm(forms[j], x, d);
  }
  return Int(d);
}

// Only the slot's hit points are zeroed here; EndRound's removal later clears every slot at 0 or
// below.
void MonsterFalls(Battle& battle, const Melee& a) {
  PrintAt(battle.screen(), 26, 14, ShownMonsterName(battle.game, a.g) + " は倒れた");
  battle.state().monster_instances.Set(a.g, a.i, instance_field::kHitPoints, 0);
  CreditMonsterKill(battle.game, a.g, a.record);
}

// The first equipped or cursed weapon may corrode on a monster that corrodes weapons.
void CorrodeWeapon(Battle& battle, const Melee& a) {
  ScenarioTables& tables = battle.tables();
  const int chance = tables.monsters.Get(a.k, monster::kWeaponCorrosion);
  if (tables.monsters.Cell(a.k, 25) < 100) return;
  if (RandomTimes(battle.game, 100) > static_cast<Number>(chance)) return;
  int slot_found = 0;
  int weapon = 0;
  const int slots = ItemSlotCount(tables.settings);
  for (int slot = 1; slot <= slots && slot_found == 0; ++slot) {
    const Number code = tables.characters.Cell(a.record, character_field::ItemSlot(slot).cell);
    const int item = slot_code::Item(code);
    // An empty slot, or item 0 held in one, has nothing that could corrode.
    if (code == 0 || item == 0 || slot_code::Held(code) == 0) continue;
    const int type = tables.items.Get(item, item::kType);
    if (type != item_type::kWeapon && type != item_type::kLargeWeapon) continue;
    slot_found = slot;
    weapon = item;
  }
  if (slot_found == 0) return;
  if (tables.items.Get(weapon, item::kCorrosionResistant) != 0 &&
      static_cast<Number>(ItemCorrosionResistance(tables, weapon)) > RandomTimes(battle.game, 100)) {
    return;
  }
  TMWAIT(battle.game);
  PrintAt(battle.screen(), 26, 14, kMonsterColour,
          "しかし" + Term(battle.game, term::kWeapon) + "が破損した" + std::string(10, ' '));
  // The slot now holds kBrokenItem as carried, and the armour values are recomputed from the
  // changed slots.
  tables.characters.Cell(a.record, character_field::ItemSlot(slot_found).cell) =
      slot_code::Make(kBrokenItem, slot_code::kCarried, true);
  RecomputeKeepingArmourChanges(battle.game);
}

}  // namespace

// Order: the target check, the setup, the swings, then either a critical kill or the summed
// damage; the weapon may corrode on a critical or on damage that lands.
ActionEnd MemberMelee(Battle& battle, int m) {
  GameState& state = battle.state();
  const Number target = state.battle_members.At(m, battle_field::kTarget);
  if (state.monster_instances.Get(ToInteger(Int(target / 10.0)), Mod(target, 10), instance_field::kHitPoints) < 1) {
    // The member does not turn to another target; it is offered again and ends here again.
    return ActionEnd::kRoundGoesOn;
  }
  Game& game = battle.game;
  auto& screen = battle.screen();
  Melee a = StartMelee(battle, m);
  PrintAt(screen, 24, 8, kMemberColour,
          MemberName(game, a.record) + " は " + ShownMonsterName(game, a.g) + " を");
  const Number chance = HitChance(battle, a);
  const HitBounds bounds = ReadHitBounds(battle.tables().settings);
  const bool never_hit = MonsterNeverHit(battle.tables().monsters, a.k);
  bool critical = false;
  // The loop ends at the first critical; a monster that is never hit makes every swing miss while
  // the count is still shown.
  for (int swing = 0; swing < a.count && !critical; ++swing) {
    if (never_hit || !RollHits(RollPercent(game), bounds, chance)) continue;
    critical = CriticalHit(battle, a);
    if (!critical) AddHitDamage(battle, a);
  }
  if (critical) {
    PrintAt(screen, 24, 10, "攻撃して致命傷を与えた");
    MonsterFalls(battle, a);
    CorrodeWeapon(battle, a);
  } else {
    MonsterInstances& instances = state.monster_instances;
    Number total = a.damage;
    // A monster whose state is above 0 takes double damage, before the scaling.
    if (instances.Get(a.g, a.i, instance_field::kState) > 0) total = Checked(static_cast<double>(total) * 2);
    total = ScaledDamage(battle, a, total);
    // The number shown is the swings made, not the hits.
    PrintAt(screen, 26, 10, WholeNumberText(a.count) + " 回攻撃して");
    // Hits whose scaled total is below 1 are reported as a miss, and nothing is taken off.
    if (a.hits == 0 || total < 1) {
      PrintAt(screen, 30, 12, "はずれた !");
    } else {
      const int damage = ToInteger(total);
      PrintAt(screen, 28, 12, WholeNumberText(damage) + " の" + Term(game, term::kDamage) + "を与えた");
      // The monster falls when its hit points reach 0 or less.
      const int left = instances.Get(a.g, a.i, instance_field::kHitPoints) - damage;
      instances.Set(a.g, a.i, instance_field::kHitPoints, left);
      if (left <= 0) MonsterFalls(battle, a);
      CorrodeWeapon(battle, a);
    }
  }
  TMWAIT(game);
  screen.SetTextColour(6);
  // Clearing the command marks the action done, unlike the early return for a fallen target.
  state.battle_members.At(m, battle_field::kCommand) = member_command::kNone;
  return ActionEnd::kRoundGoesOn;
}

}  // namespace tavro
