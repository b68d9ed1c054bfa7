// TCH and TWC: the message-time screens' layouts, keys and clicks.
#include "common/message_time.hpp"

#include "procedure_test.hpp"

namespace tavro {
namespace {

using test::ProcedureTest;

class MessageTimeTest : public ProcedureTest {
 protected:
  // Sets control 22, the current value, before the screen runs, and returns control 22, which
  // holds the chosen value afterwards.
  Number Run(void (*screen_procedure)(Game&), const std::string& script, Number before = 0) {
    Game& game = Start(script);
    game.control(22) = before;
    screen_procedure(game);
    return game.control(22);
  }
};

// Digit d chooses d × d × 100: key 5 gives 2500, and key 9 gives 10000, the value of the box "無限".
// In the last script the letters, Enter and Up are passed over until 7 gives 4900.
TEST_F(MessageTimeTest, KeysChooseSquaresOfTheirDigit) {
  struct Case {
    std::string script;
    Number value;
  };
  const Case cases[] = {
      {"0", 0}, {"1", 100}, {"5", 2500}, {"8", 6400}, {"9", 10000}, {"a C {Enter}{Up}7", 4900},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(TCH, c.script, 300), c.value) << c.script;
    EXPECT_EQ(Run(TWC, c.script, 300), c.value) << c.script;
    // Both screens turn the click event off once a choice is made.
    EXPECT_FALSE(input().ClickEnabled());
  }
}

// Boxes are 36 units apart with insides from x 17 to 45, and rows are 21 units apart from y 159.
// Box n gives n × 100. For (16 + 36·14 + 15, 280): column 14, row (280 − 159) / 21 = 5, so box 5 ×
// 17 + 14 = 99, which gives 9900.
TEST_F(MessageTimeTest, BattleLayoutClicks) {
  struct Case {
    int x, y;
    Number value;  // -1: ignored, then key 0 decides
  };
  const Case cases[] = {
      {17, 159, 0},
      {45, 179, 0},
      {17, 180, 1700},  // rows touch: 180 is row 1
      {16, 170, -1},
      {46, 170, -1},
      {48, 170, -1},  // outlines and the gap
      {16 + 36 * 16 + 15, 170, 1600},
      {16 + 36 * 14 + 15, 280, 9900},
      {553, 280, -1},  // between box 99 and the box "無限"
      {556, 264, 10000},
      {622, 284, 10000},
      {600, 285, -1},
      {600, 158, -1},
      {623, 200, -1},
  };
  for (const Case& c : cases) {
    // Each click is followed by key 0, so a click that chooses nothing ends with 0, which is why
    // -1 expects 0.
    const std::string script = "{Click " + std::to_string(c.x) + " " + std::to_string(c.y) + "}0";
    EXPECT_EQ(Run(TCH, script), c.value < 0 ? 0 : c.value) << c.x << "," << c.y;
  }
}

// Camp rows are 36 units apart from y 222. (560, 401) is column 15, row 4, which is box 83 (8300),
// because that point lies in the gap below row 4 just above the "無限" box, whose top-left is (556,
// 402).
TEST_F(MessageTimeTest, CampLayoutClicks) {
  struct Case {
    int x, y;
    Number value;
  };
  const Case cases[] = {
      {53, 246, 100},
      {53, 257, 100},
      {53, 258, 1800},  // 11 units below a box still count
      {60, 222, 100},
      {60, 221, -1},
      {556, 402, 10000},
      {555, 410, -1},
      {556, 401, -1},
      {560, 401, 8300},
      {16 + 36 * 14 + 15, 426, 9900},
      {600, 427, -1},
  };
  for (const Case& c : cases) {
    const std::string script = "{Click " + std::to_string(c.x) + " " + std::to_string(c.y) + "}0";
    EXPECT_EQ(Run(TWC, script), c.value < 0 ? 0 : c.value) << c.x << "," << c.y;
  }
}

TEST_F(MessageTimeTest, BattleLayoutDrawsAndBlanksItsArea) {
  // The shot is taken while the screen waits, before key 5. A current value of 777 appears as 7 in
  // row 6.
  Game& game = Start("{Shot tch}5");
  game.control(22) = 777;
  screen().Locate(0, 10);
  screen().Print("battle text");
  screen().Locate(0, 15);
  screen().Print("kept");
  TCH(game);
  const auto rows = ShotRows("tch");
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(TextOf(rows[6], 66, 11), "(現在  7 ) ");
  // Row 10's text is blanked while the screen is shown, and row 15 is kept.
  EXPECT_EQ(rows[10], "");
  EXPECT_EQ(rows[15], "kept");
  // After the choice the drawn area and row 6 are blank again; the text colour is yellow.
  EXPECT_EQ(screen().GridRow(6), "");
  EXPECT_EQ(screen().DrawingColourAt(20, 165), 0);
  EXPECT_EQ(screen().TextColour(), 6);
}

TEST_F(MessageTimeTest, LayoutsPlaceTheirTexts) {
  Game& game = Start("{Shot twc}1");
  game.control(22) = 10000;
  TWC(game);
  const auto rows = ShotRows("twc");
  // A current value of 10000 is shown as "無限". The texts on row 9 are in the shot but gone from
  // the grid after the choice.
  EXPECT_EQ(TextOf(rows[9], 12, 38), "メッセージ表示時間はいくらにしますか ?");
  EXPECT_EQ(TextOf(rows[9], 56, 11), "(現在 無限)");
  EXPECT_EQ(screen().GridRow(9), "");
  EXPECT_EQ(screen().GridRow(11), "");
  // The plane texts as they were drawn stay recorded.
  EXPECT_TRUE(DrawnText(128, 182, 13, "20 で 1 秒  （「無限」では Click するまで停止）"));
  EXPECT_TRUE(DrawnText(20, 225, 13, " 0"));
  EXPECT_TRUE(DrawnText(16 + 36 * 14, 222 + 36 * 5 + 3, 13, " 99"));
  EXPECT_TRUE(DrawnText(573, 405, 13, "無限"));

  // This second run is reached through game_, the game made by this Start. Key 2 must give 2 × 2 ×
  // 100 = 400.
  Start("2");
  game_->control(22) = 0;
  TCH(*game_);
  EXPECT_TRUE(DrawnText(96, 100, 15, "メッセージ表示時間はいくらにしますか ?"));
  EXPECT_TRUE(DrawnText(32, 140, 13,
                        "[ キーボード    0 - 0   1 - 1   2 - 4 ････ 7 - 49   8 - 64   9 - 無限 ]"));
  EXPECT_TRUE(DrawnText(16 + 36 * 16, 159 + 21 * 4 + 1, 13, " 84"));
  EXPECT_TRUE(DrawnText(573, 266, 13, "無限"));
  EXPECT_EQ(game_->control(22), 400);
}

}  // namespace
}  // namespace tavro
