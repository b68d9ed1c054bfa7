// The scenario's tables: settings, classes and races, monsters, items, spells, treasure,
// traps, encounters, shop stock, characters, the party and the floors.
#pragma once

namespace tavro {

struct ScenarioTables {};

}  // namespace tavro
