// Test scenarios written through the program's own writers: a small complete scenario, an
// overlay of table elements, and the files.
#pragma once

#include <string>
#include <vector>

#include "scenario/floor_cells.hpp"

namespace tavro {

struct Game;

namespace test {

// One floor as its writer takes it: plain cells, settings and messages.
struct TestFloor {
  MapCells cells;
  FloorSettings settings{};
  FloorMessageCodes messages;
};

struct TestScenario {
  std::vector<TestFloor> floors;  // floor f at index f - 1
};

// Fills the game's tables with a small playable scenario of 1-30 floors under a prefix:
// the blank settings, classes, races, items and spells, five monsters, three named
// characters in a party in town, and on each floor stairs, a wall, a room square and a
// message square. Draws its ScenarioIdentity from the game's generator.
TestScenario BuildTestScenario(Game& game, const std::string& prefix, int floors);

// Applies an overlay: one element per line, "TableName i [j [k [l]]] value", "#" starting a
// comment. Values are plain; texts run to the line end. An unknown table, a wrong count of
// indices, an index out of range or a bad value throws std::runtime_error naming the line.
void ApplyOverlay(Game& game, TestScenario& scenario, const std::string& overlay);

// Writes the scenario file, the character file (tables as they stand, without packing the
// options) and every floor file.
void WriteTestScenario(Game& game, const TestScenario& scenario);

}  // namespace test
}  // namespace tavro
