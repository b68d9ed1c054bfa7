// The treasure rank page: the rank chosen by the entering hand, the gold, multiplier and item
// dialogs, the trap toggles and the item range windows.
#include "../editor_fixture.hpp"

namespace tavro::test {
namespace {

class TreasureRanksTest : public EditorTest {
 protected:
  int Field(int row, int field) const { return ToInteger(game_->state.tables.treasure_ranks.Cell(row, field)); }
  void BlankRanks() { WriteBlankTreasureTables(tables()); }
};

TEST_F(TreasureRanksTest, TheRankIsTypedAfterAKeyAndClickedAfterAClick) {
  struct Case {
    std::string script;
    const char* heading;  // the rank page's heading; nullptr: back on the menu
  };
  const Case cases[] = {
      {"D" + Typed("31") + Typed("-1") + Typed("7"), "宝物ランク　7"},
      {"D" + Typed("2.7"), "宝物ランク　2"},
      {"D" + Typed("0"), nullptr},
      {"D" + Typed(""), nullptr},  // no number counts as 0
      {Click(500, 150) + "7" + Click(144, 120), "宝物ランク　1"},
      {Click(500, 150) + Click(192 + 64 * 4, 150 + 36 * 5), "宝物ランク　30"},
      {Click(500, 150) + Click(193, 130) + Click(430, 26), nullptr},
  };
  for (const Case& c : cases) {
    Start(c.script);
    BlankRanks();
    EXPECT_FALSE(RunSystm()) << c.script;
    if (c.heading == nullptr) {
      EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ")) << c.script;
    } else {
      EXPECT_EQ(TextAt(2, 0, c.heading), c.heading) << c.script;
    }
  }
  // Back from a rank page: "0" types the next rank, the back box clicks it.
  Start("D" + Typed("3") + "0");
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("Input 0 - 30    0 で戻る"));
  Start("D" + Typed("3") + Click(500, 432));
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("（キーボード入力はできません）"));
}

TEST_F(TreasureRanksTest, GoldRollsAndTheMultiplier) {
  Start("D" + Typed("5") + "I" + Typed("50") + Typed("6") + Typed("91") + Typed("2") + Typed("10") +
        "K" + Typed("12") + "{Shot faces}");
  BlankRanks();
  tables().treasure_ranks.Cell(4, 6) = 7;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(tables().treasure_ranks.Get(4, treasure::GoldChance(2)), 50);
  EXPECT_EQ(tables().treasure_ranks.Get(4, treasure::GoldFaces(2)), 6);
  EXPECT_EQ(tables().treasure_ranks.Get(4, treasure::GoldDice(2)), 2);  // 91 was asked again
  EXPECT_EQ(tables().treasure_ranks.Get(4, treasure::GoldConstant(2)), 10);
  // The multiplier's faces are stored at once, its number and base cleared.
  EXPECT_EQ(Field(4, 6), 12000);
  EXPECT_TRUE(Shows("何個用いますか ?"));
  EXPECT_EQ(TextAt(2, 4, "Ｇｏｌｄ ２ 出現確率   50 %"), "Ｇｏｌｄ ２ 出現確率   50 %");
}

TEST_F(TreasureRanksTest, AnEmptyGoldChanceClearsTheWholeRoll) {
  Start("D" + Typed("20") + "h" + Typed("") + "{Shot page}");
  BlankRanks();
  tables().treasure_ranks.Cell(19, 0) = 1206;
  tables().treasure_ranks.Cell(19, 1) = 5010;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Field(19, 0), 0);
  EXPECT_EQ(Field(19, 1), 0);
  EXPECT_TRUE(Shows("どれを変更しますか ?"));
}

TEST_F(TreasureRanksTest, RanksOneToFifteenHaveNeitherChestItemsNorTraps) {
  for (const std::string& input :
       {std::string("L"), std::string("o"), std::string("G"), std::string("1"), std::string("F"),
        Click(100, 190), Click(100, 250), Click(500, 40)}) {
    Start("D" + Typed("15") + input);
    BlankRanks();
    tables().chest_traps.Cell(0, 0) = 1;
    tables().chest_traps.Cell(5, 0) = 1;
    EXPECT_FALSE(RunSystm()) << input;
    EXPECT_TRUE(Shows("どれを変更しますか ?")) << input;
    EXPECT_EQ(Field(14, 9), 0) << input;
    EXPECT_EQ(Field(14, 8), 201) << input;
  }
  EXPECT_EQ(TextAt(2, 10, "アイテム出現確率"), "アイテム出現確率");
  EXPECT_FALSE(Shows("罠無し"));
}

TEST_F(TreasureRanksTest, OnlyAdoptedTrapKindsCanBeToggled) {
  Start("D" + Typed("16") + "1" "2" "b" + Click(500, 36 + 18 * 7) + "G" + Click(418, 323));
  BlankRanks();
  tables().chest_traps.Cell(0, 0) = 1;
  tables().chest_traps.Cell(7, 0) = 1;
  tables().chest_traps.Cell(10, 0) = 1;
  tables().treasure_ranks.Cell(15, 9) = 1000;  // kind 1 allowed, not adopted: kept
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Field(15, 9), 11000);  // kind 0 on, kind 1 refused
  EXPECT_EQ(Field(15, 10), 100);   // kind 7 on by click
  EXPECT_EQ(Field(15, 11), 10000); // kind 10 (key B)
  EXPECT_EQ(Field(15, 8), 201);    // the no-trap flag twice
  EXPECT_EQ(TextAt(73, 2, "Yes"), "Yes");
  EXPECT_EQ(TextAt(73, 3, "不採用"), "不採用");
  EXPECT_EQ(TextAt(51, 3, " "), " ");
  EXPECT_EQ(TextAt(73, 9, "Yes"), "Yes");
  EXPECT_EQ(TextAt(73, 4, "不採用"), "不採用");
  // Once adopted, kind 1's kept digit counts again.
  tables().chest_traps.Cell(1, 0) = 1;
  EXPECT_TRUE(ChestTrapAllowed(tables(), 15, 1));
}

TEST_F(TreasureRanksTest, ItemChancesAreTypedWholeAndKeepTheirTrapsDigit) {
  Start("D" + Typed("30") + "L" + Typed("101") + Typed("40.8") + "M" + Typed("25") + "N" + Typed("x"));
  BlankRanks();
  tables().chest_traps.Cell(14, 0) = 1;
  tables().chest_traps.Cell(14, 1) = 4;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(tables().treasure_ranks.Get(29, treasure::kFirstItemChance), 40);
  EXPECT_EQ(ToInteger(tables().chest_traps.Cell(14, 0)), 251);
  EXPECT_EQ(ToInteger(tables().chest_traps.Cell(14, 1)), 4);  // "x" counts as 0
  EXPECT_EQ(TextAt(2, 11, "アイテム ２ 出現確率   25 %"), "アイテム ２ 出現確率   25 %");
}

// Item n sits in page (n - 1) / 120, column ((n - 1) % 120) / 20, cell (n - 1) % 20.
std::string ClickItem(int item) {
  const int i = (item - 1) % 120;
  return Click(106 * (i / 20) + 60, 18 * (i % 20) + 8);
}
const std::string kNextPage = Click(500, 400);

TEST_F(TreasureRanksTest, TheItemRangeWindows) {
  struct Case {
    const char* name;
    std::string clicks;
    int lowest, range;
  };
  const Case cases[] = {
      {"item 1 asks again", ClickItem(1) + ClickItem(7) + ClickItem(9), 7, 3},
      {"lowest 360 ends with range 1", kNextPage + kNextPage + ClickItem(360), 360, 1},
      {"lowest 300 ends at 360", kNextPage + kNextPage + ClickItem(300) + ClickItem(299) + kNextPage +
                                     ClickItem(360), 300, 61},
      {"more than 89 above is refused", ClickItem(2) + ClickItem(92) + ClickItem(91), 2, 90},
      {"a window over two pages", ClickItem(100) + kNextPage + ClickItem(190) + ClickItem(189), 100, 90},
      {"pages cycle", kNextPage + kNextPage + kNextPage + ClickItem(5) + ClickItem(5), 5, 1},
  };
  for (const Case& c : cases) {
    Start("D" + Typed("17") + "O" + c.clicks);
    BlankRanks();
    EXPECT_FALSE(RunSystm()) << c.name;
    EXPECT_EQ(tables().treasure_ranks.Get(16, treasure::kFirstChestItem), c.lowest) << c.name;
    EXPECT_EQ(tables().treasure_ranks.Get(16, treasure::kChestItemRange), c.range) << c.name;
    EXPECT_TRUE(Shows("宝物ランク　17")) << c.name;
  }
}

TEST_F(TreasureRanksTest, TheSecondStepBoxesOnlyItsWindow) {
  // Lowest 300: page 2 with items 300-360 boxed and no next-page box.
  Start("D" + Typed("17") + "O" + kNextPage + kNextPage + ClickItem(300));
  BlankRanks();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(TextAt(11, 23, "(300-360)      現在  300"), "(300-360)      現在  300");
  EXPECT_EQ(screen().DrawingColourAt(106 * 2 + 26, 18 * 19), 15);  // item 300's cell
  EXPECT_EQ(screen().DrawingColourAt(106 * 2 + 26, 18 * 18), 0);   // item 299's cell
  EXPECT_EQ(screen().DrawingColourAt(440, 384), 0);
  // Lowest 100: the window spans pages 0 and 1, so the next-page box is there.
  Start("D" + Typed("17") + "O" + ClickItem(100));
  BlankRanks();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(screen().DrawingColourAt(440, 384), 15);
  EXPECT_EQ(TextAt(11, 23, "(100-189)"), "(100-189)");
}

}  // namespace
}  // namespace tavro::test
