// Names the dungeon views use: the map mode value and the ViewSlots table.
#pragma once

#include <array>

#include "scenario/game.hpp"

namespace tavro::view {

// ControlArray element 41 value with which CALC ignores the party's lights.
inline constexpr int kMapModeStoredDarkness = 99;

using ViewSlots = std::array<Number, 40>;
inline ViewSlots& ViewSlotsOf(GameState& state) { return state.view_slots; }
inline Number& ViewSlot(GameState& state, int element) {
  return state.view_slots.at(static_cast<std::size_t>(element));
}

}  // namespace tavro::view
