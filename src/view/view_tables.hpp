// What the dungeon views use that the shared state does not provide yet: the Terms of the map
// legend, the ViewSlots table and the wait for a key or a click.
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

// ViewSlots: elements 0-19 the wall classes of the view edges, 20-39 the codes of the squares
// behind them.
using ViewSlots = std::array<Number, 40>;
ViewSlots& ViewSlotsOf(GameState& state);
Number& ViewSlot(GameState& state, int element);

// WAT: waits for a key or a left click and consumes it.
void WaitForKeyOrClick(Game& game);

}  // namespace tavro::view
