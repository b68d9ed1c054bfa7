// ChooseFinalAction picks one of a monster's candidates as its action for the round;
// AdvanceFrontTargetCursor moves the group's melee target on after each monster.
#include "battle/round/monster_choice.hpp"
#include "battle/round/round_values.hpp"
#include "magic/spell_draws.hpp"

namespace tavro {

namespace {

// Spell numbers up to this one are judged by a different effect value in DamageSpell than the
// spells after it.
constexpr int kLastHolySpell = 40;

// Spells up to kLastHolySpell count as damage spells when their effect is 6, and later spells when
// their effect is 3 or below.
bool DamageSpell(const Battle& battle, int s) {
  const int effect = battle.game.state.tables.spells.Get(s, spell::kEffect);
  return s <= kLastHolySpell ? effect == 6 : effect <= 3;
}

// Parameter 2 times parameter 3 times ScopeFactor, in double. For example, parameters 3 and 8 with
// a scope factor of 4 give 96.
double SpellStrength(const Battle& battle, int s) {
  const SpellTable& spells = battle.game.state.tables.spells;
  return static_cast<double>(spells.Get(s, spell::kParameter2)) * spells.Get(s, spell::kParameter3) *
         ScopeFactor(battle, s);
}

bool OutOfReach(const Battle& battle, bool large, int position) {
  return !InMeleeReach(battle, large, position);
}

}  // namespace

void ChooseFinalAction(Battle& battle, const ChoosingMonster& c, bool early_end) {
  const RoundValues& r = battle.values.round;
  // Slots 0 to 2 hold the three candidates' action codes, and slots 3 to 5 hold the matching
  // spells.
  const MonsterCandidates& cand = r.candidates[static_cast<std::size_t>(c.g)][static_cast<std::size_t>(c.i)];
  const int a0 = monster_action::Action(cand[0]);
  const int a1 = monster_action::Action(cand[1]);
  const int a2 = monster_action::Action(cand[2]);
  const int tactics = battle.values.tactics_level;
  const int nothing = monster_action::kNothing;
  const int spell = monster_action::kSpell;
  auto draw = [&](double factor) { return RandomTimes(battle.game, factor); };
  auto damage = [&](int slot) { return DamageSpell(battle, cand[static_cast<std::size_t>(slot)]); };
  auto strength = [&](int slot) { return SpellStrength(battle, cand[static_cast<std::size_t>(slot)]); };

  // The steps of the decision; a return to an earlier step draws its numbers afresh, and the
  // decision ends with probability 1.
  int taken = -1;
  // An early end of the candidate passes skips step 1's check that all three candidates are
  // nothing.
  int step = early_end ? 2 : 1;
  while (taken < 0) {
    switch (step) {
      case 1:
        if (a0 == nothing && a1 == nothing && a2 == nothing) {
          taken = 0;
        } else {
          step = 2;
        }
        break;
      case 2:
        // A weight of 6, or a spell weight of 5 with a hostile spell, settles on candidate 0
        // without a draw.
        if (r.direct_weight == 6 || r.spell_weight == 6 || r.special_weight == 6 ||
            (r.spell_weight == 5 && r.hostile_spell == 1) ||
            (tactics > 3 && draw(100) > 66 && a0 != nothing)) {
          taken = 0;
        } else {
          step = 3;
        }
        break;
      case 3:
        // The threshold rises with the group index. For example, group 2 needs a draw above 41.
        if (tactics < 3 || (r.direct_weight == 5 && a0 == monster_action::kMelee && draw(20) > 3) ||
            (draw(100) > 35 + 3 * c.g && a0 != nothing)) {
          taken = 0;
        } else {
          step = 4;
        }
        break;
      case 4:
        // When candidates 0 and 1 are both damage spells, the stronger one is preferred: a
        // stronger spell for candidate 0 sends the decision back to step 2 with fresh draws.
        if (draw(10) > 9 || a0 != spell || a1 != spell || !damage(4) || !damage(3)) {
          step = 6;
        } else {
          step = strength(3) > strength(4) ? 2 : 6;
        }
        break;
      case 6:
        if (tactics > 3 && draw(100) > 50 && a1 != nothing) {
          taken = 1;
        } else {
          step = 7;
        }
        break;
      case 7:
        if (draw(100) > 24 + c.g && a1 != nothing) {
          taken = 1;
        } else {
          step = 8;
        }
        break;
      case 8:
        // The same comparison for candidate 2: candidate 0's spell sends it back to step 2, and
        // candidate 1's sends it to step 6, when they beat candidate 2's spell.
        if (draw(10) > 9 || a0 != spell || a2 != spell || !damage(5) || !damage(3)) {
          step = 11;
        } else if (strength(3) > strength(5)) {
          step = 2;
        } else if (draw(10) > 9 || a1 != spell || !damage(4)) {
          step = 11;
        } else {
          step = strength(4) > strength(5) ? 6 : 11;
        }
        break;
      default:
        // Step 11: candidate 2 is taken only if it is an action. Otherwise the decision starts
        // again at step 2.
        if (a2 == nothing) {
          step = 2;
        } else {
          taken = 2;
        }
        break;
    }
  }
  MonsterInstances& instances = battle.state().monster_instances;
  // The action and the spell are stored from the same candidate, so slot taken + 3 always matches
  // slot taken.
  instances.Set(c.g, c.i, instance_field::kAction, cand[static_cast<std::size_t>(taken)]);
  instances.Set(c.g, c.i, instance_field::kChosenSpell, cand[static_cast<std::size_t>(taken + 3)]);
}

void AdvanceFrontTargetCursor(Battle& battle, const ChoosingMonster& c) {
  int& cursor = battle.values.round.front_target;
  // Reads the action stored in the instance, so for a monster that chose this round it must run
  // after ChooseFinalAction.
  const int code = ToInteger(battle.state().monster_instances.Cell(c.g, c.i, instance_field::kAction.cell));
  if (monster_action::Action(code) != monster_action::kMelee) return;
  const int size = PartySize(battle.tables().party);
  // Below 2 the cursor steps along the positions in order; otherwise each melee draws a fresh
  // position.
  if (battle.tables().settings.Get(setting::kMonsterTargeting) < 2) {
    ++cursor;
  } else {
    // Position 1 always qualifies, so that the draw ends: in every scenario the settings
    // editor makes it is within reach, and a hand-made one without front positions would
    // otherwise leave nothing to draw. Such a 1 out of reach becomes 1 again below.
    do {
      cursor = ToInteger(Int(RandomTimes(battle.game, size))) + 1;
    } while (cursor > size || (cursor != 1 && OutOfReach(battle, c.large, cursor)));
  }
  // The cursor wraps to 1 when it passes the party, leaves melee reach or passes the standing
  // members. For example, in a party of 6, cursor 6 steps to 7 and becomes 1.
  if (cursor > size || OutOfReach(battle, c.large, cursor) || cursor > battle.values.standing_count) cursor = 1;
}

}  // namespace tavro
