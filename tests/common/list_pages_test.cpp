// IHYOJI and MHYOJI: pages of 120 numbered names in six framed columns.
#include "common/list_pages.hpp"

#include "procedure_test.hpp"

namespace tavro {
namespace {

using test::ProcedureTest;

class ListPagesTest : public ProcedureTest {};

TEST_F(ListPagesTest, ItemPageZeroNumbersEndAtTheirColumnsFrame) {
  Game& game = Start();
  auto& names = game.state.tables.item_names;
  names.At(1, 0) = "Broken Ammo";
  names.At(5, 0) = "ロングソード改良型";  // 18 bytes, cut after 10
  names.At(5, 1) = "剣";
  names.At(42, 0) = "Dagger";
  names.At(120, 0) = "X";
  // Text rows below the list are the caller's and stay.
  screen().Locate(0, 21);
  screen().Print("prompt");
  game.control(52) = 0;
  IHYOJI(game);

  EXPECT_TRUE(DrawnText(10, 0, 15, " 1"));
  EXPECT_TRUE(DrawnText(28, 0, 13, "Broken Amm"));  // an item name 10 bytes long: cut
  EXPECT_TRUE(DrawnText(10, 72, 15, " 5"));
  EXPECT_TRUE(DrawnText(28, 72, 13, "ロングソー"));
  EXPECT_TRUE(DrawnText(2, 18 * 9, 15, " 10"));
  EXPECT_TRUE(DrawnText(2 * 106 + 2, 18 * 1, 15, " 42"));
  EXPECT_TRUE(DrawnText(2 * 106 + 28, 18 * 1, 13, "Dagger"));
  EXPECT_TRUE(DrawnText(4 * 106 - 6, 18 * 19, 15, " 100"));
  EXPECT_TRUE(DrawnText(5 * 106 - 6, 18 * 19, 15, " 120"));
  EXPECT_TRUE(DrawnText(5 * 106 + 28, 18 * 19, 13, "X"));
  // An empty name still has its number and draws an empty text.
  EXPECT_TRUE(DrawnText(10, 18, 15, " 2"));
  // Frames: the white outline, the grey inside, the bars between cells.
  EXPECT_EQ(screen().DrawingColourAt(26, 5), 15);
  EXPECT_EQ(screen().DrawingColourAt(109, 5), 15);
  EXPECT_EQ(screen().DrawingColourAt(100, 5), 1);
  EXPECT_EQ(screen().DrawingColourAt(100, 17), 15);
  EXPECT_EQ(screen().DrawingColourAt(100, 18), 15);
  EXPECT_EQ(screen().DrawingColourAt(100, 19), 1);
  EXPECT_EQ(screen().DrawingColourAt(556, 358), 15);
  EXPECT_EQ(screen().DrawingColourAt(120, 5), 0);  // the gap between columns
  EXPECT_EQ(screen().GridRow(21), "prompt");
}

TEST_F(ListPagesTest, LaterPagesAndTheMonsterList) {
  Game& game = Start();
  game.state.tables.item_names.At(241, 0) = "Item241";
  game.state.tables.monster_names.At(0, 0) = "Slime";
  game.state.tables.monster_names.At(0, 1) = "Blob";
  game.state.tables.monster_names.At(359, 0) = "Dragon";
  game.control(52) = 2;
  IHYOJI(game);
  EXPECT_TRUE(DrawnText(-6, 0, 15, " 241"));
  EXPECT_TRUE(DrawnText(28, 0, 13, "Item241"));
  EXPECT_TRUE(DrawnText(5 * 106 - 6, 18 * 19, 15, " 360"));

  MHYOJI(game);
  EXPECT_TRUE(DrawnText(5 * 106 + 28, 18 * 19, 13, "Dragon"));
  game.control(52) = 0;
  MHYOJI(game);
  EXPECT_TRUE(DrawnText(10, 0, 15, " 1"));
  EXPECT_TRUE(DrawnText(28, 0, 13, "Slime"));
}

}  // namespace
}  // namespace tavro
