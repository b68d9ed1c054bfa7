// ProposeCandidateActions: a monster proposes up to three candidate actions, one per pass:
// the special actions first, then its spells, its breath and its melee, each pass leaving out
// a kind of action an earlier pass already proposed.
#include <algorithm>

#include "battle/round/monster_choice.hpp"
#include "battle/round/round_values.hpp"
#include "magic/spell_draws.hpp"
#include "scenario/monsters.hpp"

namespace tavro {

namespace {

constexpr int kLastHolySpell = 40;
constexpr int kDeadAbove = 15000;

struct Pass {
  Battle& battle;
  const ChoosingMonster& c;
  int p;
  bool rescanned = false;

  RoundValues& r() { return battle.values.round; }
  MonsterCandidates& cand() {
    return r().candidates[static_cast<std::size_t>(c.g)][static_cast<std::size_t>(c.i)];
  }
  Number Draw(double factor) { return RandomTimes(battle.game, factor); }
  int Tactics() const { return battle.values.tactics_level; }

  // The pass rule: an action an earlier pass of this round proposed is not proposed again.
  bool Allows(int action) {
    if (p >= 1 && monster_action::Action(cand()[0]) == action) return false;
    return !(p == 2 && monster_action::Action(cand()[1]) == action);
  }
  bool SpellsDominate() {
    return r().spell_weight == 6 || (r().spell_weight == 5 && r().hostile_spell == 1);
  }
  MonsterInstances& instances() { return battle.state().monster_instances; }

  void Store(int code) {
    instances().Set(c.g, c.i, instance_field::kAction, code);
    cand()[static_cast<std::size_t>(p)] = code;
    cand()[static_cast<std::size_t>(p + 3)] = instances().Get(c.g, c.i, instance_field::kChosenSpell);
  }

  // Glares and one-member spells: 7 glares in 10 go to the back row.
  void StoreWithTarget(int action) {
    if (action == monster_action::kGlare) {
      const int target = Draw(10) > 3 ? r().back_row_target : r().member_target;
      Store(monster_action::Code(target, monster_action::kGlare));
    } else {
      Store(monster_action::Code(r().member_target, monster_action::kSpell));
    }
  }

  int MemberStatus(int position) {
    const ScenarioTables& tables = battle.tables();
    return tables.characters.Get(MemberRecord(tables.party, position), character_field::kStatus);
  }

  // A large monster of a near group may strike past the front; it draws again at a dead
  // member 19 times in 20.
  int LargeMonsterTarget() {
    const ScenarioTables& tables = battle.tables();
    const int size = PartySize(tables.party);
    const int front = FrontPositions(battle);
    const int behind = size - front;
    for (;;) {
      int target = 0;
      if (Draw(10) > 8 - behind && behind > 0) {
        target = ToInteger(Int(Draw(behind))) + front + 1;
      } else {
        target = RollDie(battle.game, size);
      }
      if (!(MemberStatus(target) > kDeadAbove && Draw(20) > 1)) return target;
    }
  }

  void StoreMelee() {
    const SystemSettings& settings = battle.tables().settings;
    int target = r().front_target;
    if (!(settings.Cell(40) == 0 || !c.large || c.g >= settings.Get(setting::kShortRangeReach))) {
      target = LargeMonsterTarget();
    }
    if (r().intelligence > 8) target = r().weakest_member;
    // A cursor drawn beyond the party (element 31 may hold any number) names no member, and the
    // round order drops the attack wherever beyond the party it aims: the code keeps the first
    // position beyond the largest party, so that target x 10 stays a whole number.
    Store(monster_action::Code(std::min(target, kBattleMemberRows + 1), monster_action::kMelee));
  }

  enum class Next { kStored, kSpellStep, kMeleeTarget, kBreathTests };

  // Step 17: a monster that cannot strike looks for something else to do.
  Next CannotStrike() {
    if (r().spell_weight == 0 && r().special_weight == 0) {
      Store(monster_action::kNothing);
      return Next::kStored;
    }
    if (c.calls_help && Draw(10) > 5 && Tactics() > 1) {
      Store(monster_action::kCallForHelp);
      return Next::kStored;
    }
    // The breath value is compared with the sum 50 + r x 50 as rounded to single precision.
    if (c.can_glare && r().breath_value < Checked(static_cast<double>(Draw(50)) + 50)) {
      StoreWithTarget(monster_action::kGlare);
      return Next::kStored;
    }
    if (c.has_breath) {
      Store(monster_action::kBreath);
      return Next::kStored;
    }
    if (c.calls_help) {
      Store(monster_action::kCallForHelp);
      return Next::kStored;
    }
    if (!rescanned && r().spell_value > 0 && r().spell_weight > 0) {
      rescanned = true;
      return EvaluateMonsterSpells(battle, c, p, true) ? Next::kSpellStep : Next::kBreathTests;
    }
    Store(monster_action::kNothing);
    return Next::kStored;
  }

  // Steps 5-7: a call for help, a glare, a flight; true when one was proposed.
  bool SpecialActions(bool skip_to_flight) {
    const int count = ToInteger(battle.state().group_counts.Cell(c.g));
    const int wits = r().intelligence;
    while (!skip_to_flight) {
      if (c.calls_help) {
        bool call = false;
        if (p == 0) {
          call = static_cast<double>(Draw(105)) - wits > count * 10 + 30;
        } else if (p == 1) {
          call = static_cast<double>(Draw(105)) - wits > count * 10 + 20 && Allows(monster_action::kCallForHelp);
        } else {
          call = count < 14 - wits && Allows(monster_action::kCallForHelp);
        }
        if (call) {
          Store(monster_action::kCallForHelp);
          return true;
        }
      }
      const Number breath = r().breath_value;
      const int special = r().special_weight;
      const double threshold = breath < 1 || r().lowest_member_hp > static_cast<double>(breath) * 20
                                   ? 18 - 2 * special
                                   : 20 + Int(breath / 100.0) - 2 * special;
      if (c.can_glare && (Draw(20) > threshold || Tactics() == 1) && Allows(monster_action::kGlare)) {
        StoreWithTarget(monster_action::kGlare);
        return true;
      }
      if (!(Draw(8) < special)) break;
    }
    if (c.flees && Allows(monster_action::kFlee)) {
      const int hp = instances().Get(c.g, c.i, instance_field::kHitPoints);
      const int most = instances().Get(c.g, c.i, instance_field::kMaxHitPoints);
      const int top = battle.values.best_level;
      if (5 * hp <= most ||
          (top > c.level && (top - c.level - 2 > Draw(25.0 - r().intelligence - 5 * p) || Tactics() == 1))) {
        Store(monster_action::kFlee);
        return true;
      }
    }
    return false;
  }

  // Step 11: breath against melee and spells; true when breath or a glare was proposed.
  bool BreathTests() {
    const double breath = r().breath_value;
    double g = 8 - Int(breath / 10);
    if (r().intelligence > 7 && r().lowest_member_hp > breath * 20) g = 9;
    if (p == 0 && r().special_weight == 6) {
      if (!c.can_glare || Draw(10) > g) {
        Store(monster_action::kBreath);
        return true;
      }
      if (g > Draw(10)) {
        StoreWithTarget(monster_action::kGlare);
        return true;
      }
    }
    const double spell = r().spell_value;
    const int hp = instances().Get(c.g, c.i, instance_field::kHitPoints);
    const int most = instances().Get(c.g, c.i, instance_field::kMaxHitPoints);
    if (breath * 3 / 2 > r().melee_value && Allows(monster_action::kBreath) &&
        (breath > spell ||
         (breath * 2 > spell && Draw(5) > 2 && (Tactics() == 1 || hp == most)))) {
      Store(monster_action::kBreath);
      return true;
    }
    return false;
  }

  // Step 12: melee rather than the spell; step 13: a repeated spell gives way to melee.
  bool MeleeOverSpell() {
    const double melee = r().melee_value;
    const double spell = r().spell_value;
    if (cand()[static_cast<std::size_t>(p + 3)] == 0) return true;
    if (Allows(monster_action::kMelee) &&
        (melee > spell || (melee * 2 > spell && (Draw(5) < 1 || Tactics() == 1)) ||
         (melee * 3 > spell && Draw(20) < 3 && Tactics() > 1) || (Draw(15) < 1 && Tactics() > 1))) {
      return true;
    }
    const bool spell0 = monster_action::Action(cand()[0]) == monster_action::kSpell;
    const bool spell1 = monster_action::Action(cand()[1]) == monster_action::kSpell;
    if (p == 1 && spell0 && Draw(10) > 8) return true;
    return p == 2 && spell0 && spell1 && Draw(10) > 2;
  }

  void ProposeSpell() {
    const int s = cand()[static_cast<std::size_t>(p + 3)];
    instances().Set(c.g, c.i, instance_field::kChosenSpell, s);
    const SpellTable& spells = battle.tables().spells;
    const int effect = spells.Get(s, spell::kEffect);
    const bool wide = spells.Get(s, spell::kParameter1) > 1;
    if (s <= kLastHolySpell && (effect == 10 || effect == 11) && wide) ++r().mass_spell_count;
    if (wide) {
      Store(monster_action::kSpell);
    } else {
      StoreWithTarget(monster_action::kSpell);
    }
  }

  void Run() {
    const int special = r().special_weight;
    if (special == 6 && !c.can_glare && r().breath_value == 0) {
      Store(c.calls_help ? monster_action::kCallForHelp
                         : c.flees ? monster_action::kFlee : monster_action::kNothing);
      return;
    }
    const bool to_flight = special == 0 || (special == 1 && Draw(5) > 2);
    if (SpecialActions(to_flight)) return;
    Next next = EvaluateMonsterSpells(battle, c, p, false) ? Next::kSpellStep : Next::kBreathTests;
    for (;;) {
      if (next == Next::kBreathTests) {
        if (r().direct_weight == 6) {
          next = Next::kMeleeTarget;
        } else if (r().breath_value < 1 || r().special_weight == 0 || SpellsDominate()) {
          next = Next::kSpellStep;
        } else {
          if (BreathTests()) return;
          next = Next::kSpellStep;
        }
      }
      if (next == Next::kSpellStep) {
        if (!MeleeOverSpell()) {
          ProposeSpell();
          return;
        }
        next = Next::kMeleeTarget;
      }
      if (next == Next::kMeleeTarget) {
        if (c.group_in_reach && r().direct_weight != 0) {
          StoreMelee();
          return;
        }
        next = CannotStrike();
        if (next == Next::kStored) return;
      }
    }
  }
};

}  // namespace

bool ProposeCandidateActions(Battle& battle, const ChoosingMonster& c) {
  const RoundValues& r = battle.values.round;
  for (int p = 0; p < 3; ++p) {
    Pass pass{battle, c, p};
    pass.Run();
    if (battle.values.tactics_level < 3 || r.direct_weight == 6 || r.spell_weight == 6 ||
        r.special_weight == 6 || (r.spell_weight == 5 && r.hostile_spell == 1)) {
      return true;
    }
  }
  return false;
}

}  // namespace tavro
