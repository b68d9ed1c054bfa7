// The ViewSlots table, kept per program-wide state until that state holds it, and the wait
// for a key or a click.
#include "view/view_tables.hpp"

#include <map>

#include "scenario/wait.hpp"

namespace tavro::view {

ViewSlots& ViewSlotsOf(GameState& state) {
  static std::map<const GameState*, ViewSlots> view_slots;
  return view_slots[&state];
}

Number& ViewSlot(GameState& state, int element) {
  return ViewSlotsOf(state).at(static_cast<std::size_t>(element));
}

// The common procedures' WAT also blinks its prompts on text row 23; until it is built the
// map waits with the plain wait of the first menu.
void WaitForKeyOrClick(Game& game) { WaitKeyOrClick(game); }

}  // namespace tavro::view
