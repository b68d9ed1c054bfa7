// NCHEC: abilities the scenario switches off carry their pair partner's value.
#include "magic/ability_pairs.hpp"

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

void NCHEC(Game& game) {
  auto& t = game.state.tables;
  const int record = ToInteger(game.control(ca::kCurrentCharacter));
  // The even ability is settled first: with both of a pair switched off, both end with the
  // odd one's value.
  for (int even = 0; even < kAbilityCount; even += 2) {
    const int odd = even + 1;
    if (!AbilityInUse(t.settings, even)) {
      t.characters.Set(record, character_field::Ability(even), StoredAbility(t.characters, record, odd));
    }
    if (!AbilityInUse(t.settings, odd)) {
      t.characters.Set(record, character_field::Ability(odd), StoredAbility(t.characters, record, even));
    }
  }
}

}  // namespace tavro
