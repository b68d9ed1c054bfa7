// The first school's hostile spells beside damage: paralysis, death, sealing, spell theft and
// the lowering of spell resistance.
#include <algorithm>
#include <cstdint>

#include "common/wait.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_effects.hpp"
#include "magic/spell_rules.hpp"

namespace tavro {

namespace {

constexpr int kParalyse = EffectNumber(HolyEffect::kParalyse);
constexpr int kKill = EffectNumber(HolyEffect::kKill);
constexpr int kSeal = EffectNumber(HolyEffect::kSealSpells);
constexpr int kLowerResistance = EffectNumber(HolyEffect::kLowerSpellResistance);

// Effects 8 and 9 take the party side above 180, effects 10 and 11 above 190.
bool PartySide(const Cast& cast) {
  // The code threshold depends on the effect. For example, a death spell with code 185 hits the
  // party, while a sealing spell with code 185 hits monsters.
  const int limit = cast.effect == kParalyse || cast.effect == kKill ? 180 : 190;
  return cast.code > limit;
}

// A monster's cap and the resisting chance from its margin m: factor x m + base per cent.
struct MarginRule {
  int cap;
  int factor;
  int base;
};
// Rows are indexed by effect minus the paralysis number, for paralysis, death, sealing and theft
// in that order. For example, death with margin 20 is capped at 13, which gives 4 × 13 + 43 = 95
// %.
constexpr MarginRule kMonsterRule[] = {
    {25, 2, 25},  // 8 paralysis: 25 % to 75 %
    {13, 4, 43},  // 9 death: 43 % to 95 %
    {10, 2, 20},  // 10 sealing: 20 % to 40 %
    {25, 2, 40},  // 11 theft: 40 % to 90 %
};
// A member's cap and base: m + base per cent.
constexpr MarginRule kMemberRule[] = {{60, 1, 30}, {50, 1, 40}, {40, 1, 30}};

bool Resists(Game& game, const MarginRule& rule, int margin) {
  // The margin is capped before scaling. A margin below 0 lowers the chance under the base.
  return rule.factor * std::min(margin, rule.cap) + rule.base > RandomTimes(game, 100);
}

void Line(Game& game, const std::string& name, const std::string& ending) {
  game.screen().Print(name + ending);
}

std::string SealedEnding(const Game& game) {
  return " は" + Term(game, term::kSpell) + "を" + Term(game, term::kSealedEnding) + "た";
}

void SetSpellState(Game& game, int g, int i, int state) {
  game.state.monster_instances.Set(g, i, instance_field::kSpellState, state);
}

// The monster's stores of both schools go to the member caster, never above the member's
// maxima; the monster keeps nothing.
void StealSpells(Game& game, const Cast& cast, int g, int i) {
  auto& instances = game.state.monster_instances;
  auto& purse = game.state.tables.purse;
  // Points mode moves a single stock; otherwise a digit of charges per level is merged.
  const bool points = SpellPointsMode(game.state.tables.settings);
  constexpr int kCurrent[] = {purse::kHolyCurrent, purse::kMagicCurrent};
  constexpr int kMaximum[] = {purse::kHolyMaximum, purse::kMagicMaximum};
  for (int school = 0; school <= 1; ++school) {
    // This is a reference, so the caster's purse is written in place.
    std::int32_t& current = purse.At(cast.caster, kCurrent[school]);
    const std::int32_t maximum = purse.At(cast.caster, kMaximum[school]);
    if (points) {
      const int stolen = instances.Get(g, i, instance_field::SpellStock(school, 0));
      if (stolen >= 1) {
        // The sum is taken in 64 bits, then clamped. For example, current 30, stolen 50 and
        // maximum 60 give 60.
        current = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{current} + stolen, maximum));
      }
    } else {
      std::int32_t charges = 0;
      // Level 9 is handled first, so it ends as the highest digit and level 1 as the last. Each
      // level's held count is capped by the same level of the maximum.
      for (int level = 9; level >= 1; --level) {
        const int taken = instances.Get(g, i, instance_field::SpellCharges(school, level));
        const int held = std::min(ChargesAt(current, level) + taken, ChargesAt(maximum, level));
        charges = charges * 10 + held;
      }
      current = charges;
    }
    // Both stock fields are zeroed in either mode, so the monster has nothing left to cast.
    instances.Set(g, i, instance_field::SpellStock(school, 0), 0);
    instances.Set(g, i, instance_field::SpellStock(school, 1), 0);
  }
}

void StrikeMonster(Game& game, const Cast& cast, int g, int i) {
  auto& instances = game.state.monster_instances;
  const auto& monsters = game.state.tables.monsters;
  const std::string& name = ShownMonsterName(game, g);
  ClearSpellMessage(game);
  // Lowering resistance always lands, with no resistance roll. Parameter 4 is subtracted with a
  // floor of 0, so 30 minus 50 gives 0.
  if (cast.effect == kLowerResistance) {
    Line(game, name, " は" + Term(game, term::kSpell) + "抵抗力を減らされた");
    const int resistance = instances.Get(g, i, instance_field::kSpellResistance);
    instances.Set(g, i, instance_field::kSpellResistance,
                  ToInteger(std::max(static_cast<double>(resistance) - SpellParameter(game, cast, 4), 0.0)));
    TMWAIT(game);
    return;
  }
  // One draw serves the spell resistance and, for paralysis, the kind's immunity.
  bool resisted = instances.Get(g, i, instance_field::kSpellResistance) > RandomTimes(game, 100);
  if (cast.effect == kParalyse) {
    resisted = resisted || monsters.Get(GroupMonster(game, g), monster::kParalysisResistant) > 0;
  }
  // Because of the short-circuit, the margin draw is taken only when neither earlier check has
  // already resisted.
  resisted = resisted || Resists(game, kMonsterRule[cast.effect - kParalyse],
                                 ComputeMonsterLevelMargin(game, cast, g));
  if (resisted) {
    ShowMonsterResisted(game, g);
  } else {
    switch (cast.effect) {
      case kParalyse:
        instances.Set(g, i, instance_field::kState, monster_state::kHeld);
        Line(game, name, " は麻痺してしまった");
        break;
      case kKill:
        instances.Set(g, i, instance_field::kHitPoints, 0);
        Line(game, name, " は倒れた");
        CreditMonsterKill(game, g, cast.caster);
        break;
      case kSeal:
        Line(game, name, SealedEnding(game));
        SetSpellState(game, g, i, monster_spells::kSealed);
        break;
      default:  // theft
        Line(game, name, " から" + Term(game, term::kSpell) + "を奪い取った");
        StealSpells(game, cast, g, i);
        // After a theft, the instance's spell state marks its spells as lost.
        SetSpellState(game, g, i, monster_spells::kLost);
        break;
    }
  }
  TMWAIT(game);
  // Only a kill clears the battle message area.
  if (cast.effect == kKill) ClearBattleMessageArea(game);
}

void StrikeMember(Game& game, const Cast& cast, int position, int record) {
  auto& characters = game.state.tables.characters;
  ClearSpellMessage(game);
  game.screen().SetTextColour(kMonsterColour);
  // The item nullification is asked only for paralysis, and only after both resistance draws have
  // failed.
  const bool resisted =
      SumMemberSpellResistance(game, cast, position, record) > RandomTimes(game, 100) ||
      Resists(game, kMemberRule[cast.effect - kParalyse],
              ComputeMemberLevelMargin(game, cast, record)) ||
      (cast.effect == kParalyse &&
       CheckItemNullification(game, record, HeldCondition::kParalysis));
  if (resisted) {
    ShowMemberResisted(game, record);
    return;
  }
  const std::string& name = MemberName(game, record);
  switch (cast.effect) {
    case kParalyse:
      characters.Set(record, character_field::kStatus,
                     status::Paralyse(characters.Get(record, character_field::kStatus)));
      Line(game, name, " は麻痺してしまった");
      break;
    case kKill:
      characters.Set(record, character_field::kStatus, status::kDead);
      characters.Set(record, character_field::kHitPoints, 0);
      Line(game, name, " は倒れた");
      // A death waits twice: once here and once after the switch.
      TMWAIT(game);
      break;
    default:  // sealing
      // Sealing is kept on the battle member row, not on the roster record.
      game.state.battle_members.At(position - 1, battle_field::kSpellsSealed) = 1;
      Line(game, name, SealedEnding(game));
      break;
  }
  TMWAIT(game);
}

}  // namespace

void CastHolyHostile(Game& game, const Cast& cast) {
  const int scope = Scope(game, cast);
  // Outside battle the lowering of resistance would reach whatever the last battle left.
  if (cast.effect == kLowerResistance && !InBattle(cast)) return;
  // The target side comes from the cast code, not from who cast the spell.
  if (PartySide(cast)) {
    ForEachPartyTarget(game, cast, scope, kPassedOverAbove,
                       [&](int position, int record) { StrikeMember(game, cast, position, record); });
  } else {
    ForEachMonsterTarget(game, cast, scope, [&](int g, int i) { StrikeMonster(game, cast, g, i); });
  }
}

}  // namespace tavro
