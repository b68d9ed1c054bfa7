// The floor editor's map frame: every wall code on both edges, the wrap copies on the east
// and north borders, the numbers and the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "maker/floor_map.hpp"
#include "maker_fixture.hpp"

namespace tavro {
namespace {

using test::kBlack;
using test::kMagenta;
using test::kWhite;

// West codes 0-17 stand on row 10 at column = code, south codes 0-17 on row 5; a door on the
// west edge of (0, 15) and on the south edge of (7, 0) shows the wrap copies.
struct MapRun : test::MakerRun {
  MapRun() {
    MapCells& map = tables().map_cells;
    for (int code = 0; code <= 17; ++code) {
      SetWestWall(map, code, 10, code);
      SetSouthWall(map, code, 5, code);
    }
    SetWestWall(map, 0, 15, 2);
    SetSouthWall(map, 7, 0, 2);
    // Parameters above the wall digits are not looked at.
    map.Cell(3, 10, 1) += 4200;
    map.Cell(3, 5, 2) += 4200;
    game->state.maker.edit_floor = 2;
    DrawFloorMap(*game);
  }
  int Colour(int x, int y) {
    const auto& colours = platform::Screen::kDrawingColours;
    const auto found = std::find(colours.begin(), colours.end(), headless.screen().PlanePixel(x, y));
    return found == colours.end() ? -1 : static_cast<int>(found - colours.begin());
  }
};

// A pixel beside the square's corner (16x, 18 (21 - y)) and its colour.
struct Pixel {
  int dx, dy, colour;
};

struct EdgeCase {
  int code;
  std::vector<Pixel> pixels;
};

TEST(DrawFloorMap, EachWestCodeDrawsItsLineAndMark) {
  const std::vector<Pixel> plain_wall = {{19, 0, kWhite}, {19, 16, kWhite}, {17, 4, kBlack}, {21, 13, kBlack}};
  const EdgeCase cases[] = {
      {0, {{19, 0, kBlack}, {19, 8, kBlack}, {17, 4, kBlack}}},
      {1, plain_wall},
      {2, {{19, 1, kWhite}, {17, 4, kWhite}, {21, 13, kWhite}, {18, 8, kBlack}, {20, 8, kBlack}}},
      {3, {{19, 1, kWhite}, {18, 4, kWhite}, {20, 13, kWhite}, {17, 4, kBlack}, {21, 13, kBlack}}},
      {4, {{19, 1, kWhite}, {17, 4, kWhite}, {17, 13, kWhite}, {18, 8, kBlack}, {21, 4, kBlack}}},
      {5, {{19, 1, kWhite}, {21, 4, kWhite}, {21, 13, kWhite}, {20, 8, kBlack}, {17, 4, kBlack}}},
      {6, plain_wall},
      {7, plain_wall},
      {8, {{19, 4, kWhite}, {19, 13, kWhite}, {19, 3, kBlack}, {19, 14, kBlack}, {17, 6, kWhite}, {18, 11, kWhite},
           {20, 6, kBlack}}},
      {9, {{19, 4, kWhite}, {19, 13, kWhite}, {19, 1, kBlack}, {21, 6, kWhite}, {20, 11, kWhite}, {17, 6, kBlack}}},
      {10, plain_wall},
      {11, plain_wall},
      {12, {{19, 1, kWhite}, {18, 4, kWhite}, {18, 13, kWhite}, {20, 4, kBlack}, {17, 4, kBlack}}},
      {13, {{19, 1, kWhite}, {20, 4, kWhite}, {20, 13, kWhite}, {18, 4, kBlack}, {21, 4, kBlack}}},
      {14, plain_wall},
      {15, plain_wall},
      {16, {{19, 1, kWhite}, {19, 4, kWhite}, {19, 5, kBlack}, {19, 7, kWhite}, {19, 10, kWhite}, {19, 11, kBlack},
            {19, 13, kWhite}, {19, 16, kWhite}, {19, 0, kBlack}, {17, 4, kBlack}}},
      {17, plain_wall},
  };
  MapRun run;
  for (const EdgeCase& c : cases) {
    const int left = 16 * c.code;
    const int top = 18 * (21 - 10);
    for (const Pixel& p : c.pixels) {
      EXPECT_EQ(run.Colour(left + p.dx, top + p.dy), p.colour)
          << "west code " << c.code << " at (" << left + p.dx << ", " << top + p.dy << ")";
    }
  }
}

TEST(DrawFloorMap, EachSouthCodeDrawsItsLineAndMarkAndAWestCodeShowsMagenta) {
  const std::vector<Pixel> foreign = {{20, 17, kMagenta}, {28, 17, kMagenta}, {35, 17, kMagenta}, {23, 15, kBlack},
                                      {23, 19, kBlack}};
  const EdgeCase cases[] = {
      {0, {{20, 17, kBlack}, {28, 17, kBlack}, {23, 15, kBlack}}},
      {1, {{20, 17, kWhite}, {35, 17, kWhite}, {23, 15, kBlack}, {31, 19, kBlack}}},
      {2, {{21, 17, kWhite}, {23, 15, kWhite}, {31, 19, kWhite}, {27, 16, kBlack}, {27, 18, kBlack}}},
      {3, {{21, 17, kWhite}, {23, 16, kWhite}, {31, 18, kWhite}, {23, 15, kBlack}, {31, 19, kBlack}}},
      {4, foreign},
      {5, foreign},
      {6, {{21, 17, kWhite}, {23, 19, kWhite}, {31, 19, kWhite}, {27, 18, kBlack}, {23, 15, kBlack}}},
      {7, {{21, 17, kWhite}, {23, 15, kWhite}, {31, 15, kWhite}, {27, 16, kBlack}, {23, 19, kBlack}}},
      {8, foreign},
      {9, foreign},
      {10, {{23, 17, kWhite}, {31, 17, kWhite}, {22, 17, kBlack}, {32, 17, kBlack}, {25, 18, kWhite}, {29, 19, kWhite},
            {25, 16, kBlack}}},
      {11, {{23, 17, kWhite}, {31, 17, kWhite}, {20, 17, kBlack}, {25, 15, kWhite}, {29, 16, kWhite}, {25, 19, kBlack}}},
      {12, foreign},
      {13, foreign},
      {14, {{21, 17, kWhite}, {23, 18, kWhite}, {31, 18, kWhite}, {23, 16, kBlack}, {23, 19, kBlack}}},
      {15, {{21, 17, kWhite}, {23, 16, kWhite}, {31, 16, kWhite}, {23, 18, kBlack}, {23, 15, kBlack}}},
      {16, {{20, 17, kWhite}, {23, 17, kWhite}, {24, 17, kBlack}, {25, 17, kBlack}, {26, 17, kWhite}, {29, 17, kWhite},
            {30, 17, kBlack}, {32, 17, kWhite}, {35, 17, kWhite}, {23, 15, kBlack}}},
      {17, foreign},
  };
  MapRun run;
  for (const EdgeCase& c : cases) {
    const int left = 16 * c.code;
    const int top = 18 * (21 - 5);
    for (const Pixel& p : c.pixels) {
      EXPECT_EQ(run.Colour(left + p.dx, top + p.dy), p.colour)
          << "south code " << c.code << " at (" << left + p.dx << ", " << top + p.dy << ")";
    }
  }
}

TEST(DrawFloorMap, TheBordersRepeatColumnZeroAndRowZero) {
  MapRun run;
  // West door of (0, 15): at pixel column 19 and again at 339, rows 108-125.
  for (int x : {0, 320}) {
    EXPECT_EQ(run.Colour(x + 19, 109), kWhite) << x;
    EXPECT_EQ(run.Colour(x + 17, 112), kWhite) << x;
    EXPECT_EQ(run.Colour(x + 21, 121), kWhite) << x;
  }
  // South door of (7, 0): at pixel row 395 and again at 35.
  for (int y : {378, 18}) {
    EXPECT_EQ(run.Colour(112 + 21, y + 17), kWhite) << y;
    EXPECT_EQ(run.Colour(112 + 23, y + 15), kWhite) << y;
    EXPECT_EQ(run.Colour(112 + 31, y + 19), kWhite) << y;
  }
  // Nothing else on the borders.
  EXPECT_EQ(run.Colour(339, 200), kBlack);
  EXPECT_EQ(run.Colour(200, 35), kBlack);
}

TEST(DrawFloorMap, NumbersInYellowAndTheFloorInWhite) {
  MapRun run;
  auto& screen = run.screen();
  EXPECT_EQ(screen.GridRow(22), "   0 1 2 3 4 5 6 7 8 910111213141516171819");
  EXPECT_EQ(screen.GridRow(21), " 0");
  EXPECT_EQ(screen.GridRow(12), " 9");
  EXPECT_EQ(screen.GridRow(2), "19");
  EXPECT_EQ(screen.GridColourAt(40, 22), 6);
  EXPECT_EQ(screen.GridColourAt(1, 2), 6);
  EXPECT_EQ(screen.GridRow(0), "地下 2階");
  EXPECT_EQ(screen.GridColourAt(0, 0), 7);

  run.game->state.maker.edit_floor = 30;
  DrawFloorMap(*run.game);
  EXPECT_EQ(screen.GridRow(0), "地下30階");
}

TEST(DrawCellEdge, RedrawingAWestEdgeErasesItsAreaFirst) {
  MapRun run;
  // The wall editor turns the door of (2, 10) into an open edge and redraws it.
  SetWestWall(run.tables().map_cells, 2, 10, 0);
  DrawCellEdge(*run.game, 2, 10, CellEdge::kWest);
  const int top = 18 * 11;
  EXPECT_EQ(run.Colour(32 + 19, top + 1), kBlack);
  EXPECT_EQ(run.Colour(32 + 17, top + 4), kBlack);
  EXPECT_EQ(run.Colour(32 + 21, top + 13), kBlack);
  // It also erases where it meets the south edge of the square to its west: the wall on the
  // south edge of (1, 5) loses its pixel at x 51.
  const int row5 = 18 * 16;
  EXPECT_EQ(run.Colour(50, row5 + 17), kWhite);
  EXPECT_EQ(run.Colour(51, row5 + 17), kWhite);
  DrawCellEdge(*run.game, 2, 5, CellEdge::kWest);
  EXPECT_EQ(run.Colour(50, row5 + 17), kWhite);
  EXPECT_EQ(run.Colour(51, row5 + 17), kBlack);
}

}  // namespace
}  // namespace tavro
