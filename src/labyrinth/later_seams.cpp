// Stand-ins for the battle, the camp, the party's two ends and the floor change.
#include "labyrinth/later_seams.hpp"

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/music.hpp"

namespace tavro {

void FIGHT(Game& game) {
  game.control(ca::kBattleOutcome) = 0;
  game.control(ca::kAlarmFlag) = 0;
}

CampExit RunCamp(Game& game) {
  game.screen().Clear();
  CloseMusic(game);
  return CampExit::kBackToLabyrinth;
}

void HandlePartyWipe(Game&) {}
void HandleStuckInRock(Game&) {}

void ChangeFloor(Game& game) {
  ScenarioTables& t = game.state.tables;
  const int floor = FloorOf(t.party.Get(party_field::kFloorFacing));
  t.map_cells = t.dungeon.Floor(floor);
  const auto& headers = t.floor_headers.Floor(floor);
  for (std::size_t i = 0; i < t.floor_settings.size(); ++i) t.floor_settings[i] = headers[i];
  t.floor_messages = t.floor_message_store.Floor(floor);
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) t.room_map.Cell(x, y) = t.map_cells.Cell(x, y, 3);
  }
  Number& identification = t.party.Cell(party_field::kIdentification.cell);
  if (Mod(identification, 1000) < 3) identification = 0;
  if (game.control(ca::kMapMode) < 3) game.control(ca::kMapMode) = 0;
}

}  // namespace tavro
