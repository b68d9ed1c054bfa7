// The views' accessors of the shared tables.
#include "view/view_tables.hpp"

#include <map>

#include "view/view_stand_in.hpp"

namespace tavro::view {

ViewStandInTables& StandIn(const GameState& state) {
  static std::map<const GameState*, ViewStandInTables> tables;
  return tables[&state];
}

int FeatureCodeAt(const GameState& state, int x, int y, int slot) {
  return Mod(StandIn(state).MapCell(x, y, 4 * slot), 100);
}

int EdgeWallCode(const GameState& state, int x, int y, int layer) {
  return Mod(StandIn(state).MapCell(x, y, layer), 100);
}

int WestWallCode(const GameState& state, int x, int y) { return EdgeWallCode(state, x, y, 1); }

int SouthWallCode(const GameState& state, int x, int y) { return EdgeWallCode(state, x, y, 2); }

Number FloorSetting(const GameState& state, int element) {
  return StandIn(state).floor_settings.at(static_cast<std::size_t>(element));
}

Number& Party(GameState& state, int element) {
  return StandIn(state).party.at(static_cast<std::size_t>(element));
}

Number& CharacterField(GameState& state, int record, int field) {
  return StandIn(state).characters.at(static_cast<std::size_t>(record)).at(static_cast<std::size_t>(field));
}

Number RaceNightVision(const GameState& state, int race) {
  return StandIn(state).race_night_vision.at(static_cast<std::size_t>(race));
}

int VisitedDigit(const GameState& state, int floor, int x, int y) {
  if (floor < 1 || floor > 30) return 0;
  return DigitField(StandIn(state).Visited(x, y, (floor - 1) / 5), (floor - 1) % 5, 1);
}

Number SystemSetting(const GameState& state, int element) {
  return StandIn(state).system_settings.at(static_cast<std::size_t>(element));
}

Number MapDisplayMode(const GameState& state) { return StandIn(state).map_display_mode; }

Number& ViewSlot(GameState& state, int element) {
  return StandIn(state).view_slots.at(static_cast<std::size_t>(element));
}

void WaitForKeyOrClick(Game& game) {
  game.control(ca::kClickFlag) = 0;
  game.input().EnableClick(true);
  while (game.input().PollKey().empty() && game.control(ca::kClickFlag) != 1) {
    game.input().IdleWhileWaiting();
  }
  game.input().EnableClick(false);
}

}  // namespace tavro::view
