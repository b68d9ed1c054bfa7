// The floor files: their names by layout, their 12 items with the scan of each layer, and
// the writer of one floor.
#pragma once

#include <array>
#include <string>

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

// Writes a floor in the current layout under a fresh key; the tables given are plain and are
// not changed.
void WriteFloorFile(Game& game, int floor, const MapCells& cells, const FloorSettings& settings,
                    const FloorMessageCodes& messages);

// A message's text as floor message codes: its cp932 bytes at positions 1-28, 0 after the end.
void SetFloorMessageText(FloorMessageCodes& messages, int message, const std::string& text);

}  // namespace tavro
