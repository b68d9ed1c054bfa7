// The first school's damage and drain spells: a member's cast strikes monsters, a monster's
// strikes members.
#include <algorithm>
#include <cstdint>

#include "common/wait.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_effects.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/characters.hpp"

namespace tavro {

namespace {

constexpr int kLeaveHitPoints = 99;  // field 4 of the damage spell: the target keeps a few
// Spell codes above 190 make StrikeBySide walk the party; 190 and below walk the monsters.
constexpr int kMonsterSideAbove = 190;
constexpr int kKillColumn = 26;
constexpr int kSecondRow = 12;
constexpr int kLineColumn = 24;

// Field 4 gives the faces and field 5 the count; when faces is 99, field 5 is instead the die for
// the hit points left.
struct Dice {
  int faces = 0;
  int count = 0;
};
Dice SpellDice(const Game& game, const Cast& cast) {
  return {SpellParameter(game, cast, 4), SpellParameter(game, cast, 5)};
}

// The damage that leaves the target as many hit points as one roll of the field-5 die shows,
// and at least 1.
int LeaveHitPointsDamage(Game& game, const Cast& cast, int hp) {
  // With 30 hit points and a roll of 4 the damage is 26, leaving 4; with 3 hit points and a roll
  // of 5 the difference is negative, so the damage is 2, leaving 1.
  const std::int64_t damage = std::int64_t{hp} - RollDie(game, SpellParameter(game, cast, 5));
  // Hit points and the die are whole fields: a damage beyond a whole number is the number error.
  return ToInteger(static_cast<double>(damage < 0 ? std::int64_t{hp} - 1 : damage));
}

int MemberHitPoints(const Game& game, int record) {
  return game.state.tables.characters.Get(record, character_field::kHitPoints);
}

std::string DamageLine(const std::string& name, int damage, const Game& game) {
  return name + " は " + SpellNumber(damage) + " の" + Term(game, term::kDamage);
}

// A monster's instance spell resistance against a draw over 100.
bool MonsterResists(Game& game, int group, int monster) {
  const int resistance =
      game.state.monster_instances.Get(group, monster, instance_field::kSpellResistance);
  return resistance > RandomTimes(game, 100);
}

void StrikeMonster(Game& game, const Cast& cast, int g, int i) {
  auto& instances = game.state.monster_instances;
  ClearSpellMessage(game);
  if (MonsterResists(game, g, i)) {
    ShowMonsterResisted(game, g);
  } else {
    const int hp = instances.Get(g, i, instance_field::kHitPoints);
    const Dice dice = SpellDice(game, cast);
    const int damage = dice.faces == kLeaveHitPoints ? LeaveHitPointsDamage(game, cast, hp)
                                                     : RollDice(game, dice.count, dice.faces);
    game.screen().Print(DamageLine(ShownMonsterName(game, g), damage, game));
    // A damage that reaches the hit points kills: they go to 0, the fall is shown on row 12 and
    // the kill is credited.
    if (damage < hp) {
      instances.Set(g, i, instance_field::kHitPoints, HitPointsLess(hp, damage));
    } else {
      instances.Set(g, i, instance_field::kHitPoints, 0);
      game.screen().Locate(kKillColumn, kSecondRow);
      game.screen().Print(ShownMonsterName(game, g) + " は倒れた");
      CreditMonsterKill(game, g, cast.caster);
    }
  }
  TMWAIT(game);
  // The battle message area is cleared after each monster, so the next target's lines start blank.
  ClearBattleMessageArea(game);
}

void StrikeMember(Game& game, const Cast& cast, int position, int record) {
  auto& characters = game.state.tables.characters;
  ClearSpellMessage(game);
  game.screen().SetTextColour(kMonsterColour);
  const int hp = MemberHitPoints(game, record);
  const Dice dice = SpellDice(game, cast);
  int damage = 0;
  // The leave-hit-points damage bypasses DamageAfterResistance; only dice damage goes through it.
  if (dice.faces == kLeaveHitPoints) {
    damage = LeaveHitPointsDamage(game, cast, hp);
  } else {
    const auto resisted =
        DamageAfterResistance(game, cast, position, record, RollDice(game, dice.count, dice.faces));
    // An empty result from DamageAfterResistance ends this member's turn here, before any change
    // or wait.
    if (!resisted) return;
    damage = *resisted;
  }
  // The cap comes before the message, so the member's line shows the damage actually taken.
  damage = std::min(damage, hp);
  const int left = HitPointsLess(hp, damage);
  characters.Set(record, character_field::kHitPoints, left);
  game.screen().Print(DamageLine(MemberName(game, record), damage, game));
  if (left < 1) {
    characters.Set(record, character_field::kStatus, status::kDead);
    ShowMemberDied(game, record, false);
  }
  TMWAIT(game);
}

// The message shows the whole roll, but only what the monster had is drained, and the caster heals
// by that amount up to its maximum: a roll of 12 on a monster with 8, by a caster at 20 of 25,
// drains 8 and heals 5.
void DrainMonster(Game& game, const Cast& cast, int g, int i) {
  auto& instances = game.state.monster_instances;
  auto& characters = game.state.tables.characters;
  ClearSpellMessage(game);
  if (MonsterResists(game, g, i)) {
    ShowMonsterResisted(game, g);
    TMWAIT(game);
    ClearBattleMessageArea(game);
    return;
  }
  const Dice dice = SpellDice(game, cast);
  const int roll = RollDice(game, dice.count, dice.faces);
  game.screen().Print(DamageLine(ShownMonsterName(game, g), roll, game));
  const int hp = instances.Get(g, i, instance_field::kHitPoints);
  const int drained = std::min(roll, hp);
  // A roll that reaches the monster's hit points kills it; the kill is shown and credited before
  // its hit points are set to 0.
  if (drained == hp) {
    game.screen().Locate(kKillColumn, kSecondRow);
    game.screen().Print(ShownMonsterName(game, g) + " は倒れた");
    TMWAIT(game);
    CreditMonsterKill(game, g, cast.caster);
  }
  instances.Set(g, i, instance_field::kHitPoints, HitPointsLess(hp, drained));
  const int caster_hp = characters.Get(cast.caster, character_field::kHitPoints);
  // The 64-bit difference keeps the cap from wrapping when the stored maximum and current hit
  // points lie far apart.
  const std::int64_t gain = std::min<std::int64_t>(
      drained, std::int64_t{characters.Get(cast.caster, character_field::kMaxHitPoints)} - caster_hp);
  characters.Set(cast.caster, character_field::kHitPoints, static_cast<int>(caster_hp + gain));
  game.screen().Locate(kLineColumn, kSecondRow);
  game.screen().SetTextColour(kMemberColour);
  game.screen().Print(MemberName(game, cast.caster) + " は HP が " + SpellNumber(gain) +
                      " だけ回復した");
  TMWAIT(game);
  TMWAIT(game);
  ClearBattleMessageArea(game);
}

void DrainMember(Game& game, const Cast& cast, int position, int record) {
  auto& characters = game.state.tables.characters;
  auto& instances = game.state.monster_instances;
  ClearSpellMessage(game);
  game.screen().SetTextColour(kMonsterColour);
  // A resisting member loses nothing and the monster gains nothing.
  if (SumMemberSpellResistance(game, cast, position, record) > RandomTimes(game, 100)) {
    ShowMemberResisted(game, record);
    return;
  }
  const Dice dice = SpellDice(game, cast);
  const int roll = RollDice(game, dice.count, dice.faces);
  const int hp = MemberHitPoints(game, record);
  characters.Set(record, character_field::kHitPoints, HitPointsLess(hp, std::min(roll, hp)));
  game.screen().Print(DamageLine(MemberName(game, record), roll, game));
  // The hit points are read back after the subtraction, so only a member left below 1 is marked
  // dead.
  if (MemberHitPoints(game, record) < 1) {
    characters.Set(record, character_field::kStatus, status::kDead);
    ShowMemberDied(game, record, true);
  }
  // The casting monster takes the whole roll, not only what the member had.
  const int monster_hp = instances.Get(cast.group, cast.instance, instance_field::kHitPoints);
  const int monster_max = instances.Get(cast.group, cast.instance, instance_field::kMaxHitPoints);
  // The sum is taken in 64 bits so a large roll cannot wrap before the cap at the monster's
  // maximum.
  instances.Set(cast.group, cast.instance, instance_field::kHitPoints,
                static_cast<int>(std::min<std::int64_t>(std::int64_t{monster_hp} + roll, monster_max)));
  game.screen().Locate(kLineColumn, kSecondRow);
  game.screen().Print(ShownMonsterName(game, cast.group) + " は" + Term(game, term::kHitPoints) +
                      "を回復した");
  TMWAIT(game);
}

// A monster's cast walks the party, a member's the monsters.
void StrikeBySide(Game& game, const Cast& cast, void (*on_member)(Game&, const Cast&, int, int),
                  void (*on_monster)(Game&, const Cast&, int, int)) {
  // Member targets go through ForEachPartyTarget with the kPassedOverAbove bound; monster targets
  // get no bound.
  const int scope = Scope(game, cast);
  if (cast.code > kMonsterSideAbove) {
    ForEachPartyTarget(game, cast, scope, kPassedOverAbove,
                       [&](int position, int record) { on_member(game, cast, position, record); });
  } else {
    ForEachMonsterTarget(game, cast, scope, [&](int g, int i) { on_monster(game, cast, g, i); });
  }
}

}  // namespace

// Dice damage, or the leave-hit-points damage when field 4 is 99, on whichever side the spell code
// selects.
void CastDamage(Game& game, const Cast& cast) {
  StrikeBySide(game, cast, StrikeMember, StrikeMonster);
}

// Drains the rolled hit points from each target on the side the spell code selects, healing the
// caster.
void CastDrain(Game& game, const Cast& cast) {
  StrikeBySide(game, cast, DrainMember, DrainMonster);
}

}  // namespace tavro
