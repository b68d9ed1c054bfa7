// The second school's damage spells: fire, cold, explosion and lightning against the monsters'
// element columns or the members' items, and the caster's ability radiation.
#include <algorithm>

#include "common/wait.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_effects.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/characters.hpp"

namespace tavro {

namespace {

// Effect numbers compared with cast.effect. An effect that is neither fire nor cold takes the
// blast columns in AgainstMonster, and only radiation skips the dice in StrikeMonster.
constexpr int kFire = EffectNumber(MagicEffect::kFire);
constexpr int kCold = EffectNumber(MagicEffect::kCold);
constexpr int kRadiation = EffectNumber(MagicEffect::kAbilityRadiation);

// Upper bound on radiation damage against a monster, applied after the division by 100.
constexpr int kMostRadiation = 9999;
// Column 24 row 10 holds a member's damage line, column 24 row 12 is blanked per group, and column
// 26 row 12 holds a kill notice.
constexpr int kLineColumn = 24;
constexpr int kBattleRow = 10;
constexpr int kSecondRow = 12;
constexpr int kKillColumn = 26;
constexpr Number kRoundUp = 0.6f;

// Selector 1-8 of the radiation: abilities 0, 2, 3, 6 as stored, then as the battle has them.
constexpr int kRadiationAbility[] = {0, 2, 3, 6};

// The radiation's ability value of the caster; -1 for a selector outside 1-8.
int RadiationAbility(const Game& game, const Cast& cast, int selector) {
  // CastElementDamage tests this -1 and casts nothing for it.
  if (selector < 1 || selector > 8) return -1;
  // Selectors 1-4 and 5-8 share one index. For example, selector 6 gives (6 - 1) % 4 = 1, which is
  // ability 2.
  const int ability = kRadiationAbility[(selector - 1) % 4];
  if (selector <= 4) return StoredAbility(game.state.tables.characters, cast.caster, ability);
  // Battle member rows are 0-based while positions start at 1.
  return ToInteger(
      game.state.battle_members.At(cast.position - 1, battle_field::kAbilities + ability));
}

// d x (100 - R) / 100 against an element the monster resists, rounded up from 0.4. A damage
// beyond a whole number's range is the number error.
int Reduced(int damage, int reduction) {
  // The product is taken in double so that a large damage times the percentage cannot overflow an
  // int. For example, damage 20 with reduction 25 gives 15.0, which becomes 15.6 and then 15.
  const Number part = Divide(static_cast<double>(damage) * (100 - reduction), 100);
  return ToInteger(Int(static_cast<double>(part) + static_cast<double>(kRoundUp)));
}
int Percent(int damage, int percent) {
  // Only the whole part of damage × percent / 100 is kept. For example, 30 at 150 gives 45.
  return ToInteger(Int(Divide(static_cast<double>(damage) * percent, 100)));
}

// The monster's element columns for fire, cold and the explosion.
int AgainstMonster(const Game& game, const Cast& cast, int group, int damage) {
  const auto& monsters = game.state.tables.monsters;
  const int kind = GroupMonster(game, group);
  // Both flags are read once because each element spell checks its own resistance and also the
  // opposite one.
  const bool resists_fire = monsters.Get(kind, monster::kFireResistant) > 0;
  const bool resists_cold = monsters.Get(kind, monster::kColdResistant) > 0;
  switch (cast.effect) {
    case kFire:
      if (resists_fire) damage = Reduced(damage, monsters.Get(kind, monster::kFireReduction));
      // A cold-resistant monster takes extra fire at 100 + increase per cent. For example, 20 with
      // an increase of 25 becomes 25. A monster resisting both gets the reduction first, then the
      // increase.
      if (resists_cold) damage = Percent(damage, 100 + monsters.Get(kind, monster::kFireIncrease));
      return damage;
    case kCold:
      if (resists_cold) damage = Reduced(damage, monsters.Get(kind, monster::kColdReduction));
      if (resists_fire) damage = Percent(damage, 100 + monsters.Get(kind, monster::kColdIncrease));
      return damage;
    default:  // explosion and lightning
      if (monsters.Get(kind, monster::kBlastResistant) > 0) {
        damage = Reduced(damage, monsters.Get(kind, monster::kBlastReduction));
      }
      return damage;
  }
}

void StrikeMonster(Game& game, const Cast& cast, int g, int i) {
  auto& instances = game.state.monster_instances;
  ClearSpellMessage(game);
  // When the instance's spell resistance is above a draw scaled by 100, the monster takes no
  // damage at all.
  if (instances.Get(g, i, instance_field::kSpellResistance) > RandomTimes(game, 100)) {
    ShowMonsterResisted(game, g);
  } else {
    int damage = 0;
    // CastElementDamage has already returned for a selector outside 1-8, so the ability used here
    // is never -1.
    if (cast.effect == kRadiation) {
      const int level = game.state.tables.characters.Get(cast.caster, character_field::kLevel);
      const double power = static_cast<double>(level) *
                           RadiationAbility(game, cast, SpellParameter(game, cast, 4)) *
                           SpellParameter(game, cast, 5);
      // Level × ability × parameter 5 / 100, computed in double and capped. For example, level 10,
      // ability 15 and parameter 20 give 3000 / 100 = 30.
      damage = ToInteger(std::min(Int(Divide(power, 100)), static_cast<Number>(kMostRadiation)));
    } else {
      // Parameter 5 is the number of dice and parameter 4 the number of faces, the same order the
      // healing spells use.
      damage = RollDice(game, SpellParameter(game, cast, 5), SpellParameter(game, cast, 4), &RollDieAddingOne);
      damage = AgainstMonster(game, cast, g, damage);
    }
    const std::string& name = ShownMonsterName(game, g);
    game.screen().Print(name + " は " + SpellNumber(damage) + " の" + Term(game, term::kDamage));
    const int hp = instances.Get(g, i, instance_field::kHitPoints);
    // A damage equal to the remaining hit points kills.
    if (damage < hp) {
      instances.Set(g, i, instance_field::kHitPoints, HitPointsLess(hp, damage));
    } else {
      instances.Set(g, i, instance_field::kHitPoints, 0);
      game.screen().Locate(kKillColumn, kSecondRow);
      game.screen().Print(name + " は倒れた");
      CreditMonsterKill(game, g, cast.caster);
    }
  }
  // Every target, resisted or not, gets the wait and the cleared message area.
  TMWAIT(game);
  ClearBattleMessageArea(game);
}

// Each counted item of the member that protects against the element, in slot order, lowers
// (or raises) the damage when its chance comes up.
int AgainstMemberItems(Game& game, const Cast& cast, int record, int damage) {
  const auto& tables = game.state.tables;
  const bool fire = cast.effect == kFire;
  for (int slot = 1; slot <= ItemSlotCount(tables.settings); ++slot) {
    // The slot cell holds a code from which slot_code::Item takes the item number; an empty slot
    // gives 0.
    const Number code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
    const int item = slot_code::Item(code);
    if (item == 0) continue;
    // An item whose carrying effect does not work for this code protects nothing.
    if (!ItemEffectWorks(tables, code, fire ? CarryEffect::kFireResist : CarryEffect::kColdResist)) {
      continue;
    }
    const auto& items = tables.items;
    if (items.Get(item, fire ? item::kFireResistance : item::kColdResistance) == 0) continue;
    const int chance = items.Get(item, fire ? item::kFireSpellChance : item::kColdSpellChance);
    // A draw above the item's chance skips the item.
    if (RandomTimes(game, 100) > chance) continue;
    const int amount = items.Get(item, fire ? item::kFireSpellReduction : item::kColdSpellReduction);
    const bool raises = items.Get(item, fire ? item::kFireSpellRaises : item::kColdSpellRaises) > 0;
    // Working items apply one after another on the running damage. For example, 40 with two 25 %
    // reductions becomes 30 and then 22, since 22.5 loses its fraction.
    damage = Percent(damage, raises ? 100 + amount : 100 - amount);
  }
  return damage;
}

void StrikeMember(Game& game, const Cast& cast, int position, int record) {
  auto& characters = game.state.tables.characters;
  ClearSpellMessage(game);
  game.screen().SetTextColour(kMonsterColour);
  // An empty result from DamageAfterResistance ends the strike with no change to hit points.
  const auto resisted = DamageAfterResistance(
      game, cast, position, record,
      RollDice(game, SpellParameter(game, cast, 5), SpellParameter(game, cast, 4), &RollDieAddingOne));
  if (!resisted) return;
  int damage = *resisted;
  // Explosion, lightning and a monster's radiation skip the items; all of them were rolled with
  // dice above.
  if (cast.effect == kFire || cast.effect == kCold) {
    damage = AgainstMemberItems(game, cast, record, damage);
  }
  const int hp = characters.Get(record, character_field::kHitPoints);
  // The damage is capped at the current hit points, so the stored value stops at 0.
  characters.Set(record, character_field::kHitPoints, HitPointsLess(hp, std::min(damage, hp)));
  auto& screen = game.screen();
  screen.Locate(kLineColumn, kBattleRow);
  screen.Print(MemberName(game, record) + " は " + SpellNumber(damage) + " の" +
               Term(game, term::kDamage));
  TMWAIT(game);
  // The death check comes after the wait, so the damage line shows before the death notice.
  if (characters.Get(record, character_field::kHitPoints) < 1) {
    characters.Set(record, character_field::kStatus, status::kDead);
    ShowMemberDied(game, record, true);
  }
}

}  // namespace

void CastElementDamage(Game& game, const Cast& cast) {
  const int scope = Scope(game, cast);
  // A cast not made by a member is aimed at the party.
  if (!cast.by_member) {
    ForEachPartyTarget(game, cast, scope, kPassedOverAbove,
                       [&](int position, int record) { StrikeMember(game, cast, position, record); });
    return;
  }
  // A radiation that names no ability does nothing.
  if (cast.effect == kRadiation && RadiationAbility(game, cast, SpellParameter(game, cast, 4)) < 0) {
    return;
  }
  ForEachMonsterTarget(
      game, cast, scope,
      [&game](int) {
        // The group index is ignored. The row is blanked 45 columns wide from column 24, which
        // covers a kill notice left at column 26.
        game.screen().Locate(kLineColumn, kSecondRow);
        game.screen().Print(std::string(45, ' '));
      },
      [&](int g, int i) { StrikeMonster(game, cast, g, i); });
}

}  // namespace tavro
