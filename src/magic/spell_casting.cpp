// SPL: decodes the cast, announces it, applies the seals and the battle-only refusals, and
// runs the effect of the spell's school.
#include "magic/spell_casting.hpp"

#include <algorithm>

#include "common/waits.hpp"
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

namespace holy {
constexpr int kFirstBattleOnly = 5;  // effects 5-11 do nothing outside battle
constexpr int kLastBattleOnly = 11;
constexpr int kLastForMonsters = 10;  // effects 11-18 have only a member caster
constexpr int kMiracle = 15;
constexpr int kLast = 18;
}  // namespace holy

namespace magic {
constexpr int kWorksOutsideBattle = 11;  // the one effect below 14 that does
constexpr int kTeleport = 14;
constexpr int kMiracle = 15;
constexpr int kSpecialMovement = 16;
constexpr int kLocate = 17;
}  // namespace magic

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
  if (cast.effect >= holy::kFirstBattleOnly && cast.effect <= holy::kLastBattleOnly &&
      cast.code < 90) {
    return;
  }
  // The effects are told apart by rising tests: below 2 is effect 1, above 18 effect 18.
  Cast told = cast;
  told.effect = std::clamp(cast.effect, 1, holy::kLast);
  const int effect = told.effect;
  if (effect == holy::kMiracle) return;  // miracles run through MRCH and MIRACLE, never here
  if (!cast.by_member && effect > holy::kLastForMonsters) return;
  switch (effect) {
    case 1: return CastRestoreHitPoints(game, told);
    case 2: return CastCure(game, told);
    case 3: return CastLowerArmourClass(game, told);
    case 4: return CastRaiseAbility(game, told);
    case 5: return CastRaiseHitRate(game, told);
    case 6: return CastDamage(game, told);
    case 7: return CastDrain(game, told);
    case 13: return CastIdentifyMonsters(game, told);
    case 14: return CastReturnToTown(game, told);
    case 16: return CastLight(game, told);
    case 17: return;  // the chest's trap identification reads the spell itself
    case 18: return CastRestoreLevels(game, told);
    default: return CastHolyHostile(game, told);  // 8-12
  }
}

// Effects that only a member caster is given: a monster's cast of one ends after its message.
bool MemberOnlySecondSchool(int effect) {
  return effect == 4 || effect == 5 || effect == 6 || effect == 8 || (effect >= 10 && effect <= 13);
}

void RunSecondSchool(Game& game, const Cast& cast) {
  if (cast.code < 90 && cast.effect < magic::kTeleport && cast.effect != magic::kWorksOutsideBattle) {
    return;
  }
  // Up to 4 are the damage spells; below 1 counts as the first of them.
  Cast told = cast;
  told.effect = std::max(cast.effect, 1);
  const int effect = told.effect;
  if (!cast.by_member && MemberOnlySecondSchool(effect)) return;
  switch (effect) {
    case 1: case 2: case 3: case 4: return CastElementDamage(game, told);
    case 5: return CastBanish(game, told);
    case 6: return CastDeath(game, told);
    case 7: return CastCondition(game, told);
    case 8: return CastSealSpecials(game, told);
    case 9: return CastRaiseEnemyArmour(game, told);
    case 10: return CastLowerArmourClass(game, told);
    case 11: return CastRaiseAbility(game, told);
    case 12: return CastStrengthenWeapons(game, told);
    case 13: return CastSpellShield(game, told);
    case magic::kTeleport: return CastTeleport(game, told);
    default: break;
  }
  // The last branches work outside battle only; in battle and for the extension rows they end.
  if (effect == magic::kMiracle || game.control(ca::kSpellCode) > kLastSchoolSpell) return;
  if (effect == magic::kSpecialMovement) return CastSpecialMovement(game, told);
  if (effect == magic::kLocate) return CastLocate(game, told);
  // The chest's disarm spell (18) is spent here with no effect.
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
