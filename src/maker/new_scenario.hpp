// A new scenario: how it is made (by hand, or built for six or for one), and for one made by
// hand its number of floors, its PIN and its identity.
#pragma once

#include <optional>
#include <string>

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// "どのタイプのシナリオを作成しますか ?": kind 1 by hand, 2 built for a party of six, 3 built
// for one adventurer. Sets NewScenarioSlot from ScenarioPrefix. There is no way back.
MakerPlace ChooseScenarioKind(Game& game);

// The builder for kind 2 or 3 (ControlArray element 32 = kind + 5); the slot then holds a
// current-layout scenario; "どちらにしますか ?": "1" leaves the maker to play it (code 1),
// "2" opens the maker's main menu on it.
MakerPlace BuildScenario(Game& game);

// Kind 1: the number of floors, the PIN (asked again while it is not a whole number of at
// most eight digits), a new ScenarioIdentity and the blank tables; the files follow.
MakerPlace SetUpNewScenario(Game& game);

// The kind of a click in a box's click band (narrower than the box), or of a key "1"-"3".
std::optional<int> ScenarioKindAtClick(int x, int y);
std::optional<int> ScenarioKindForKey(const std::string& key);

}  // namespace tavro
