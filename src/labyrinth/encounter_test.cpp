// The random encounter test that ends every feature slot no event takes over.
#include "labyrinth/encounter_test.hpp"

#include "labyrinth/battle_handoff.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kOnlyPlacedMonsters = -1;

// Rate bases: inside a room, outside rooms.
constexpr int kSteppedInRoom = 490;
constexpr int kSteppedOutside = 530;
constexpr int kUnsteppedInRoom = 2490;
constexpr int kUnsteppedOutside = 2930;

bool InRoom(const Game& game) {
  const auto& s = game.state.labyrinth;
  return Mod(game.state.tables.room_map.Cell(s.party_x, s.party_y), 100) > 0;
}

// The draw: a battle when r x (E - 10 x floor) is below the wandering-monster setting.
bool RandomBattleDrawn(Game& game, int rate_base) {
  const int floor = game.state.labyrinth.current_floor;
  const Number r = game.random().Next();
  const Number divisor = static_cast<Number>(rate_base - 10 * floor);
  return r * divisor < static_cast<Number>(game.state.tables.settings.Get(setting::kEncounterRate));
}

}  // namespace

LabyrinthNext TestRandomEncounter(Game& game) {
  auto& s = game.state.labyrinth;
  if (game.control(ca::kArrivalSkip) > 0) return LabyrinthNext::kFinishSquareEvents;
  const int rate = game.state.tables.settings.Get(setting::kEncounterRate);
  if (RoomStateAt(game.state.tables.map_cells, s.party_x, s.party_y) == room::kGuarded &&
      rate > kOnlyPlacedMonsters) {
    return StartBattle(game, BattleEntry::kSetOffBySquare);
  }
  if (RandomBattleDrawn(game, InRoom(game) ? kSteppedInRoom : kSteppedOutside)) {
    return StartBattle(game, BattleEntry::kRandom);
  }
  if (s.walk_on_state == 2) s.walk_on_state = 1;
  return LabyrinthNext::kFinishSquareEvents;
}

LabyrinthNext TestRandomEncounterUnstepped(Game& game) {
  auto& s = game.state.labyrinth;
  if (s.walk_on_state == 2) s.walk_on_state = 1;
  if (RandomBattleDrawn(game, InRoom(game) ? kUnsteppedInRoom : kUnsteppedOutside)) {
    return StartBattle(game, BattleEntry::kRandom);
  }
  return LabyrinthNext::kFinishSquareEvents;
}

}  // namespace tavro
