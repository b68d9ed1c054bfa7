// Small fixtures for the tables' tests: fresh tables with every ability in use, and characters.
#pragma once

#include <memory>

#include "scenario/tables.hpp"

namespace tavro::test {

// Tables as at program start, with all eight abilities in use and eight item slots.
inline std::unique_ptr<ScenarioTables> NewTables() {
  auto tables = std::make_unique<ScenarioTables>();
  for (int a = 0; a < 8; ++a) tables->settings.Set(setting::AbilityInUseField(a), 1);
  tables->settings.Set(setting::kItemSlots, 8);
  return tables;
}

// A well character of level 1 with every ability 10.
inline void MakeCharacter(ScenarioTables& t, int record, int cls, int alignment, int race, int sex) {
  t.characters.Set(record, character_field::kStatus, status::kWell);
  t.characters.Set(record, character_field::kClass, cls);
  t.characters.Set(record, character_field::kAlignment, alignment);
  t.characters.Set(record, character_field::kRace, race);
  t.characters.Set(record, character_field::kSex, sex);
  t.characters.Set(record, character_field::kLevel, 1);
  for (int a = 0; a < 8; ++a) t.characters.Set(record, character_field::Ability(a), 10);
}

}  // namespace tavro::test
