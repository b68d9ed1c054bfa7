// The first stage of the monsters' choice: per group its weights, intelligence, weakest member,
// melee estimate and first melee target; per monster able to act its targets and the worth of
// its melee and its breath. Each monster then proposes and decides.
#include <limits>

#include "battle/round/monster_choice.hpp"
#include "battle/round/round_actions.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/monsters.hpp"

namespace tavro {

namespace {

constexpr int kTopIntelligence = 9;
constexpr int kNormalIntelligence = 5;
constexpr int kNoneYet = 10000;  // the start of the weakest-member search
constexpr int kDeadAbove = 15000;  // targets above this are dead or worse
constexpr int kLivingUpTo = 12000;

const ScenarioTables& Tables(const Battle& battle) { return battle.game.state.tables; }

int MemberStatusAt(const Battle& battle, int position) {
  const ScenarioTables& tables = Tables(battle);
  return tables.characters.Get(MemberRecord(tables.party, position), character_field::kStatus);
}
int MemberHpAt(const Battle& battle, int position) {
  const ScenarioTables& tables = Tables(battle);
  return tables.characters.Get(MemberRecord(tables.party, position), character_field::kHitPoints);
}
Number ArmourAt(const Battle& battle, int position) {
  return battle.game.state.battle_members.At(position - 1, battle_field::kArmourClass);
}

bool GroupInReach(const Battle& battle, bool large, int g) {
  const SystemSettings& settings = Tables(battle).settings;
  return !(settings.Cell(40) == 1 && !large && g >= settings.Get(setting::kShortRangeReach));
}

ChoosingMonster DescribeGroup(const Battle& battle, int g) {
  const MonsterTable& monsters = Tables(battle).monsters;
  ChoosingMonster c;
  c.g = g;
  c.k = GroupMonster(battle.game, g);
  c.large = monsters.Get(c.k, monster::kLarge) != 0;
  c.group_in_reach = GroupInReach(battle, c.large, g);
  c.attacks = monsters.Get(c.k, monster::kAttackCount);
  c.can_glare = monsters.Get(c.k, monster::kGaze) != 0;
  c.has_breath = monsters.Get(c.k, monster::kBreath) != 0;
  c.calls_help = monsters.Get(c.k, monster::kCallsHelp) != 0;
  c.flees = monsters.Get(c.k, monster::kFlees) != 0;
  c.level = monsters.Get(c.k, monster::kLevel);
  return c;
}

// The average and the largest damage of the monster's attacks.
struct AttackDamage {
  int average = 0;
  int most = 0;
};
AttackDamage MeleeDamage(const Battle& battle, const ChoosingMonster& c) {
  const MonsterTable& monsters = Tables(battle).monsters;
  AttackDamage d;
  for (int a = 1; a <= c.attacks; ++a) {
    const int faces = monsters.Get(c.k, monster::AttackFaces(a));
    const int dice = monsters.Get(c.k, monster::AttackDice(a));
    const int bonus = monsters.Get(c.k, monster::AttackBonus(a));
    d.average += ToInteger(Int((faces + 1) / 2.0 * dice)) + bonus;
    d.most += faces * dice + bonus;
  }
  return d;
}

// The special attacks' bonus to a melee value: per attack its multiplier and added value, in
// the order poison, petrification, critical, paralysis, drain, corrosion on a hit and on a
// miss.
struct SpecialBonus {
  double multiplier;
  int value;
};
using SpecialTable = std::array<SpecialBonus, 7>;
constexpr SpecialTable kGroupSpecials = {{{1, 3}, {0.5, 4}, {0.5, 2}, {0.5, 1}, {1, 5}, {0.5, 5}, {3, 10}}};
constexpr SpecialTable kMonsterSpecials = {{{0.5, 6}, {0.5, 8}, {0.5, 4}, {0.5, 2}, {1, 10}, {1, 7}, {3, 20}}};

int SpecialBase(Battle& battle, const ChoosingMonster& c, int average, const SpecialTable& table) {
  const MonsterTable& monsters = Tables(battle).monsters;
  double m = 1;
  int v = average;
  auto add = [&](std::size_t row) {
    m += table[row].multiplier;
    v += table[row].value;
  };
  if (monsters.Get(c.k, monster::kPoisonAttack) != 0) add(0);
  if (monsters.Get(c.k, monster::kPetrifyAttack) != 0) add(1);
  if (monsters.Get(c.k, monster::kCriticalAttack) != 0) add(2);
  if (monsters.Get(c.k, monster::kParalyzeAttack) != 0) add(3);
  if (monsters.Get(c.k, monster::kDrainLevels) != 0) add(4);
  const int mode = monsters.Get(c.k, monster::kCorrosion);
  if (mode >= 1 && monsters.Get(c.k, monster::kCorrodeOnHit) > RandomTimes(battle.game, 70)) add(5);
  if (mode >= 2 && monsters.Get(c.k, monster::kCorrodeOnMiss) > RandomTimes(battle.game, 70)) add(6);
  return ToInteger(Int(Checked(v * m)));
}

// The adjustments every estimate ends with: the top tactics' and the low intelligences' noise,
// a third for a weight of 1, and nothing for a weight of 0 or a negative value.
Number Adjusted(Battle& battle, Number value, int weight) {
  const RoundValues& r = battle.values.round;
  double v = value;
  if (battle.values.tactics_level == 5) v += Int(RandomTimes(battle.game, 20));
  if (r.intelligence < kNormalIntelligence) {
    v += LowIntelligenceJitter(battle, r.intelligence);
  } else if (r.intelligence == kNormalIntelligence) {
    v += Int(RandomTimes(battle.game, 3)) - 1;
  }
  if (weight == 1) v = Int(v / 3);
  if (weight == 0 || v < 0) v = 0;
  return Checked(v);
}

void FindWeakestMember(Battle& battle, const ChoosingMonster& c) {
  RoundValues& r = battle.values.round;
  r.lowest_member_hp = kNoneYet;
  double best = kNoneYet;
  const int size = PartySize(Tables(battle).party);
  for (int j = 1; j <= size; ++j) {
    if (MemberStatusAt(battle, j) > kLivingUpTo) continue;
    const int hp = MemberHpAt(battle, j);
    if (hp < r.lowest_member_hp) r.lowest_member_hp = hp;
    if (!InMeleeReach(battle, c.large, j)) continue;
    const double score = hp + 2 * (10 - static_cast<double>(ArmourAt(battle, j)));
    if (score < best) {
      best = score;
      r.weakest_member = j;
      r.target_hp = hp;
    }
  }
}

void EstimateGroupMelee(Battle& battle, const ChoosingMonster& c) {
  RoundValues& r = battle.values.round;
  r.melee_value = 0;
  if (!c.group_in_reach || c.attacks == 0) return;
  const int base = SpecialBase(battle, c, MeleeDamage(battle, c).average, kGroupSpecials);
  const bool weighted = RandomTimes(battle.game, 6) < r.direct_weight && r.direct_weight > 2;
  r.melee_value = Adjusted(battle, static_cast<Number>(weighted ? base * 20 : base), r.direct_weight);
}

void EstimateMonsterMelee(Battle& battle, const ChoosingMonster& c) {
  RoundValues& r = battle.values.round;
  r.melee_value = 0;
  if (!c.group_in_reach || c.attacks == 0) return;
  const AttackDamage damage = MeleeDamage(battle, c);
  Number estimate = Int((3.0 * damage.most + 2.0 * damage.average) / 5);
  // The member's armour class less 10 added in single precision: a spell may have moved the
  // armour class by any number.
  const auto against_armour = [&](int position) {
    return Checked(static_cast<double>(estimate) + Checked(static_cast<double>(ArmourAt(battle, position)) - 10));
  };
  if (r.intelligence == kTopIntelligence) {
    // With no weakest member found yet there is no armour class to read.
    if (r.weakest_member != 0) estimate = against_armour(r.weakest_member);
  } else if (r.intelligence >= 7) {
    estimate = against_armour(r.front_target);
  } else {
    estimate = Checked(static_cast<double>(estimate) - (5 + Int(RandomTimes(battle.game, 6))));
  }
  if (estimate < 0) return;
  const int base = SpecialBase(battle, c, damage.average, kMonsterSpecials);
  const bool weighted = RandomTimes(battle.game, 6) < r.direct_weight && r.direct_weight > 2;
  r.melee_value =
      Adjusted(battle, static_cast<Number>(weighted ? base * r.direct_weight * 6 : base), r.direct_weight);
}

void EstimateBreath(Battle& battle, const ChoosingMonster& c) {
  RoundValues& r = battle.values.round;
  const ScenarioTables& tables = Tables(battle);
  r.breath_value = 0;
  if (!c.has_breath) return;
  if (battle.values.surprise_state == surprise::kPartySurprised && tables.settings.Cell(26) == 1) return;
  const int hp = battle.state().monster_instances.Get(c.g, c.i, instance_field::kHitPoints);
  const int power = tables.settings.Get(setting::kBreathPower);  // the product may pass 2^24
  const int per_member = ToInteger(Int(Divide(Checked(static_cast<double>(hp) * power), 200)));
  // The products in single precision: a monster of many hit-point dice takes them past 32 bits.
  Number value = Checked(static_cast<double>(per_member) * PartySize(tables.party));
  if (RandomTimes(battle.game, 6) < r.special_weight && r.special_weight > 2) {
    value = Checked(static_cast<double>(value) * (r.special_weight * 6));
  }
  r.breath_value = Adjusted(battle, value, r.special_weight);
}

// A random position from `first` + 1 to `first` + span; a member dead or worse is drawn again
// unless the second draw lets it stand (chance 1 in `keep`).
int DrawTarget(Battle& battle, int first, int span, double keep) {
  for (;;) {
    const int j = RollDie(battle.game, span) + first;
    if (MemberStatusAt(battle, j) <= kDeadAbove || !(RandomTimes(battle.game, keep) > 1)) return j;
  }
}

void ChooseForMonster(Battle& battle, ChoosingMonster c) {
  RoundValues& r = battle.values.round;
  const ScenarioTables& tables = Tables(battle);
  const int size = PartySize(tables.party);
  const int front = FrontPositions(battle);
  r.member_target = DrawTarget(battle, 0, size, 100);
  if (size - front >= 1) r.back_row_target = DrawTarget(battle, front, size - front, 10);
  if (r.intelligence == kTopIntelligence) {
    r.member_target = r.weakest_member;
  } else {
    r.target_hp = MemberHpAt(battle, r.member_target);
  }
  r.hostile_spell = 0;
  if (tables.settings.Cell(38) != 1) EstimateMonsterMelee(battle, c);
  EstimateBreath(battle, c);
  const bool early = ProposeCandidateActions(battle, c);
  ChooseFinalAction(battle, c, early);
}

}  // namespace

// r x (5 - level) x 10, each product in single precision: r x 3 is rounded before the x 10,
// and a draw that lands near a whole number of tens can fall either side of it.
Number LowIntelligenceJitter(Battle& battle, int intelligence) {
  const Number spread = RandomTimes(battle.game, kNormalIntelligence - intelligence);
  return Int(Checked(static_cast<double>(spread) * 10));
}

int FrontPositions(const Battle& battle) {
  return CheckedIndex(Tables(battle).settings.Get(setting::kFrontRow), 0, std::numeric_limits<int>::max(),
                      "front positions (element 31)");
}

bool InMeleeReach(const Battle& battle, bool large, int position) {
  const SystemSettings& settings = Tables(battle).settings;
  if (position <= settings.Get(setting::kFrontRow)) return true;
  const Number range = settings.Cell(40);
  return !(range == 0 || (range == 1 && !large));
}

int ScopeFactor(const Battle& battle, int spell) {
  if (Tables(battle).spells.Get(spell, spell::kParameter1) == 1) return 1;
  const int factor = PartySize(Tables(battle).party) * 2 / 3;
  return factor < 1 ? 1 : factor;
}

void ChooseEveryMonsterAction(Battle& battle) {
  RoundValues& r = battle.values.round;
  const ScenarioTables& tables = Tables(battle);
  const GameState& state = battle.state();
  const int size = PartySize(tables.party);
  r.caster_count = 0;
  for (int j = 1; j <= size; ++j) {
    const int record = MemberRecord(tables.party, j);
    if ((tables.purse.At(record, purse::kHolyCurrent) > 0 || tables.purse.At(record, purse::kMagicCurrent) > 0) &&
        state.battle_members.At(j - 1, battle_field::kSpellsSealed) == 0) {
      ++r.caster_count;
    }
  }
  r.candidates = {};
  r.mass_spell_count = 0;
  for (int g = 0; g < kMonsterGroups; ++g) {
    if (state.monster_group_kinds.Cell(g) < 0) continue;
    ChoosingMonster c = DescribeGroup(battle, g);
    const int pattern = tables.monsters.Get(c.k, monster::kAttackPattern);
    r.direct_weight = AttackPatternWeight(tables, pattern, ActionKind::kDirect);
    r.spell_weight = AttackPatternWeight(tables, pattern, ActionKind::kSpell);
    r.special_weight = AttackPatternWeight(tables, pattern, ActionKind::kSpecial);
    r.intelligence = tables.monsters.Get(c.k, monster::kIntelligence);
    if (r.intelligence == kTopIntelligence) FindWeakestMember(battle, c);
    if (tables.settings.Cell(38) != 2) EstimateGroupMelee(battle, c);
    r.front_target = tables.settings.Get(setting::kMonsterTargeting) == 0
                         ? 1
                         : RollDie(battle.game, FrontPositions(battle));
    for (int i = 0; i < kGroupMonsters; ++i) {
      c.i = i;
      const MonsterInstances& instances = state.monster_instances;
      if (instances.Get(g, i, instance_field::kHitPoints) >= 1 &&
          instances.Get(g, i, instance_field::kState) == monster_state::kFree) {
        ChooseForMonster(battle, c);
      }
      AdvanceFrontTargetCursor(battle, c);
    }
  }
}

}  // namespace tavro
