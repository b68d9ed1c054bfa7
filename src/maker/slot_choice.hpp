// ChooseEditorSlot: "作成するシナリオは ?", the slot of a new scenario.
#pragma once

#include <optional>
#include <string>

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// The 35 named slots (an occupied one drawn dark red and refused) and the back box in the
// 36th place. An empty slot sets ScenarioPrefix and leads to ChooseScenarioKind; "0" or the
// back box leaves the maker for the first menu.
MakerPlace ChooseEditorSlot(Game& game);

// The grid position (0-35, 35 the back box) of a click or a key, before the test whether
// the slot is free; nothing for a click or key that chooses none.
inline constexpr int kBackPosition = 35;
std::optional<int> EditorSlotAtClick(int x, int y);
std::optional<int> EditorSlotForKey(const std::string& key);

}  // namespace tavro
