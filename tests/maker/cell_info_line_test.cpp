// The floor editor's cell line: the coordinates, and the description of every feature code
// in either slot, values a file may hold outside the dialogs' ranges included.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/grid_text.hpp"
#include "maker/cell_info_line.hpp"
#include "maker_fixture.hpp"
#include "platform/cp932.hpp"

namespace tavro {
namespace {

// Each case gets a fresh LineRun. It names monster 5, items 2, 3 and 7, ability 7 and messages 2
// and 9, then sets the cursor to x 12, y 5 on floor 1, where every case places its feature.
struct LineRun : test::MakerRun {
  LineRun() {
    auto& names = tables();
    names.monster_names.At(5, 0) = "スライム";
    names.item_names.At(7, 0) = "ロングソード";
    // Code 13's case shows only "あいうえおかきく", eight characters or 16 bytes of this name, so the line
    // cuts an item name that long.
    names.item_names.At(2, 0) = "あいうえおかきくけこ";  // 20 bytes
    names.item_names.At(3, 0) = "ひかりのたま";
    game->state.names.ability_names[7] = "運";
    // Message 9 is padded with NUL bytes rather than blanks, yet kTenth expects 22 blanks, so the
    // NULs are shown as spaces.
    Message(2) = platform::ToCp932("三番目") + std::string(22, ' ');
    Message(9) = platform::ToCp932("十番目") + std::string(22, '\0');
    MakerState& maker = game->state.maker;
    maker.edit_cursor_x = 12;
    maker.edit_cursor_y = 5;
    maker.edit_floor = 1;
  }
  // Returns a reference into floor_messages so the constructor can write a message in place.
  std::string& Message(int m) { return game->state.maker.floor_messages[static_cast<std::size_t>(m)]; }
  // The pieces the line writes on row 1 after blanking it, as "column text".
  std::vector<std::string> Show() {
    // Cleared first so that only this call's writes are parsed.
    written.clear();
    ShowCellInfoLine(*game);
    std::vector<std::string> pieces;
    for (const std::string& line : written) {
      // Each written entry reads "row column colour text", and only row 1 is kept; "1 2 6 スライム"
      // becomes column "2", colour "6", text "スライム".
      if (line.rfind("1 ", 0) != 0) continue;
      // The text is everything after the third field, so blanks inside or at the end of a piece
      // stay part of it.
      const std::size_t column_end = line.find(' ', 2);
      const std::size_t colour_end = line.find(' ', column_end + 1);
      const std::string column = line.substr(2, column_end - 2);
      const std::string text = line.substr(colour_end + 1);
      // The blanking write of 45 spaces at column 0 comes before the pieces and is dropped, so a
      // case that shows nothing expects an empty list.
      if (column == "0" && text == std::string(45, ' ')) continue;
      // Every piece must be in colour 6.
      EXPECT_EQ(line.substr(column_end + 1, colour_end - column_end - 1), "6") << line;
      pieces.push_back(column + " " + text);
    }
    return pieces;
  }
};

// One case: the floor edited, the active slot, the feature code, its four parameters and the
// pieces expected, each as "column text".
struct LineCase {
  int floor;
  int slot;
  int code;
  std::array<int, 4> p;
  std::vector<std::string> pieces;
};

// For a message square, p1 3 shows message 2, p1 0 and 10 both show message 9, and 11 picks no
// message.
const std::string kThird = "三番目" + std::string(22, ' ');
const std::string kTenth = "十番目" + std::string(22, ' ');

TEST(ShowCellInfoLine, DescribesEachFeatureOfTheActiveSlot) {
  const LineCase cases[] = {
      {1, 0, 2, {1, 5, 0, 0}, {"2  1 階  -  5 階"}},
      {1, 0, 3, {}, {"10 落とし穴"}},
      {1, 0, 26, {}, {"10 落盤"}},
      {1, 0, 27, {}, {"10 毒の池"}},
      {1, 0, 28, {}, {"10 毒の霧"}},
      {1, 0, 5, {0, 0, 0, 0}, {"2 その階すべて"}},
      {1, 0, 5, {1, 0, 0, 0}, {"2 その地点のみ"}},
      // Up stairs lead to the town from floor 1 only; down stairs always show where they lead.
      {1, 0, 7, {0, 4, 7, 0}, {"2 街へ戻る"}},
      {2, 0, 7, {0, 4, 7, 0}, {"8 北へ 7 ", "18 東へ 4 "}},
      {1, 0, 8, {0, 4, 7, 0}, {"8 北へ 7 ", "18 東へ 4 "}},
      {1, 0, 9, {0, 0, 0, 0}, {"2 街へ戻る"}},
      {1, 0, 18, {0, 3, 0, 0}, {"2  0 階", "14 北へ 0 ", "22 東へ 3 "}},
      {1, 0, 9, {12, 3, 19, 0}, {"2  12 階", "14 北へ 19 ", "22 東へ 3 "}},
      {1, 0, 10, {5, 7, 0, 360}, {"2 スライム   7  0  360 "}},
      {1, 0, 15, {5, 1, 2, 3}, {"2 スライム   1  2  3 "}},
      {1, 0, 20, {0, 0, 0, 0}, {"2    0  0  0 "}},  // monster 0 has no name
      {1, 0, 23, {5, 0, 0, 0}, {"2 スライム   0  0  0  一度"}},
      {1, 0, 29, {5, 7, 0, 3}, {"2 スライム   7  3  無"}},
      {1, 0, 30, {5, 7, 0, 3}, {"2 スライム   7  3  有"}},
      {1, 0, 11, {7, 0, 0, 0}, {"2 ロングソード"}},
      {1, 0, 24, {7, 100, 0, 0}, {"2 ロングソード   1000000   非表示"}},
      {1, 0, 33, {7, 1, 2, 3}, {"2 ロングソード   10203   確定名"}},
      {1, 0, 34, {7, 0, 0, 1}, {"2 ロングソード   1   不確定名"}},
      {1, 0, 12, {0, 0, 0, 7}, {"2 ロングソード 無いと 街へ戻る"}},
      {1, 0, 12, {4, 5, 6, 7}, {"2 ロングソード 無  4 階 北へ 6  東へ 5 "}},
      {1, 0, 16, {0, 0, 0, 7}, {"2 ロングソード 有ると 街へ戻る"}},
      {1, 0, 16, {0, 5, 0, 7}, {"2 ロングソード 有  0 階 北へ 0  東へ 5 "}},
      {1, 0, 32, {0, 0, 0, 5}, {"2  5000 GOLD    街へ戻る"}},
      {1, 0, 32, {3, 4, 5, 2}, {"2  2000 GOLD    3 階 北へ 5  東へ 4 "}},
      {1, 0, 35, {0, 0, 0, 0}, {"2 二人以上で街へ戻る"}},
      {1, 0, 35, {3, 4, 5, 0}, {"2 二人以上で  3 階北へ 5  東へ 4 "}},
      {1, 0, 37, {0, 0, 0, 10}, {"2 最高 10 レベ ル    街へ戻る"}},
      {1, 0, 38, {3, 4, 5, 1}, {"2 最低 1 レベ ル  3 階 北へ 5  東へ 4 "}},
      {1, 0, 13, {0, 2, 3, 0}, {"2 あいうえおかきく  ひかりのたま"}},
      {1, 0, 14, {8, 0, 0, 0}, {"10 運度が変化する"}},
      {1, 0, 14, {9, 0, 0, 0}, {"10 クラスが変化する"}},
      {1, 0, 14, {14, 0, 0, 0}, {"10 状態が変化する"}},
      {1, 0, 19, {3, 5, 0, 0}, {"2 " + kThird, "32 北と東"}},
      {1, 0, 19, {0, 0, 0, 0}, {"2 " + kTenth, "32 全方向"}},
      {1, 0, 19, {10, 9, 0, 0}, {"2 " + kTenth, "32 北と南"}},
      {1, 0, 22, {200, 0, 0, 0}, {"2  200   (C8G.BMP)", "20 120X120", "32 全方向"}},
      {1, 0, 22, {5, 2, 3, 0}, {"2  5   (5G.BMP)", "20 631X397", "32 東"}},
      {1, 0, 22, {5, 2, 2, 0}, {"2  5   (5G.BMP)", "20 289X289", "32 東"}},
      {1, 0, 22, {5, 2, 1, 0}, {"2  5   (5G.BMP)", "20 145X145", "32 東"}},
      {1, 0, 31, {300, 4, 0, 0}, {"2  300   (12CC.DAT)", "32 西"}},
      // The riddle's four forms: question, answer, right answer's north and east, wrong
      // answer's north and east.
      {1, 0, 25, {0, 0, 0, 0}, {"2 10  10 0  0  0  0 "}},
      {1, 0, 25, {53, 75, 1, 2}, {"2  3  5  7  5  2  1 "}},
      {1, 0, 25, {0, 75, 1, 2}, {"2 10 5  7  0  2  1 "}},
      {1, 0, 25, {53, 0, 1, 2}, {"2  3 10 0  5  2  1 "}},
      {1, 0, 25, {10, 0, 0, 0}, {"2  0 10 0  1  0  0 "}},
      {1, 0, 36, {0, 0, 0, 0}, {"2 常に不意打ち"}},
      {1, 0, 36, {1, 0, 0, 0}, {"2 透明以外は不意打ち"}},
      {1, 0, 36, {2, 0, 0, 0}, {"2 浮遊以外は不意打ち"}},
      {1, 0, 36, {3, 0, 0, 0}, {"2 透明または浮遊以外は不意打ち"}},
      {1, 0, 36, {9, 0, 0, 0}, {"2 透明および浮遊以外は不意打ち"}},
      // Codes that show nothing, an unassigned one included.
      {1, 0, 0, {}, {}},
      {1, 0, 1, {}, {}},
      {1, 0, 4, {}, {}},
      {1, 0, 6, {}, {}},
      {1, 0, 17, {}, {}},
      {1, 0, 21, {}, {}},
      {1, 0, 39, {5, 5, 5, 5}, {}},
      // The second slot is described when it is the active one.
      {1, 1, 11, {7, 0, 0, 0}, {"2 ロングソード"}},
      // Values that pick no entry of their table print nothing in its place (an empty piece
      // writes nothing at all).
      {1, 0, 10, {400, 1, 2, 3}, {"2    1  2  3 "}},
      {1, 0, 11, {361, 0, 0, 0}, {}},
      {1, 0, 13, {0, 361, 3, 0}, {"2   ひかりのたま"}},
      {1, 0, 19, {11, 1, 0, 0}, {"32 北"}},
      {1, 0, 14, {0, 0, 0, 0}, {}},
      {1, 0, 14, {15, 0, 0, 0}, {}},
  };
  // A new LineRun for each case keeps one case's map and cursor from reaching the next.
  for (const LineCase& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " p1 " + std::to_string(c.p[0]) + " slot " +
                 std::to_string(c.slot) + " floor " + std::to_string(c.floor));
    LineRun run;
    run.game->state.maker.edit_floor = c.floor;
    run.game->state.maker.edit_slot = c.slot;
    MapCells& map = run.tables().map_cells;
    // The other slot holds a feature of its own, which the line must not describe.
    PlaceFeature(map, 12, 5, 1 - c.slot, feature::kPit, {0, 0, 0, 0});
    // The active slot gets the case's feature at the cursor's cell, beside the pit in the other
    // slot.
    PlaceFeature(map, 12, 5, c.slot, c.code, c.p);
    // The whole list is compared, so the order and the number of pieces count as well as their
    // text.
    EXPECT_EQ(run.Show(), c.pieces);
  }
}

// A file can hold values that the dialogs never produce. Each case places a valid feature in slot
// 0 and then writes the raw value straight into one layer.
TEST(ShowCellInfoLine, ValuesBelowZeroFromAFilePrintNothingInTheirPlace) {
  const struct {
    int code;
    std::array<int, 4> p;
    int layer;     // of slot 0, overwritten with
    Number value;  // a value a file may hold
    std::vector<std::string> pieces;
  } cases[] = {
      {12, {0, 0, 0, 0}, 3, -500, {"2  無いと 街へ戻る"}},  // item -5
      {16, {0, 0, 0, 0}, 3, -500, {"2  有ると 街へ戻る"}},
      {13, {0, 0, 3, 0}, 1, -300, {"2   ひかりのたま"}},  // item offered -3
      {19, {3, 0, 0, 0}, 1, -100, {"2 " + kThird}},  // facing -1
      // A riddle's answer -1 is printed as it is; its north coordinate -1 / 10 rounds down.
      {25, {3, 0, 3, 0}, 1, -100, {"2  3 -1 -1  0  0  3 "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    LineRun run;
    MapCells& map = run.tables().map_cells;
    PlaceFeature(map, 12, 5, 0, c.code, c.p);
    // The case comments give what each raw value becomes: -500 in layer 3 is item -5, and -100 in
    // layer 1 is facing -1.
    map.Cell(12, 5, c.layer) = c.value;
    EXPECT_EQ(run.Show(), c.pieces);
  }
}

// All 16 facing codes of a message square that shows message 2, each with its own run; codes 0 and
// 15 both read "全方向".
TEST(ShowCellInfoLine, EveryFacingCodeOfAMessageSquare) {
  const char* const facings[] = {"全方向",     "北",         "東",         "南",        "西",     "北と東",
                                 "東と南",     "南と西",     "西と北",     "北と南",    "東と西", "北と東と南",
                                 "東と南と西", "南と西と北", "西と北と東", "全方向"};
  for (int p2 = 0; p2 <= 15; ++p2) {
    LineRun run;
    PlaceFeature(run.tables().map_cells, 12, 5, 0, feature::kMessage, {3, p2, 0, 0});
    EXPECT_EQ(run.Show(), (std::vector<std::string>{"2 " + kThird, std::string("32 ") + facings[p2]})) << p2;
  }
}

// In the wall and room modes, only the coordinates are written, y before x, at column 9 of row 0
// in colour 7. Row 1 keeps what it held, and the text colour is left at 6.
TEST(ShowCellInfoLine, CoordinatesNorthFirstAndOnlyThemInTheWallAndRoomEditors) {
  LineRun run;
  auto& screen = run.screen();
  PlaceFeature(run.tables().map_cells, 3, 19, 0, feature::kPit, {});
  // Text left on row 1 shows whether a mode blanks the row.
  PrintAt(screen, 0, 1, "earlier line");
  run.game->state.maker.edit_cursor_x = 3;
  run.game->state.maker.edit_cursor_y = 19;
  for (int mode : {cell_info::kWalls, cell_info::kRooms}) {
    run.game->state.maker.cell_info_mode = mode;
    ShowCellInfoLine(*run.game);
    EXPECT_EQ(screen.GridRow(0), testing::At(9, "19  3"));
    EXPECT_EQ(screen.GridColourAt(9, 0), 7);
    EXPECT_EQ(screen.GridRow(1), "earlier line");
    EXPECT_EQ(screen.TextColour(), 6);
  }
  // Feature mode blanks row 1, and the pit there adds no piece. A y of 0 is right-aligned in two
  // columns as " 0".
  run.game->state.maker.cell_info_mode = cell_info::kFeatures;
  run.game->state.maker.edit_cursor_y = 0;
  ShowCellInfoLine(*run.game);
  EXPECT_EQ(screen.GridRow(0), testing::At(9, " 0  3"));
  EXPECT_EQ(screen.GridRow(1), "");
}

}  // namespace
}  // namespace tavro
