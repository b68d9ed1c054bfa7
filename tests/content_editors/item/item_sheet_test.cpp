// The item sheet: the blank item whole, an item that is only carried, and the resistance table
// with its signed amounts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_editor_fixture.hpp"

namespace tavro::test {
namespace {

class ItemSheetTest : public ItemEditorTest {};

// Item 2 stays as StartEditor's blank table wrote it, and item 1 is named so that the sheet's 破壊後
// entry on row 14 shows that name.
TEST_F(ItemSheetTest, TheBlankItem) {
  StartEditor(PickItem(2));
  tables().item_names.At(1, 0) = "Broken Item";
  // Run returns false because the script ends while the sheet waits for input, so the screen still
  // holds the first drawn sheet.
  EXPECT_FALSE(Run());
  // One string per text grid row, top to bottom, in the form GridRow returns.
  const std::vector<std::string> expected = {
      "Item  No   2    0  MENUに戻る  C             装備可         L 攻撃距離    近距離",
      "1  次のITEMへ   3  ITEMの選択  C             装備可         M 重量          0",
      "2  前のITEMへ   4  DataCopy等  C             装備可         N 初期在庫  　  0",
      "5 名称                         C             装備可         O ＡＣ　　　    0",
      "6 不確定名                     C             装備可         P 増加攻撃数　  0",
      "7 ＴＹＰＥ　   武器(大型)      C             装備可         Q クリティカル  No",
      "8 価格               0         C             装備可         R ＨＰ回復  　  0 1",
      "9             装備可           C             装備可         S 呪い         なし",
      "9             装備可           D ダメージ     0 D  0 +  0   T 入手難易度    0",
      "9             装備可           E 追加能力値　 なし          U 戦士        P No",
      "9             装備可           F 呪文　       なし          U 魔術師        No",
      "9             装備可           G 破壊率　　   0  %          U 聖職者      R No",
      "9             装備可           H 奇跡　       なし          U 盗賊          No",
      "9             装備可           I 破壊率　　   0  %          U 巨人        O No",
      "9             装備可           J 破壊後      Broken Item    U 神仏          No",
      "9             装備可           K 呪文　　　    0%   なし1   U ドラゴン    T No",
      "9             装備可           K 火炎　　　       なし      U 動物          No",
      "9             装備可           K 吹雪　　　       なし      U 獣人        E No",
      "9             装備可           K 毒　　　　       なし      U アンデッド    No",
      "9             装備可           K 石化　　　       なし      U 悪魔        C No",
      "9             装備可           K ＤＲＡＩＮ       なし      U 魔物          No",
      "9             装備可           K 麻痺             なし      U 昆虫        T No",
      "A 性格　  　  制限なし         K CRITICAL         なし      U 幻獣          No",
      "B 性別　  　  制限なし         K 腐食　　　       なし      U 精霊        0 No",
  };
  // Needs one entry in expected for every row up to Screen::kRows.
  for (int row = 0; row < platform::Screen::kRows; ++row) {
    EXPECT_EQ(screen().GridRow(row), expected[static_cast<std::size_t>(row)]) << "row " << row;
  }
  // The RESIST letters and the breath amount in brackets, drawn on the plane.
  const char* const kResist[] = {"R", "E", "S", "I", "S", "T"};
  // The six letters go down one column at x 352, 29 apart: i = 5 puts the T at y 415.
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(DrawnText(352, 270 + 29 * i, 13, kResist[i])) << i;
  // The bracketed amount is drawn as two texts at one place, so each is looked for alone; the
  // blank item shows 50.
  EXPECT_TRUE(DrawnText(360, 387, 7, " 50)"));
  EXPECT_TRUE(DrawnText(360, 387, 7, "("));
  EXPECT_EQ(screen().GridColourAt(0, 0), 7);
  EXPECT_EQ(screen().GridColourAt(56, 15), 3);  // the carry digit after the spell protection
}

// The kCarried type puts 装備非対象品 where the blank item shows 装備可.
TEST_F(ItemSheetTest, AnItemOnlyCarried) {
  StartEditor(PickItem(2));
  items().Set(2, item::kType, item_type::kCarried);
  EXPECT_FALSE(Run());
  // Column 14 on rows 7-23 and column 45 on rows 0-7 are the spots that read 装備可 on the blank
  // sheet.
  for (int row = 7; row <= 23; ++row) EXPECT_EQ(TextAt(14, row, "装備非対象品"), "装備非対象品") << row;
  for (int row = 0; row <= 7; ++row) EXPECT_EQ(TextAt(45, row, "装備非対象品"), "装備非対象品") << row;
  EXPECT_EQ(TextAt(46, 23, "　非対象品"), "　非対象品");
  EXPECT_EQ(screen().GridColourAt(31, 23), 2);
  // Column 74 of row 0 holds the weapon range, 近距離 on the blank item.
  EXPECT_EQ(TextAt(74, 0, "なし"), "なし");
}

// The cells are set after StartEditor and before Run, so the first drawn sheet already shows them.
TEST_F(ItemSheetTest, ResistancesWithSignedAmounts) {
  StartEditor(PickItem(2));
  Cell(2, 15) = 10000;  // fire on
  Cell(2, 17) = 20;     // breath chance 80 %
  Cell(2, 23) = 17510;  // spell chance 90 %, amount -15
  Cell(2, 7) = 10;      // cold on
  Cell(2, 24) = 16500;  // amount -5
  Cell(2, 20) = 9900;   // breath amount 49
  EXPECT_FALSE(Run());
  EXPECT_EQ(TextAt(45, 16, " 80% 90%(-15)1"), " 80% 90%(-15)0");
  EXPECT_EQ(TextAt(45, 17, "100%100%(- 5)0"), "100%100%(- 5)0");
  // The bracket keeps the blank item's place, with 49 instead of 50.
  EXPECT_TRUE(DrawnText(360, 387, 7, " 49)"));
}

// Item 1 gets its two name rows only.
TEST_F(ItemSheetTest, TheBrokenItemShowsItsNamesOnly) {
  StartEditor(PickItem(1));
  EXPECT_FALSE(Run());
  // Row 5 holds the type line and row 15 the spell protection line on any other item, and here
  // both come out empty.
  EXPECT_EQ(screen().GridRow(5), "");
  EXPECT_EQ(screen().GridRow(15), "");
  // No RESIST letters on the plane either.
  EXPECT_FALSE(DrawnText(352, 270, 13, "R"));
}

}  // namespace
}  // namespace tavro::test
