// SPL: decodes the cast, announces it, applies the seals and the battle-only refusals, and
// runs the effect of the spell's school.
#include "magic/spell_casting.hpp"

#include <algorithm>

#include "common/wait.hpp"
#include "magic/spell_effects.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/control_array.hpp"

namespace tavro {

namespace {

constexpr int kCastColumn = 24;
constexpr int kBattleCastRow = 8;
constexpr int kOutsideCastRow = 14;
constexpr int kSealColumn = 24;
constexpr int kSealRow = 11;
constexpr int kLastFirstSchoolSpell = 40;

// First-school effects 5-11 do nothing outside battle; a monster is given effects up to 10.
constexpr int kFirstBattleOnly = EffectNumber(HolyEffect::kRaiseHitChance);
constexpr int kLastBattleOnly = EffectNumber(HolyEffect::kStealSpells);
constexpr int kLastForMonsters = EffectNumber(HolyEffect::kSealSpells);
constexpr int kLastEffect = EffectNumber(HolyEffect::kRestoreLevels);

Cast Decode(Game& game) {
  Cast cast;
  cast.code = ToInteger(game.control(ca::kSpellCode));
  cast.spell = Mod(cast.code, 100);
  cast.school = cast.spell > kLastFirstSchoolSpell ? 1 : 0;
  cast.effect = game.state.tables.spells.Get(cast.spell, spell::kEffect);
  const Number caster_target = game.control(ca::kSpellCasterTarget);
  cast.target = Mod(caster_target, 100);
  cast.by_member = cast.code < spell_code::kMonster;
  if (cast.by_member) {
    cast.caster = static_cast<int>(Int(Divide(caster_target, 100)));
  } else {
    cast.group = Mod(Int(Divide(caster_target, 100)), 10);
    cast.instance = static_cast<int>(Int(Divide(caster_target, 1000)));
  }
  return cast;
}

// A caster outside the roster or the battle tables, or a monster of no group, cannot be
// named; such a cast ends before anything is shown.
bool CasterNameable(const Game& game, const Cast& cast) {
  if (cast.by_member) return cast.caster >= 0 && cast.caster < kCharacterCount;
  if (cast.group < 0 || cast.group >= kMonsterGroups) return false;
  if (cast.instance < 0 || cast.instance >= kGroupMonsters) return false;
  const int kind = GroupMonster(game, cast.group);
  const int column = ToInteger(game.state.group_unidentified.Cell(cast.group));
  return kind >= 0 && kind < kMonsterCount && (column == 0 || column == 1);
}

int CasterPosition(const Game& game, int record) {
  const auto& party = game.state.tables.party;
  for (int position = 1; position <= PartySize(party); ++position) {
    if (MemberRecord(party, position) == record) return position;
  }
  return 0;
}

void AnnounceCast(Game& game, const Cast& cast) {
  auto& screen = game.screen();
  screen.Locate(kCastColumn, InBattle(cast) ? kBattleCastRow : kOutsideCastRow);
  screen.SetTextColour(cast.by_member ? kMemberColour : kMonsterColour);
  const std::string& caster =
      cast.by_member ? MemberName(game, cast.caster) : ShownMonsterName(game, cast.group);
  screen.Print(caster + " は " + game.state.tables.spell_names.At(cast.spell) + " を" +
               Term(game, term::kCastVerb));
  TMWAIT(game);
}

// True when a seal stops the cast; the monster's failure mark is set whatever its fate.
bool StoppedBySeal(Game& game, const Cast& cast) {
  auto& screen = game.screen();
  const std::string but = "しかし" + Term(game, term::kSpell) + "は";
  if (!cast.by_member) {
    auto& instances = game.state.monster_instances;
    const int spells = instances.Get(cast.group, cast.instance, instance_field::kSpellState);
    screen.Locate(kSealColumn, kSealRow);
    screen.SetTextColour(kMonsterColour);
    if (spells > 0) instances.Set(cast.group, cast.instance, instance_field::kSpellFailed, 1);
    if (spells == monster_spells::kSealed) {
      screen.Print(but + Term(game, term::kSealedEnding) + "ている");
    } else if (spells == monster_spells::kLost) {
      screen.Print(but + Term(game, term::kLostEnding));
    } else {
      return false;
    }
    TMWAIT(game);
    return true;
  }
  const Number sealed =
      game.state.battle_members.At(cast.position - 1, battle_field::kSpellsSealed);
  if (sealed != 1) return false;
  // A sealed member is told its spells are lost, the wording of a robbed monster.
  screen.Locate(kSealColumn, kSealRow);
  screen.SetTextColour(kMonsterColour);
  screen.Print(but + Term(game, term::kLostEnding));
  TMWAIT(game);
  ClearBattleMessageArea(game);
  return true;
}

void RunFirstSchool(Game& game, const Cast& cast) {
  if (cast.effect >= kFirstBattleOnly && cast.effect <= kLastBattleOnly && cast.code < 90) return;
  // The effects are told apart by rising tests: below 2 is effect 1, above 18 effect 18.
  Cast told = cast;
  told.effect = std::clamp(cast.effect, 1, kLastEffect);
  if (!cast.by_member && told.effect > kLastForMonsters) return;
  switch (static_cast<HolyEffect>(told.effect)) {
    case HolyEffect::kHeal: return CastRestoreHitPoints(game, told);
    case HolyEffect::kCure: return CastCure(game, told);
    case HolyEffect::kLowerPartyArmour: return CastLowerArmourClass(game, told);
    case HolyEffect::kRaiseAbility: return CastRaiseAbility(game, told);
    case HolyEffect::kRaiseHitChance: return CastRaiseHitRate(game, told);
    case HolyEffect::kDamage: return CastDamage(game, told);
    case HolyEffect::kDrainHitPoints: return CastDrain(game, told);
    case HolyEffect::kParalyse:
    case HolyEffect::kKill:
    case HolyEffect::kSealSpells:
    case HolyEffect::kStealSpells:
    case HolyEffect::kLowerSpellResistance: return CastHolyHostile(game, told);
    case HolyEffect::kIdentifyMonsters: return CastIdentifyMonsters(game, told);
    case HolyEffect::kTeleportToTown: return CastReturnToTown(game, told);
    case HolyEffect::kMiracle: return;  // miracles run through MRCH and MIRACLE, never here
    case HolyEffect::kLight: return CastLight(game, told);
    case HolyEffect::kIdentifyTrap: return;  // the chest's trap identification reads the spell
    case HolyEffect::kRestoreLevels: return CastRestoreLevels(game, told);
  }
}

// Effects that only a member caster is given: a monster's cast of one ends after its message.
bool MemberOnlySecondSchool(MagicEffect effect) {
  switch (effect) {
    case MagicEffect::kAbilityRadiation:
    case MagicEffect::kBanish:
    case MagicEffect::kKill:
    case MagicEffect::kSealSpecials:
    case MagicEffect::kLowerPartyArmour:
    case MagicEffect::kRaiseAbility:
    case MagicEffect::kStrengthenWeapons:
    case MagicEffect::kSpellShield: return true;
    default: return false;
  }
}

void RunSecondSchool(Game& game, const Cast& cast) {
  // Outside battle only the ability boost goes on below the teleport.
  if (cast.code < 90 && cast.effect < EffectNumber(MagicEffect::kTeleport) &&
      cast.effect != EffectNumber(MagicEffect::kRaiseAbility)) {
    return;
  }
  // Up to 4 are the damage spells; below 1 counts as the first of them.
  Cast told = cast;
  told.effect = std::max(cast.effect, 1);
  const auto effect = static_cast<MagicEffect>(told.effect);
  if (!cast.by_member && MemberOnlySecondSchool(effect)) return;
  // The last branches work outside battle only; in battle and for the extension rows they end.
  const bool outside_only_refused = game.control(ca::kSpellCode) > kLastSchoolSpell;
  switch (effect) {
    case MagicEffect::kFire:
    case MagicEffect::kCold:
    case MagicEffect::kBlast:
    case MagicEffect::kAbilityRadiation: return CastElementDamage(game, told);
    case MagicEffect::kBanish: return CastBanish(game, told);
    case MagicEffect::kKill: return CastDeath(game, told);
    case MagicEffect::kChangeCondition: return CastCondition(game, told);
    case MagicEffect::kSealSpecials: return CastSealSpecials(game, told);
    case MagicEffect::kRaiseEnemyArmour: return CastRaiseEnemyArmour(game, told);
    case MagicEffect::kLowerPartyArmour: return CastLowerArmourClass(game, told);
    case MagicEffect::kRaiseAbility: return CastRaiseAbility(game, told);
    case MagicEffect::kStrengthenWeapons: return CastStrengthenWeapons(game, told);
    case MagicEffect::kSpellShield: return CastSpellShield(game, told);
    case MagicEffect::kTeleport: return CastTeleport(game, told);
    case MagicEffect::kSpecialMove:
      if (!outside_only_refused) CastSpecialMovement(game, told);
      return;
    case MagicEffect::kLocate:
      if (!outside_only_refused) CastLocate(game, told);
      return;
    case MagicEffect::kMiracle:
    case MagicEffect::kDisarmTrap:  // the chest's disarm spell is spent here with no effect
    default: return;
  }
}

void RunEffect(Game& game, const Cast& cast) {
  if (cast.school == 1) {
    RunSecondSchool(game, cast);
  } else {
    RunFirstSchool(game, cast);
  }
}

}  // namespace

void SPL(Game& game) {
  Cast cast = Decode(game);
  if (cast.by_member && cast.code <= 180 && CasterNameable(game, cast)) {
    cast.position = CasterPosition(game, cast.caster);
  }
  if (InBattle(cast)) ClearBattleMessageArea(game);
  if (!CasterNameable(game, cast) || (cast.code <= 180 && cast.position == 0)) {
    FinishSpell(game);
    return;
  }
  AnnounceCast(game, cast);
  // Spell 0 and the extension rows 81-99 name no effect that a caster may be given.
  const bool no_effect = cast.spell == 0 || cast.spell > kLastSchoolSpell;
  if (!no_effect && (cast.code < spell_code::kMemberInBattle || !StoppedBySeal(game, cast))) {
    RunEffect(game, cast);
  }
  FinishSpell(game);
}

}  // namespace tavro
