// The floor editor's map frame: the edges of every square, the square numbers and the title.
#pragma once

namespace tavro {

struct Game;

// Which edge of a square DrawCellEdge draws: the MapCells layer that holds its wall code.
enum class CellEdge { kWest = 1, kSouth = 2 };

// DrawCellEdge: erases the area of one edge and draws it by its wall code. x and y are edge
// positions 0-20; column 20 and row 20 repeat the west edges of column 0 and the south edges
// of row 0 on the east and north borders, where the floor wraps.
void DrawCellEdge(Game& game, int x, int y, CellEdge edge);

// DrawFloorMap: into a cleared window, the column and row numbers in yellow, every west edge,
// then every south edge (so a south edge is whole where the two meet), and "地下 n階" in white
// at the top left. Changes no table and no maker value.
void DrawFloorMap(Game& game);

}  // namespace tavro
