// The first school's healing spells: hit points restored, conditions cured and the dead raised,
// with the failure ladder of a raising and the lost taken out of the party.
#include <algorithm>
#include <cstdint>

#include "common/party_order.hpp"
#include "common/wait.hpp"
#include "magic/spell_casting.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_effects.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/control_array.hpp"

namespace tavro {

namespace {

constexpr int kRestoreFully = 99;
constexpr int kRaiseKeepsAbilities = 1;  // field 5 of the raising kinds
constexpr int kPassedOverByCures = 12000;
constexpr int kOutsideRow = 16;
constexpr int kBattleRow = 10;
constexpr int kCureColumn = 24;

namespace cure {
constexpr int kPoison = 1;
constexpr int kParalysis = 2;
constexpr int kPetrification = 3;
constexpr int kSleep = 4;
constexpr int kParalysisAndSleep = 5;
constexpr int kAllConditions = 6;
constexpr int kAllAndHitPoints = 7;
constexpr int kDead = 8;
constexpr int kSoulOrDead = 9;
}  // namespace cure

int Status(const Game& game, int record) {
  return game.state.tables.characters.Get(record, character_field::kStatus);
}
void SetStatus(Game& game, int record, int status) {
  game.state.tables.characters.Set(record, character_field::kStatus, status);
}
int Digit(int status, int digit) { return DigitField(status, digit, 1); }

void ShowCured(Game& game, int record) {
  game.screen().SetTextColour(kMemberColour);
  game.screen().Print(MemberName(game, record) + " は回復した");
  TMWAIT(game);
}

// Whether the kind (1-7) finds something to cure; it changes the status when it does.
bool CureCondition(Game& game, int kind, int record) {
  const int status = Status(game, record);
  int cured = status;
  switch (kind) {
    case cure::kParalysis:
      if (Digit(status, 2) == 1) cured = status - 100;
      break;
    case cure::kPetrification:
      if (Digit(status, 4) == 1) cured = Mod(status, 10000);
      break;
    case cure::kSleep:
      if (Digit(status, 1) == 1) cured = status / 100 * 100 + 1;
      break;
    case cure::kParalysisAndSleep:
      if (Digit(status, 2) == 1 || Digit(status, 1) == 1) cured = status / 1000 * 1000 + 1;
      break;
    case cure::kAllConditions:
      if (status > status::kWell) cured = status::kWell;
      break;
    case cure::kAllAndHitPoints: {
      auto& characters = game.state.tables.characters;
      SetStatus(game, record, status::kWell);
      characters.Set(record, character_field::kHitPoints,
                     characters.Get(record, character_field::kMaxHitPoints));
      return true;  // shown even for a member who was already well
    }
    case cure::kPoison:
    default:  // any kind outside 1-9 cures poison too
      if (Digit(status, 3) == 1) cured = status - 1000;
      break;
  }
  if (cured == status) return false;
  SetStatus(game, record, cured);
  return true;
}

// Lowers a stored ability by one unless it is 0 already: the drop never borrows from the
// ability stored beside it or from the floor flag digits above them.
void LowerAbility(Game& game, int record, int ability) {
  auto& characters = game.state.tables.characters;
  const int value = StoredAbility(characters, record, ability);
  if (value > 0) characters.Set(record, character_field::Ability(ability), value - 1);
}

void Raise(Game& game, const Cast& cast, int kind, int position, int record) {
  auto& tables = game.state.tables;
  auto& characters = tables.characters;
  const int faith = StoredAbility(characters, cast.caster, 3);
  const int health = StoredAbility(characters, record, 1);
  const Number bar = RandomTimes(game, 3.0 * game.control(ca::kReferenceAbility) + 6);
  if (!(faith > 1 && 2 * faith + health > bar)) {
    game.screen().SetTextColour(kMonsterColour);
    game.screen().Print(MemberName(game, record) + " は復活に失敗した !");
    TMWAIT(game);
    const int status = Status(game, record);
    if (status == status::kSoul) SetStatus(game, record, status::kLost);
    if (status == status::kDead) SetStatus(game, record, status::kSoul);
    return;
  }
  if (tables.settings.Get(setting::kNoAging) != 1) {
    AddAgeDays(characters, record, 365.0 * tables.settings.Get(setting::kSpellRevivalAging));
  }
  SetStatus(game, record, status::kWell);
  characters.Set(record, character_field::kHitPoints,
                 kind == cure::kDead ? 1 : characters.Get(record, character_field::kMaxHitPoints));
  if (SpellParameter(game, cast, 5) != kRaiseKeepsAbilities) {
    Number& effective = game.state.battle_members.At(position - 1, battle_field::kAbilities + 1);
    effective -= 1;
    LowerAbility(game, record, 1);
    if (!AbilityInUse(tables.settings, 0) || !AbilityInUse(tables.settings, 1)) {
      LowerAbility(game, record, 0);
    }
  }
  ShowCured(game, record);
}

// Every member lost by now leaves the party, the walk starting again after each.
void RemoveLostMembers(Game& game) {
  auto& tables = game.state.tables;
  for (int position = 1; position <= PartySize(tables.party);) {
    const int record = MemberRecord(tables.party, position);
    if (Status(game, record) < status::kLost) {
      ++position;
      continue;
    }
    tables.characters.Cell(record, character_field::kLevel.cell) = 0;
    tables.characters.Cell(record, character_field::kLeftPlace.cell) = 0;
    CloseUpParty(game, position);
    position = 1;
  }
}

}  // namespace

void CastRestoreHitPoints(Game& game, const Cast& cast) {
  const int faces = SpellParameter(game, cast, 4);
  const int dice = SpellParameter(game, cast, 5);
  ForEachFriendlyTarget(game, cast, Scope(game, cast), [&](int, int record) {
    auto& characters = game.state.tables.characters;
    // Whole fields of the record: the room is worked out beyond 32 bits, and the hit points
    // end at most at the maximum. A roll below 0 takes hit points away, down to the number
    // error past a whole number's range.
    const int hp = characters.Get(record, character_field::kHitPoints);
    const std::int64_t room = std::int64_t{characters.Get(record, character_field::kMaxHitPoints)} - hp;
    const std::int64_t amount =
        faces == kRestoreFully ? room : std::min<std::int64_t>(RollDice(game, dice, faces), room);
    characters.Set(record, character_field::kHitPoints, ToInteger(static_cast<double>(hp + amount)));
    OpenMemberLine(game, cast);
    game.screen().SetTextColour(kMemberColour);
    game.screen().Print(MemberName(game, record) + " は HP が " + SpellNumber(amount) + " だけ回復した");
    TMWAIT(game);
  });
}

void CastCure(Game& game, const Cast& cast) {
  const int kind = SpellParameter(game, cast, 4);
  const bool raising = kind == cure::kDead || kind == cure::kSoulOrDead;
  ForEachFriendlyTarget(game, cast, Scope(game, cast), [&](int position, int record) {
    OpenMemberLine(game, cast);
    game.screen().Locate(kCureColumn,
                         cast.code < spell_code::kMemberInBattle ? kOutsideRow : kBattleRow);
    const int status = Status(game, record);
    if (raising) {
      if (cast.code >= spell_code::kMemberInBattle) return;  // the dead rise only outside battle
      const bool raisable = kind == cure::kDead
                                ? status == status::kDead
                                : status >= status::kDead && status <= status::kSoul;
      if (raisable) Raise(game, cast, kind, position, record);
      return;
    }
    if (status > kPassedOverByCures) return;
    if (CureCondition(game, kind, record)) ShowCured(game, record);
  });
  RemoveLostMembers(game);
}

}  // namespace tavro
