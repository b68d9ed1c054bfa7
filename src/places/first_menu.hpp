// The first menu, the scenario slot grid and the hand-over to the maker.
#pragma once

#include <optional>
#include <string>

#include "places/place.hpp"

namespace tavro {

struct Game;

// "どれにしますか ?": play, create, modify or end, by key 0-3 or a click in a box.
Place ShowFirstMenu(Game& game);

// The slot grid: sets ControlArray element 53, ScenarioPrefix and MusicPrefix from the
// chosen used slot, then loads the scenario (play) or enters the maker (modify).
Place ChooseScenarioSlot(Game& game);

// Calls the maker (DIVAVEV, which the program hands in from the maker's library above this
// one) and goes where its result code says: the first menu, a test play or the load of the
// scenario it has just generated.
using MakerProcedure = void (&)(Game&);
Place EnterScenarioEditor(Game& game, MakerProcedure maker);

// The slot that a click at (x, y) on the grid or a key chooses, before the test whether
// the slot is used.
std::optional<int> SlotAtClick(int x, int y);
std::optional<int> SlotForKey(const std::string& key);

}  // namespace tavro
