// The settings menu and its display mode and monster picture screens: click zones, keys,
// the current values shown, and the one return of the menu's "0".
#include "camp/settings_menu.hpp"
#include "camp_fixture.hpp"

namespace tavro::test {
namespace {

// Both helpers read the headless run: Settings tells a return of the menu from a script that ran
// out, and Prompts counts the logged text lines that contain a prompt.
class SettingsTest : public CampTest {
 protected:
  // RunSettingsMenu until it returns (true) or the script runs out while a screen waits.
  bool Settings() {
    // The script end is thrown while some screen still waits for input, so catching it here turns
    // that wait into false.
    try {
      RunSettingsMenu(*g->game);
      return true;
    } catch (const platform::HeadlessScriptEnd&) {
      return false;
    }
  }
  int Prompts(const std::string& text) {
    int n = 0;
    // A line counts once however often the text appears in it.
    for (const auto& line : t.lines()) n += line.find(text) != std::string::npos;
    return n;
  }
};

TEST_F(SettingsTest, TheMenuTakesItsBoxesOutlineIncludedAndIgnoresTheGaps) {
  struct Case {
    std::string input;
    int pictures;  // SystemSettings element 60
    std::string opens;  // the prompt of the screen opened; "" when the menu returned
    bool returned;
  };
  // The edges of box 1 are x 126 and x 353, so 125 and 354 miss; box 4 at 617 418 answers only
  // when element 60 is 1; clicks at 30 355 and 89 418 return like the key 0.
  const Case cases[] = {
      {"{Click 126 355}", 0, "メッセージ表示時間はいくらにしますか", false},
      {"{Click 353 382}", 0, "メッセージ表示時間はいくらにしますか", false},
      {"{Click 390 355}", 0, "画面表示モードはどれにしますか", false},
      {"{Click 200 391}", 0, "ＢＧＭサウンドはどれにしますか", false},
      {"{Click 617 418}", 1, "グラフィックを表示しますか", false},
      {"{Click 617 418}", 0, "", false},
      {"4", 0, "", false},
      {"4", 1, "グラフィックを表示しますか", false},
      {"{Click 125 355}", 0, "", false},
      {"{Click 354 355}", 0, "", false},
      {"{Click 370 370}", 0, "", false},
      {"{Click 200 386}", 0, "", false},
      {"{Click 30 355}", 0, "", true},
      {"{Click 89 418}", 0, "", true},
      {"0", 0, "", true},
      {"a", 0, "", false},
  };
  for (const Case& c : cases) {
    Start(c.input);
    g->tables().settings.Set(setting::kMonsterPictures, c.pictures);
    EXPECT_EQ(Settings(), c.returned) << c.input;
    // Only the cases that open a screen check its prompt; for the others the count of the menu
    // prompt is the whole check.
    if (!c.opens.empty()) {
      EXPECT_EQ(Prompts(c.opens), 1) << c.input;
    }
    // The menu was drawn once: nothing ignored draws it again.
    EXPECT_EQ(Prompts("どれを変更しますか ?"), 1) << c.input;
  }
}

TEST_F(SettingsTest, TheMenuIsDrawnWithTheMonsterChoiceOnlyWhenTheScenarioUsesPictures) {
  for (const int pictures : {0, 1}) {
    Start("");
    g->tables().settings.Set(setting::kMonsterPictures, pictures);
    EXPECT_FALSE(Settings());
    EXPECT_TRUE(t.Wrote(18, 27, 7, "どれを変更しますか ?"));
    EXPECT_TRUE(t.Wrote(20, 14, 6, "1  メッセージ表示時間            2  画面表示モード"));
    EXPECT_TRUE(t.Wrote(22, 14, 6, "3  ＢＧＭサウンド"));
    EXPECT_TRUE(t.Wrote(21, 2, 6, "0  戻る"));
    EXPECT_EQ(t.Wrote(22, 47, 6, "4  モンスターグラフィック表示"), pictures == 1);
    // The fourth box's white outline appears only when pictures are in use.
    EXPECT_EQ(ColourAt(390, 391), pictures == 1 ? 15 : 0);
  }
}

TEST_F(SettingsTest, SeveralScreensThenOneReturn) {
  // The message time (key 3: 900), the display mode (3: mode 2), the pictures (2), back.
  Start("13" "23" "4{Click 236 420}" "0");
  // Element 60 is set so that key 4 opens the picture screen.
  g->tables().settings.Set(setting::kMonsterPictures, 1);
  EXPECT_TRUE(Settings());
  EXPECT_EQ(g->control(ca::kMessageWait), 900);
  EXPECT_EQ(g->control(ca::kDisplayMode), 2);
  EXPECT_EQ(g->control(ca::kMonsterPictures), 2);
  // The menu prompt is drawn once at the start and once after each of the three screens.
  EXPECT_EQ(Prompts("どれを変更しますか ?"), 4);
}

TEST_F(SettingsTest, TheDisplayModeByClickAndKey) {
  struct Case {
    std::string input;
    int mode;  // -1: ignored, the screen still waits
  };
  // The mode boxes begin at x 196 and y 361 and end at x 492, so x 195, x 493 and y 360 miss; keys
  // 1 and 3 pick modes 0 and 2, while 0 and 4 are ignored.
  const Case cases[] = {{"{Click 300 370}", 0}, {"{Click 300 384}", 1}, {"{Click 300 408}", 1},
                        {"{Click 492 431}", 2}, {"{Click 196 361}", 0}, {"{Click 195 370}", -1},
                        {"{Click 493 370}", -1}, {"{Click 300 360}", -1}, {"1", 0},
                        {"3", 2},               {"0", -1},             {"4", -1}};
  for (const Case& c : cases) {
    // The trailing 0 leaves the menu, so Settings returns only when the mode screen took the input
    // and went back to the menu.
    Start("2" + c.input + "0");
    // Mode 5 is none of the three offered, so it shows that an ignored input changed nothing.
    g->control(ca::kDisplayMode) = 5;
    EXPECT_EQ(Settings(), c.mode >= 0) << c.input;
    EXPECT_EQ(g->control(ca::kDisplayMode), c.mode >= 0 ? c.mode : 5) << c.input;
  }
}

TEST_F(SettingsTest, TheDisplayModeScreenNamesTheCurrentMode) {
  struct Case {
    int mode;
    std::string now;
  };
  for (const Case& c : {Case{0, "(現在は重ね合わせ)"}, Case{1, "(現在はパーティ優先)"}, Case{2, "(現在は迷宮優先)"}}) {
    Start("2");
    g->control(ca::kDisplayMode) = c.mode;
    EXPECT_FALSE(Settings());
    EXPECT_TRUE(t.Wrote(19, 20, 7, "画面表示モードはどれにしますか ?"));
    EXPECT_TRUE(t.Wrote(19, 56, 6, c.now));
    EXPECT_TRUE(PlaneLine(184, 387, 1, 1, 13, "2   パーティの状態を優先して表示"));
    EXPECT_TRUE(PlaneLine(184, 411, 1, 1, 13, "3   迷宮のグラフィックを優先して表示"));
  }
}

TEST_F(SettingsTest, TheMonsterPictureCountByClickAndKey) {
  struct Case {
    std::string input;
    int count;  // -1: ignored
  };
  // Value 1 is taken from x 166 to 204, 4 at 376, and the no-pictures box from 446 to 534; x 156,
  // 205, 415, 535 and y 397 miss. Here key 0 sets the count to 0 instead of going back.
  const Case cases[] = {{"{Click 156 410}", -1}, {"{Click 166 398}", 1}, {"{Click 204 431}", 1},
                        {"{Click 205 410}", -1}, {"{Click 376 410}", 4}, {"{Click 415 410}", -1},
                        {"{Click 446 398}", 0},  {"{Click 534 420}", 0}, {"{Click 535 420}", -1},
                        {"{Click 300 397}", -1}, {"3", 3},               {"0", 0},
                        {"5", -1},               {"a", -1}};
  for (const Case& c : cases) {
    // The script ends in the menu after a choice, and on the screen after an ignored input.
    Start("4" + c.input);
    // Element 60 must be 1 for key 4 to open this screen; the count 7 marks an ignored input.
    g->tables().settings.Set(setting::kMonsterPictures, 1);
    g->control(ca::kMonsterPictures) = 7;
    EXPECT_FALSE(Settings()) << c.input;
    EXPECT_EQ(g->control(ca::kMonsterPictures), c.count >= 0 ? c.count : 7) << c.input;
  }
}

TEST_F(SettingsTest, TheMonsterPictureScreenShowsTheCount) {
  for (const int count : {3, 0}) {
    Start("4");
    g->tables().settings.Set(setting::kMonsterPictures, 1);
    g->control(ca::kMonsterPictures) = count;
    EXPECT_FALSE(Settings());
    EXPECT_TRUE(t.Wrote(20, 19, 7, "何番目までのモンスターのグラフィックを表示しますか ?"));
    // A count of 0 is named as not shown rather than as a number.
    EXPECT_TRUE(t.Wrote(21, 29, 6, count == 3 ? "( 現在は 3 )" : "( 現在は表示しない )"));
    EXPECT_TRUE(PlaneLine(154, 406, 1, 1, 13, "1"));
    EXPECT_TRUE(PlaneLine(178, 406, 2, 1, 13, "1"));
    EXPECT_TRUE(PlaneLine(434, 406, 1, 1, 13, "0 表示しない"));
  }
}

}  // namespace
}  // namespace tavro::test
