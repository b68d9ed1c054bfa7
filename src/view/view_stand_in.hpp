// The tables the views read that the program-wide state does not hold yet: kept here, one set
// per state, until the scenario tables take them over.
#pragma once

#include <array>

#include "scenario/state.hpp"

namespace tavro::view {

struct ViewStandInTables {
  std::array<Number, 20 * 20 * 8> map_cells{};  // MapCells (x, y, layer)
  std::array<Number, 31> party{};               // PartyState
  std::array<std::array<Number, 51>, 20> characters{};  // CharacterRecords
  std::array<Number, 8> race_night_vision{};    // RaceTable field 9
  std::array<Number, 20 * 20 * 6> visited{};    // VisitedMap (x, y, layer)
  std::array<Number, 4> floor_settings{};       // FloorSettings
  std::array<Number, 100> system_settings{};    // SystemSettings
  Number map_display_mode = 0;                  // InitialShopStock element 0
  std::array<Number, 40> view_slots{};          // ViewSlots

  Number& MapCell(int x, int y, int layer) {
    return map_cells.at(static_cast<std::size_t>((x * 20 + y) * 8 + layer));
  }
  Number& Visited(int x, int y, int layer) {
    return visited.at(static_cast<std::size_t>((x * 20 + y) * 6 + layer));
  }
};

ViewStandInTables& StandIn(const GameState& state);

}  // namespace tavro::view
