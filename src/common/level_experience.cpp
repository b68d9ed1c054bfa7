// LVCALC: the experience the current character needs for its next level.
#include "common/level_experience.hpp"

#include "scenario/control_array.hpp"
#include "scenario/experience.hpp"
#include "scenario/game.hpp"

namespace tavro {

void LVCALC(Game& game) {
  const ScenarioTables& tables = game.state.tables;
  const int record = ToInteger(game.control(ca::kCurrentCharacter));
  game.state.exp_pool[exp_pool::kNextLevel] =
      ClassExperienceNeeded(tables, tables.characters.Get(record, character_field::kClass),
                            tables.characters.Get(record, character_field::kLevel) + 1);
}

}  // namespace tavro
