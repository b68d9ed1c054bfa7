// The random floor generator.
#include "generator/mapm.hpp"

#include "generator/carve_floor.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {
constexpr int kDoorChance = 12;
constexpr int kExtrasDensity = 0;
}  // namespace

void MAPM(Game& game) {
  ScenarioTables& t = game.state.tables;
  const int floor = ToInteger(game.state.editor[ep::kArgument]);
  CarveParameters parameters;
  // Only floor 1 starts its first walk facing north; last_floor_square stays empty, so on the last
  // floor the first walk's dead end is left bare.
  parameters.first_floor = floor == 1;
  parameters.start = {0, 0};
  parameters.door_chance = kDoorChance;
  parameters.extras_density = kExtrasDensity;
  parameters.last_floor = floor == ToInteger(t.settings.Cell(setting::kFloors.cell));
  // The returned end square is dropped; the carving has already put the down stairs there.
  CarveFloor(t.map_cells, t.floor_settings, game.random(), parameters);
}

}  // namespace tavro
