// Names the dungeon views use: the Terms of the map legend and the ViewSlots table.
#pragma once

#include <array>

#include "scenario/game.hpp"

namespace tavro::view {

// ControlArray element 41 value with which CALC ignores the party's lights.
inline constexpr int kMapModeStoredDarkness = 99;

// Terms elements of the map legend.
inline constexpr int kSpellWord = 15;
inline constexpr int kMonsterWord = 19;
inline constexpr int kItemWord = 40;
inline constexpr int kAltarWord = 66;

using ViewSlots = std::array<Number, 40>;
inline ViewSlots& ViewSlotsOf(GameState& state) { return state.view_slots; }
inline Number& ViewSlot(GameState& state, int element) {
  return state.view_slots.at(static_cast<std::size_t>(element));
}

}  // namespace tavro::view
