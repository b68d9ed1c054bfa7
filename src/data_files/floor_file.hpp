// The floor files: their names by layout, their 12 items with the scan of each layer, and
// the writer of one floor.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "scenario/floor_cells.hpp"

namespace tavro {

struct Game;
class ItemReader;
class ItemWriter;

inline constexpr int kFloorFileItems = 12;
inline constexpr int kOldFloorFileItems = 7;
// The lines of a current-layout file.
inline constexpr int kFloorFileLines = 3487;

// ScenarioPrefix + "-" + the floor in hexadecimal + "F2.DAT" (current layout) or "F.DAT".
std::string FloorFileName(const std::string& prefix, int floor, bool current_layout);

// The tables one floor file fills or comes from: its cells, its four settings, its ten
// messages and its three header words (key, identity, floor number).
struct FloorFileTables {
  MapCells& cells;
  Number* settings;  // four elements
  FloorMessageCodes& messages;
  std::array<Number, 3>& words;
};

void ReadFloorItem(FloorFileTables floor, ItemReader& reader, int item);
void WriteFloorItem(FloorFileTables floor, ItemWriter& writer, int item);

// Writes a floor in the current layout under a fresh key, which it returns; the tables given
// are plain and are not changed.
Number WriteFloorFile(Game& game, int floor, const MapCells& cells, const FloorSettings& settings,
                      const FloorMessageCodes& messages);

// A message as floor message codes: its first 28 cp932 bytes at positions 1-28, 0 after its
// end. A double-byte character across positions 28 and 29 leaves its first byte.
void SetFloorMessageBytes(FloorMessageCodes& messages, int message, std::string_view bytes);
// The same from a UTF-8 text, cut so that no half character is left.
void SetFloorMessageText(FloorMessageCodes& messages, int message, const std::string& text);

}  // namespace tavro
