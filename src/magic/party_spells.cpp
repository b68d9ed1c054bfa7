// The first school's spells on the party: monsters identified, the return to town, the light
// and the restoration of the levels drained in the last battle.
#include <algorithm>
#include <cstdint>

#include "common/return_to_town.hpp"
#include "common/wait.hpp"
#include "magic/spell_casting.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_effects.hpp"
#include "magic/spell_learning.hpp"
#include "scenario/control_array.hpp"
#include "scenario/tables.hpp"

namespace tavro {

namespace {

constexpr int kOneBattle = 1;             // IdentifyDuration 1
constexpr int kTimedLightBelow = 500;     // field 4 below it: a light that counts its steps
constexpr int kFirstLightKind = 1;
constexpr int kLastLightKind = 4;
constexpr int kRestorationFailsAbove = 18000;
constexpr int kMostHitPoints = 9999;
constexpr int kRecountOnly = 1;

}  // namespace

void CastIdentifyMonsters(Game& game, const Cast& cast) {
  const int duration = SpellParameter(game, cast, 4);
  if (duration == kOneBattle && cast.code < 90) return;
  game.state.tables.party.Set(party_field::kIdentification, EffectCode(cast.caster, duration));
}

void CastReturnToTown(Game& game, const Cast& cast) {
  auto& tables = game.state.tables;
  const int chance = SpellParameter(game, cast, 3);
  const int slots = ItemSlotCount(tables.settings);
  for (int position = 1; position <= PartySize(tables.party); ++position) {
    const int record = MemberRecord(tables.party, position);
    // Any slot may be drawn, an empty one too, which only moves the later slots up.
    for (int slot = slots; slot >= 1; --slot) {
      if (RandomTimes(game, 100) > chance) continue;
      RemoveItemFromSlot(tables, record, slot);
    }
  }
  KIKAN(game);
  game.control(ca::kSpellOutcome) = spell_outcome::kBackInTown;
}

void CastLight(Game& game, const Cast& cast) {
  const int kind = SpellParameter(game, cast, 3);
  const int duration = SpellParameter(game, cast, 4);
  const int reach = SpellParameter(game, cast, 5);
  if (kind < kFirstLightKind || kind > kLastLightKind) return;
  auto& party = game.state.tables.party;
  // A light of a number of steps belongs to nobody; an unlimited one lasts while its caster
  // is well.
  if (duration < kTimedLightBelow) {
    party.Set(party_field::kTimedLight, TimedLightCode(kind, reach, duration));
  } else {
    party.Set(party_field::kLight, UnlimitedLightCode(cast.caster, kind, reach));
  }
}

void CastRestoreLevels(Game& game, const Cast& cast) {
  auto& tables = game.state.tables;
  auto& characters = tables.characters;
  int position = 0;
  for (int p = 1; p <= PartySize(tables.party); ++p) {
    if (MemberRecord(tables.party, p) == cast.target) {
      position = p;
      break;
    }
  }
  if (position == 0) return;
  const int record = cast.target;
  auto& screen = game.screen();
  PlaceSpellMessage(game, cast);
  Number& lost = game.state.battle_members.At(position - 1, battle_field::kLevelsLost);
  // Levels lost through the member's own level-costing spells are not given back.
  const int restorable = Mod(lost, 1000) - static_cast<int>(Int(Divide(lost, 1000)));
  if (characters.Get(record, character_field::kStatus) > kRestorationFailsAbove ||
      InBattle(cast) || restorable < 1) {
    screen.Print(MemberName(game, record) + " の" + Term(game, term::kLevel) + "回復はできなかった");
    TMWAIT(game);
    return;
  }
  screen.Print(MemberName(game, record) + " は失った" + Term(game, term::kLevel) + "を回復した");
  TMWAIT(game);
  characters.Cell(record, character_field::kLevel.cell) += static_cast<Number>(restorable);
  const int level = characters.Get(record, character_field::kLevel);

  const Number caller_record = game.control(ca::kCurrentCharacter);
  game.control(ca::kLearnLevel) = static_cast<Number>(level);
  game.control(ca::kRecountOnly) = kRecountOnly;
  game.control(ca::kCurrentCharacter) = static_cast<Number>(record);
  SPM(game);
  game.control(ca::kCurrentCharacter) = caller_record;

  // The hit points of the new level, from field 17's digits alone: the fixed part, one roll of
  // the first-level die and one of the increase die per level above the first.
  const int class_slot = characters.Get(record, character_field::kClass);
  const int first_faces = tables.classes.Get(class_slot, class_field::kInitialFaces);
  const int constant = tables.classes.Get(class_slot, class_field::kConstantUnits);
  const int increase = tables.classes.Get(class_slot, class_field::kIncreaseUnits);
  Number total = static_cast<Number>(constant);
  total += Int(static_cast<double>(RandomTimes(game, first_faces)) + static_cast<double>(0.999f));
  for (int l = 2; l <= level; ++l) total = Checked(static_cast<double>(total) + RollDie(game, increase));
  total = std::min(total, static_cast<Number>(kMostHitPoints));
  // The hit points and their maximum are whole fields of the record: the gain is worked out
  // beyond 32 bits, and hit points it carries past them are the number error.
  const int maximum = characters.Get(record, character_field::kMaxHitPoints);
  const std::int64_t gain = std::max<std::int64_t>(std::int64_t{ToInteger(total)} - maximum, 1);
  characters.Set(record, character_field::kHitPoints,
                 ToInteger(static_cast<double>(characters.Get(record, character_field::kHitPoints) + gain)));
  characters.Set(record, character_field::kMaxHitPoints, ToInteger(static_cast<double>(maximum + gain)));
  lost = 0;
}

}  // namespace tavro
