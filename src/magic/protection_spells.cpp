// The friendly battle boosts: the armour class lowered for a battle or for the expedition, one
// ability raised for the battle, and the hit rate raised.
#include "common/wait.hpp"
#include "magic/spell_casting.hpp"
#include "magic/spell_effects.hpp"
#include "magic/spell_rules.hpp"

namespace tavro {

namespace {

constexpr int kLastingForm = 2;  // field 5 of the armour spell: 2 lasts the whole expedition
constexpr int kAgility = 4;      // an ability that also speeds the member's turn
constexpr int kDexterity = 5;    // ability 4's partner, which stands in for it when it is off

Number& Row(Game& game, int position, int field) {
  return game.state.battle_members.At(position - 1, field);
}

}  // namespace

void CastLowerArmourClass(Game& game, const Cast& cast) {
  auto& tables = game.state.tables;
  const int scope = Scope(game, cast);
  const int amount = SpellParameter(game, cast, 4);
  const bool lasting = SpellParameter(game, cast, 5) >= kLastingForm;
  const int party_bonus = EffectValue(tables.party.Get(party_field::kProtection));
  if (!lasting && cast.code < spell_code::kMemberInBattle) return;
  if (lasting && scope == kScopeAll && party_bonus >= amount) return;
  const int last = PartySize(tables.party);
  ForEachFriendlyTarget(game, cast, scope, [&](int position, int record) {
    double shown = amount;
    if (!lasting) {
      Row(game, position, battle_field::kArmourClass) -= static_cast<Number>(amount);
    } else {
      const int bonus = tables.characters.Get(record, character_field::kProtection);
      if (bonus >= amount) return;
      shown = static_cast<double>(amount) - bonus;
      tables.characters.Set(record, character_field::kProtection, amount);
      // The party-wide protection names its caster, whose fall ends it; a monster has no
      // roster index to name, so its cast protects the members alone.
      if (scope == kScopeAll && cast.by_member &&
          EffectValue(tables.party.Get(party_field::kProtection)) < amount) {
        tables.party.Set(party_field::kProtection, EffectCode(cast.caster, amount));
      }
    }
    OpenMemberLine(game, cast);
    game.screen().SetTextColour(kMemberColour);
    const std::string& who =
        scope == kScopeAll ? Term(game, term::kParty) : MemberName(game, record);
    game.screen().Print(who + " は " + Term(game, term::kArmourClass) + "が " + SpellNumber(shown) +
                        " 低下した");
    // With the whole party each line overwrites the last; only the last position waits.
    if (scope < kScopeAll || position == last) TMWAIT(game);
  });
}

void CastRaiseAbility(Game& game, const Cast& cast) {
  const auto& settings = game.state.tables.settings;
  const int amount = SpellParameter(game, cast, 4);
  // Field 5 names ability 1-8; any other value, one at the foot of a whole number's range
  // included, names none.
  const int named = SpellParameter(game, cast, 5);
  if (named < 1 || named > kAbilityCount) return;
  const int ability = named - 1;
  const int partner = ability ^ 1;
  ForEachFriendlyTarget(game, cast, Scope(game, cast), [&](int position, int record) {
    Row(game, position, battle_field::kAbilityChanges + ability) += static_cast<Number>(amount);
    Row(game, position, battle_field::kAbilities + ability) += static_cast<Number>(amount);
    if (ability == kAgility || (ability == kDexterity && !AbilityInUse(settings, kAgility))) {
      game.state.initiative.Cell(initiative::kPartyRow, position - 1) += Checked(2.0 * amount);
    }
    if (!AbilityInUse(settings, partner)) {
      Row(game, position, battle_field::kAbilityChanges + partner) += static_cast<Number>(amount);
      Row(game, position, battle_field::kAbilities + partner) += static_cast<Number>(amount);
    }
    OpenMemberLine(game, cast);
    game.screen().SetTextColour(kMemberColour);
    game.screen().Print(MemberName(game, record) + " は " +
                        game.state.names.ability_names[static_cast<std::size_t>(ability)] +
                        "度が " + SpellNumber(amount) + " だけ増加した");
    TMWAIT(game);
  });
}

void CastRaiseHitRate(Game& game, const Cast& cast) {
  const int amount = SpellParameter(game, cast, 4);
  ForEachFriendlyTarget(game, cast, Scope(game, cast), [&](int position, int record) {
    ClearSpellMessage(game);
    game.screen().Print(MemberName(game, record) + " は攻撃の命中率が増した");
    TMWAIT(game);
    Row(game, position, battle_field::kHitBonus) += static_cast<Number>(amount);
  });
}

}  // namespace tavro
