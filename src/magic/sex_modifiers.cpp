// SEI: the sex modifiers of a character's abilities, handed over in the work band.
#include "magic/sex_modifiers.hpp"

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

void SEI(Game& game) {
  const auto& tables = game.state.tables;
  const int record = ToInteger(game.control(ca::kCurrentCharacter));
  const int sex = tables.characters.Get(record, character_field::kSex);
  for (int ability = 0; ability < kAbilityCount; ++ability) {
    if (!AbilityInUse(tables.settings, ability)) continue;
    game.control(ca::kWorkBandFirst + ability) =
        static_cast<Number>(SexModifier(tables.settings, sex, ability));
  }
}

}  // namespace tavro
