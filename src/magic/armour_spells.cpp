// The second school's armour, weapon and spell-resistance spells: the enemy's armour class
// raised, the party's weapons strengthened and the party shielded from spells.
#include <algorithm>

#include "common/wait.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_effects.hpp"
#include "magic/spell_rules.hpp"

namespace tavro {

namespace {

constexpr int kMostSpellResistance = 100;
// Nobody is passed over by the armour-raising spell on the party, whatever the condition.
constexpr int kNobodyPassedOver = 2147483647;

std::string RaisedArmourEnding(const Game& game) {
  return " は" + Term(game, term::kArmourClass) + "を上昇させられた";
}

}  // namespace

// A monster's cast (not by_member) raises the armour class of party members, while a member's cast
// raises it for monsters; either way each target's armour class goes up by spell field 4, which
// may be negative, and only a target that fails its resistance test changes.
void CastRaiseEnemyArmour(Game& game, const Cast& cast) {
  const int scope = Scope(game, cast);
  const int amount = SpellParameter(game, cast, 4);
  if (!cast.by_member) {
    ForEachPartyTarget(game, cast, scope, kNobodyPassedOver, [&](int position, int record) {
      ClearSpellMessage(game);
      game.screen().SetTextColour(kMonsterColour);
      // A member resists when its summed spell resistance beats a RandomTimes draw over 400; a
      // resisting member keeps its armour class and the lambda returns before the wait.
      if (SumMemberSpellResistance(game, cast, position, record) > RandomTimes(game, 400)) {
        ShowMemberResisted(game, record);
        return;
      }
      game.screen().Print(MemberName(game, record) + RaisedArmourEnding(game));
      TMWAIT(game);
      // Party positions run from 1, battle rows from 0, hence position - 1.
      game.state.battle_members.At(position - 1, battle_field::kArmourClass) +=
          static_cast<Number>(amount);
    });
    return;
  }
  ForEachMonsterTarget(game, cast, scope, [&](int g, int i) {
    auto& instances = game.state.monster_instances;
    ClearSpellMessage(game);
    // A monster tests its own instance spell resistance, against a larger draw over 500 than the
    // member's 400.
    if (instances.Get(g, i, instance_field::kSpellResistance) > RandomTimes(game, 500)) {
      ShowMonsterResisted(game, g);
    } else {
      game.screen().Print(ShownMonsterName(game, g) + RaisedArmourEnding(game));
      const int armour = instances.Get(g, i, instance_field::kArmourClass);
      // The sum is taken in double so a large armour class and amount cannot wrap in int
      // arithmetic before ToInteger turns it back.
      instances.Set(g, i, instance_field::kArmourClass, ToInteger(static_cast<double>(armour) + amount));
    }
    // The wait follows every monster, whether it resisted or not.
    TMWAIT(game);
  });
}

// Every friendly target gains spell field 4 in its battle damage bonus, with no resistance test
// and no cap.
void CastStrengthenWeapons(Game& game, const Cast& cast) {
  const int bonus = SpellParameter(game, cast, 4);
  ForEachFriendlyTarget(game, cast, Scope(game, cast), [&](int position, int record) {
    ClearSpellMessage(game);
    game.screen().Print(MemberName(game, record) + " は攻撃" + Term(game, term::kDamage) + "が増した");
    TMWAIT(game);
    game.state.battle_members.At(position - 1, battle_field::kDamageBonus) += static_cast<Number>(bonus);
  });
}

void CastSpellShield(Game& game, const Cast& cast) {
  const int gain = SpellShieldBonus(SpellParameter(game, cast, 4));
  ForEachFriendlyTarget(game, cast, Scope(game, cast), [&](int position, int record) {
    ClearSpellMessage(game);
    game.screen().Print(MemberName(game, record) + " は" + Term(game, term::kSpell) + "への抵抗力が増した");
    TMWAIT(game);
    Number& resistance = game.state.battle_members.At(position - 1, battle_field::kSpellResistance);
    // The gain is capped so resistance never passes 100: a member at 90 with a gain of 25 ends at
    // 100.
    resistance = std::min<Number>(resistance + static_cast<Number>(gain), kMostSpellResistance);
  });
}

}  // namespace tavro
