// The scenario file: its name by layout and its 44 items, read and written through one list.
#pragma once

#include <string>

#include "scenario/numbers.hpp"

namespace tavro {

struct Game;
struct GameState;
class ItemReader;
class ItemWriter;

inline constexpr int kScenarioFileItems = 44;
inline constexpr int kOldScenarioFileItems = 29;
// A file of either layout may end after this item.
inline constexpr int kScenarioCoreItems = 19;
// The lines of a current-layout file.
inline constexpr int kScenarioFileLines = 26211;

// ScenarioPrefix + "-S2.DAT" in the current layout, + "-S.DAT" in the previous one.
std::string ScenarioFileName(const std::string& prefix, bool current_layout);

// One item of the file, as stored: numbers keyed, texts in the clear. The writer takes the
// tables as they hold their keyed values; identity_word is ScenarioIdentity raised.
void ReadScenarioItem(GameState& state, ItemReader& reader, int item);
void WriteScenarioItem(GameState& state, ItemWriter& writer, int item, Number identity_word);

// The scenario-file half of a save: draws a fresh key into SystemSettings element 0, forms
// the PinWords from ScenarioPin and the class factor parts, raises every table, writes the 44
// items under the current name, and lowers the tables and PinWords again (the class factor
// parts keep their file form).
void SaveScenarioFile(Game& game);

}  // namespace tavro
