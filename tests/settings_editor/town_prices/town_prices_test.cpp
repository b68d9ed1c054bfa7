// The shop, inn and temple pages.
#include "../editor_fixture.hpp"

namespace tavro::test {
namespace {

class ShopPricesTest : public EditorTest {};

TEST_F(ShopPricesTest, TwoPercentQuestionsOneAfterTheOther) {
  // The script opens the shop page with F and answers both percent questions; key 0 is stored as 0
  // and key A as 100.
  Start("F" "0" "A");
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kShopBuyPercent), 0);
  EXPECT_EQ(settings().Get(setting::kIdentifyPercent), 100);
  // The first answer stays on screen under its question while the second is asked.
  Start("F" "6");
  EXPECT_FALSE(RunSystm());
  // Key 6 shows as 60 on row 4, and row 15 shows the identification rate as the run started, 30,
  // under the question that is still waiting.
  EXPECT_EQ(TextAt(33, 4, "現在  60 %"), "現在  60 %");
  EXPECT_EQ(TextAt(33, 15, "現在  30 %"), "現在  30 %");
  EXPECT_TRUE(Shows("商品の鑑別料金は売値の何％にしますか ?"));
  EXPECT_EQ(screen().DrawingColourAt(110, 108), 0);
  // Without identification only the buy-back rate is asked.
  Start("F" "5");
  // Settings changed after Start and before RunSystm hold for the run. With this one at 1, key 5
  // answers the only question, storing 50, and the editor's title screen is drawn again.
  settings().Set(setting::kItemUnidentifiedOff, 1);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kShopBuyPercent), 50);
  EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"));
}

TEST_F(ShopPricesTest, TheChoosersSplitTheirRowsAtTheirOwnY) {
  struct Case {
    std::string buy, identify;
    int buy_percent, identify_percent;  // -1: still asked
  };
  // Each chooser splits its two rows at its own y. The buy chooser takes its upper row up to y 168
  // and its lower row from 169. The identification chooser, 202 pixels lower, splits at 370/371.
  // At x 120 a click hits the first box of either row (0 above, 60 below), and at x 562 it hits
  // the upper row's last box (50).
  const Case cases[] = {
      {Click(120, 159), Click(120, 361), 0, 0},
      {Click(120, 168), Click(120, 370), 0, 0},
      {Click(120, 169), Click(120, 371), 60, 60},
      {Click(562, 140), Click(110, 430), 50, 60},
      {Click(163, 140), "", -1, -1},   // between two boxes
      {Click(530, 200), "", -1, -1},   // right of the lower row's last box
      {Click(300, 229), "", -1, -1},   // below the chooser
      {Click(300, 107), "", -1, -1},
  };
  for (const Case& c : cases) {
    // When the buy click is ignored, its identify string is empty, so the script ends with the buy
    // question open and neither setting moves.
    Start("F" + c.buy + c.identify);
    // 7 is no multiple of ten, so no key or box can give it; reading 7 back shows the setting was
    // not written.
    settings().Set(setting::kShopBuyPercent, 7);
    settings().Set(setting::kIdentifyPercent, 7);
    RunSystm();
    EXPECT_EQ(settings().Get(setting::kShopBuyPercent), c.buy_percent < 0 ? 7 : c.buy_percent) << c.buy;
    EXPECT_EQ(settings().Get(setting::kIdentifyPercent), c.identify_percent < 0 ? 7 : c.identify_percent)
        << c.identify;
  }
}

class InnSettingsTest : public EditorTest {};

TEST_F(InnSettingsTest, AClickAnywhereOnARoomsRowCounts) {
  struct Case {
    std::string item;
    const char* question;  // nullptr: ignored
  };
  // The HP column takes x 232 to 380 and the price column 381 to 540. Row n takes y from 36n + 102
  // to 36n + 120, so y 137 falls between rows 0 and 1. Rows 0 and 1 answer no click in the HP
  // column. Keys 1, 3 and 5 open their questions directly.
  const Case cases[] = {
      {Click(232, 36 * 2 + 110), "二人部屋でのＨＰの回復はいくつにしますか ?"},
      {Click(380, 36 * 4 + 102), "特別室でのＨＰの回復はいくつにしますか ?"},
      {Click(381, 36 * 3 + 120), "個室での宿泊料はいくらにしますか ?"},
      {Click(540, 110), "ロビーでの宿泊料はいくらにしますか ?"},
      {Click(300, 110), nullptr},  // left of x 381 on the lobby's row
      {Click(300, 36 + 110), nullptr},
      {Click(231, 180), nullptr},
      {Click(541, 180), nullptr},
      {Click(400, 137), nullptr},  // between two rows
      {"1", "二人部屋でのＨＰの回復はいくつにしますか ?"},
      {"3", "特別室でのＨＰの回復はいくつにしますか ?"},
      {"5", "大部屋での宿泊料はいくらにしますか ?"},
  };
  for (const Case& c : cases) {
    Start("G" + c.item);
    EXPECT_FALSE(RunSystm()) << c.item;
    // When a click is ignored, the page's own item question stays on screen.
    if (c.question == nullptr) {
      EXPECT_TRUE(Shows("どれを変更しますか ?")) << c.item;
    } else {
      EXPECT_TRUE(Shows(c.question)) << c.item;
    }
  }
}

TEST_F(InnSettingsTest, ValuesAreTypedWholeAndAskedAgainOutOfRange) {
  // Key 2's answer 3.7 is cut to 3. Key 8's 5001 is asked again, and then 0 is stored as the suite
  // price. Key 3 is answered three times and only 50 is kept. The last 0 leaves the page.
  Start("G" "2" + Typed("3.7") + "8" + Typed("5001") + Typed("0") + "3" + Typed("") + Typed("0") + Typed("50") + "0");
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kSingleRoomHitPoints), 3);
  EXPECT_EQ(settings().Get(setting::kSuitePrice), 0);
  EXPECT_EQ(settings().Get(setting::kSuiteHitPoints), 50);
  // Out of range the question comes again where the answer left the cursor.
  Start("G" "1" + Typed("21"));
  EXPECT_FALSE(RunSystm());
  // After 21 is refused, the question is drawn again at column 0 of row 22, with the 1 to 20 range
  // on the row below, and the stored 2 is untouched.
  EXPECT_EQ(TextAt(0, 22, "ＨＰの回復はいくつにしますか ?"), "ＨＰの回復はいくつにしますか ?");
  EXPECT_EQ(TextAt(29, 23, "Input 1 - 20 "), "Input 1 - 20 ");
  EXPECT_EQ(settings().Get(setting::kRoomForTwoHitPoints), 2);
}

TEST_F(InnSettingsTest, TheLobbyAnswersAndTheirCodes) {
  struct Case {
    std::string answer;
    int code;
    const char* summary;
  };
  const Case cases[] = {
      {"1", 1, "無し"}, {"2", 0, "１日"}, {"3", 2, "１週"}, {"4", 3, "１／７の確率で１週"},
      {Click(264, 36 * 2 + 110), 0, "１日"}, {Click(492, 276), 3, "１／７の確率で１週"},
  };
  for (const Case& c : cases) {
    Start("G" "9" + c.answer);
    // The cell's top digits hold the lobby code and its low four digits are kept. With 31205
    // preset, key 3 gives code 2, so the cell reads 21205. Key 1 stores 1 and key 2 stores 0, so
    // the codes do not follow key order.
    settings().Cell(71) = 31205;
    EXPECT_FALSE(RunSystm()) << c.answer;
    EXPECT_EQ(ToInteger(settings().Cell(71)), 10000 * c.code + 1205) << c.answer;
    EXPECT_EQ(TextAt(54, 17, c.summary), c.summary) << c.answer;
  }
  // Without ages the lobby item is neither drawn nor taken.
  for (const std::string& lobby : {std::string("9"), Click(300, 315)}) {
    Start("G" + lobby);
    // With kNoAging set, neither key 9 nor a click at (300, 315) brings up the lobby question, and
    // the lobby label is not drawn.
    settings().Set(setting::kNoAging, 1);
    EXPECT_FALSE(RunSystm()) << lobby;
    EXPECT_FALSE(Shows("ロビーで休んだ時の時間経過はどうしますか ?")) << lobby;
    EXPECT_FALSE(Shows("ロビーでの時間経過")) << lobby;
  }
}

class TempleSettingsTest : public EditorTest {};

TEST_F(TempleSettingsTest, BasesAreStoredWithTheirOffsets) {
  struct Case {
    std::string item;
    int element;
    int base;
    int stored;  // digits 4 and up
  };
  // For elements 20 to 22 the stored part is 100 minus the base (37 gives 63). For 23 and 24 it is
  // the base minus 75, plus 101 when that falls below zero (74 gives 100, 0 gives 26). The low
  // four digits, 1234, survive.
  const Case cases[] = {
      {"A", 23, 75, 0}, {"A", 23, 74, 100}, {"A", 23, 100, 25}, {"b", 24, 0, 26},
      {"7", 20, 100, 0}, {"9", 22, 0, 100}, {"8", 21, 37, 63},
  };
  for (const Case& c : cases) {
    Start("H" + c.item + Typed(std::to_string(c.base)));
    settings().Cell(c.element) = 1234;
    EXPECT_FALSE(RunSystm()) << c.item << c.base;
    EXPECT_EQ(ToInteger(settings().Cell(c.element)), 10000 * c.stored + 1234) << c.item << c.base;
    // The table shows the base as typed.
    EXPECT_EQ(TextAt(67, 2 * (c.element - 19) + 3, NumberField(c.base, 3)), NumberField(c.base, 3));
  }
}

TEST_F(TempleSettingsTest, PoisonAtFeeZeroAndBaseHundredClearsItsElement) {
  Start("H" "1" + Typed("0") + "7" + Typed("100"));
  // The preset has both a high part and a low part. Key 1 sets the fee to 0 and key 7 the base to
  // 100, which stores 0, so nothing is left in the cell.
  settings().Cell(20) = 50030;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Cell(20), 0);
}

TEST_F(TempleSettingsTest, ItemsByClickAndTheUncursingChooser) {
  struct Case {
    std::string input;
    const char* question;  // nullptr: the table waits
  };
  // Fee boxes take x 360 to 466 and base boxes x 467 to 574. Y 119 lies between two rows, and
  // (360, 300) opens the uncursing percent.
  const Case cases[] = {
      {Click(360, 84), "状態の回復の費用はいくらにしますか ?"},
      {Click(466, 258), "状態の回復の費用はいくらにしますか ?"},
      {Click(467, 100), "回復成功率の基本値はいくらにしますか ?"},
      {Click(574, 250), "回復成功率の基本値はいくらにしますか ?"},
      {Click(360, 300), "アイテムの解呪料金はアイテム価格の何％にしますか ?"},
      {Click(440, 385), nullptr},  // below the back box
      {Click(359, 100), nullptr},
      {Click(575, 100), nullptr},
      {Click(400, 119), nullptr},  // between two rows
  };
  for (const Case& c : cases) {
    Start("H" + c.input);
    EXPECT_FALSE(RunSystm()) << c.input;
    if (c.question == nullptr) {
      EXPECT_TRUE(Shows("どれを変更しますか ?")) << c.input;
    } else {
      EXPECT_TRUE(Shows(c.question)) << c.input;
    }
  }
  // A click at (408, 354) leaves the temple table for the editor's title screen.
  Start("H" + Click(408, 354));
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"));

  struct Percent {
    std::string answer;
    int percent;  // -1: ignored, the key "3" decides
  };
  // The uncursing chooser starts at y 347 (346 is ignored) and splits its rows between 389 and
  // 390. X 163 falls between boxes, and (200, 347) hits the upper row's second box, 10.
  const Percent percents[] = {{"0", 0}, {"a", 100}, {Click(120, 378), 0}, {Click(120, 389), 0},
                              {Click(120, 390), 60}, {Click(120, 346), -1}, {Click(163, 360), -1},
                              {Click(530, 420), -1}, {Click(200, 347), 10}};
  for (const Percent& p : percents) {
    // The trailing key 3 answers the chooser only when the click before it was ignored, which
    // gives 30.
    Start("H" "6" + p.answer + "3");
    EXPECT_FALSE(RunSystm()) << p.answer;
    EXPECT_EQ(settings().Get(setting::kUncursePercent), p.percent < 0 ? 30 : p.percent) << p.answer;
  }
}

}  // namespace
}  // namespace tavro::test
