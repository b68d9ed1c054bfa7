// RPGMAKE: the builder of a whole playable scenario from a depth and a difficulty.
#pragma once

#include <optional>
#include <string>

namespace tavro {

struct Game;

// Asks for the number of floors (1-30) and the difficulty (0-9), builds every table for one
// adventurer (ControlArray element 32 = 8) or a party of six (7), writes the scenario file,
// the character file and one floor file per floor under ScenarioPrefix, and returns after
// "すべて終了しました" with ControlArray element 53 = 2. What the build does not write is
// first set back to its start-up state, so nothing of an earlier scenario passes into it.
void RPGMAKE(Game& game);

// The difficulty of a click in the band of the difficulty boxes (left of the boxes: 0), or
// of a key "0"-"9"; nothing for anything else.
std::optional<int> DifficultyAtClick(int x, int y);
std::optional<int> DifficultyForKey(const std::string& key);

}  // namespace tavro
