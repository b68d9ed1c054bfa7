// The ViewSlots table and the wait for a key or a click, until the shared state holds them.
#include "view/view_tables.hpp"

#include <map>

namespace tavro::view {

ViewSlots& ViewSlotsOf(GameState& state) {
  static std::map<const GameState*, ViewSlots> view_slots;
  return view_slots[&state];
}

Number& ViewSlot(GameState& state, int element) {
  return ViewSlotsOf(state).at(static_cast<std::size_t>(element));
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
