// The built floors: each carved from where the floor above ended, chained by its stairs and
// written at once; the deepest ends in the guardian's square with the quest item.
#include <string>

#include "common/grid_text.hpp"
#include "data_files/floor_file.hpp"
#include "generator/build_stages.hpp"
#include "generator/carve_floor.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kQuestItem = 43;   // "AMULET", the item SystemSettings element 33 names
constexpr int kSecondItem = 42;  // "MAP"

// The goal in place of the deepest floor's down stairs: the once-only guardian, the last
// monster of that floor's encounter range, with the amulet and the map.
void PlaceGoal(MapCells& cells, Square square, int floors) {
  PlaceFeature(cells, square.x, square.y, 0, feature::kMonsterOnce,
               {8 * floors - 1, kQuestItem, kSecondItem, FeatureParameter(cells, square.x, square.y, 0, 4)});
}

}  // namespace

void BuildFloors(Game& game, const BuildState& build) {
  ScenarioTables& t = game.state.tables;
  auto& screen = game.screen();
  const int floors = build.floor_count;
  Square start{0, 0};
  for (int floor = 1; floor <= floors; ++floor) {
    const int row = ProgressRow(floor);
    PrintAt(screen, 23, row, "地下 " + NumberField(floor, 2) + " 階 ＭＡＰ ＤＡＴＡ 作成中");
    CarveParameters parameters;
    parameters.first_floor = floor == 1;
    parameters.start = start;
    parameters.door_chance = 2 * build.difficulty + 12;
    parameters.extras_density = build.difficulty;
    parameters.last_floor = floor == floors;
    parameters.last_floor_square = [floors](MapCells& cells, Square square) { PlaceGoal(cells, square, floors); };
    // The next floor starts where this floor's first walk ended: its down stairs lead onto
    // the next floor's up stairs of the same square.
    start = CarveFloor(t.map_cells, t.floor_settings, game.random(), parameters);
    PrintBlanksAt(screen, 10, row + 1, 60);
    PrintAt(screen, 25, row + 1, "作成終了 ＳＡＶＥします");
    for (int m = 0; m < kFloorMessageCount; ++m) {
      SetFloorMessageBytes(t.floor_messages, m, game.state.maker.floor_messages[static_cast<std::size_t>(m)]);
    }
    game.state.maker.file_name = FloorFileName(game.state.scenario_prefix, floor, true);
    WriteFloorFile(game, floor, t.map_cells, t.floor_settings, t.floor_messages);
  }
  // The floor store of play no longer holds the slot's floors as their files do.
  game.control(ca::kFloorsCurrent) = 0;
}

}  // namespace tavro
