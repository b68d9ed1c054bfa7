// SYSTM's menu: its eighteen boxes, the keys and clicks that choose them, the hand of the
// choice and the way back to the maker.
#include "editor_fixture.hpp"
#include "scenario/control_array.hpp"

namespace tavro::test {
namespace {

class SettingsMenuTest : public EditorTest {};

TEST_F(SettingsMenuTest, DrawsEighteenBoxesWithTheirKeysAndNames) {
  Start("");
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"));
  EXPECT_EQ(TextAt(29, 5, "どれを変更しますか ?"), "どれを変更しますか ?");
  EXPECT_EQ(screen().GridColourAt(29, 5), 7);
  // Row 0's line: each key just left of its box, each name inside it.
  const auto& texts = screen().PlaneTexts();
  const auto row0 = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.y == 144; });
  ASSERT_NE(row0, texts.end());
  EXPECT_EQ(row0->x, 48);
  EXPECT_EQ(platform::ToCp932(row0->text).substr(0, 1), "1");
  EXPECT_EQ(platform::FromCp932(platform::ToCp932(row0->text).substr(24, 1)), "7");
  EXPECT_EQ(platform::FromCp932(platform::ToCp932(row0->text).substr(48, 1)), "D");
  EXPECT_NE(row0->text.find("宝物ランク"), std::string::npos);
  const auto row5 = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.y == 344; });
  ASSERT_NE(row5, texts.end());
  EXPECT_NE(row5->text.find("呪文（魔法呪文）"), std::string::npos);
  EXPECT_NE(row5->text.find("用語"), std::string::npos);
  // Boxes: white outline, grey inside; the wide box at the bottom.
  for (int x : {64, 256, 448}) {
    EXPECT_EQ(screen().DrawingColourAt(x, 134), 15) << x;
    EXPECT_EQ(screen().DrawingColourAt(x + 40, 135), 1) << x;
  }
  EXPECT_EQ(screen().DrawingColourAt(64, 374), 15);
  EXPECT_EQ(screen().DrawingColourAt(604, 411), 15);
  EXPECT_EQ(screen().DrawingColourAt(230, 150), 0);  // the gap between two columns
}

// Where a click or key leads: the page it opens shows a text of its own.
struct MenuCase {
  std::string input;
  const char* shown;  // nullptr: the menu stays
};

TEST_F(SettingsMenuTest, ClicksAndKeysChooseByTheTestedAreas) {
  const MenuCase cases[] = {
      {Click(239, 150), "最大値(通常)"},      // the gap left of the middle column counts for it
      {Click(300, 171), "最大値(通常)"},      // row 0's last line
      {Click(300, 172), nullptr},             // the two lines between rows
      {Click(300, 173), nullptr},
      {Click(300, 174), "種族を使用しますか ?"},  // row 1
      {Click(238, 310), "どのクラスを変更しますか ?"},  // row 4, left column
      {Click(431, 150), "1 - 15 は"},          // right of x 430: the right column
      {Click(604, 331), "神殿"},              // row 4, right column
      {"7", "最大値(通常)"},
      {"a", "性別を使用しますか  ?"},
      {"A", "性別を使用しますか  ?"},
      {"e", "どの罠を変更しますか ?"},
      {"J", nullptr},
      {"Z", nullptr},
      {"+", nullptr},
      {" ", nullptr},
      {"O", nullptr},
  };
  for (const MenuCase& c : cases) {
    Start(c.input);
    EXPECT_FALSE(RunSystm()) << c.input;
    if (c.shown == nullptr) {
      EXPECT_TRUE(Shows("どれを変更しますか ?")) << c.input;
      EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ")) << c.input;
    } else {
      EXPECT_TRUE(Shows(c.shown)) << c.input;
    }
  }
}

TEST_F(SettingsMenuTest, TheWideBoxAndTheKeyZeroLeave) {
  for (const std::string& leave : {Click(300, 380), Click(64, 374), Click(604, 411), std::string("0")}) {
    Start(leave);
    EXPECT_TRUE(RunSystm()) << leave;
  }
  Start(Click(63, 380));
  EXPECT_FALSE(RunSystm());
}

TEST_F(SettingsMenuTest, SpellItemsCallTheSpellEditorWithTheSchoolAndDrawTheMenuAgain) {
  // "0" leaves the spell editor's list for the settings menu.
  Game& game = Start("B0");
  game.control(ca::kEditedSchool) = 7;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(game.control(ca::kEditedSchool), 0);
  EXPECT_TRUE(Shows("どれを変更しますか ?"));
  Start(Click(300, 350) + "0{Shot after}");  // item C by click
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(game_->control(ca::kEditedSchool), 1);
  EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"));
}

// The hand of the menu's choice decides how the treasure rank page asks for its rank,
// whatever the hand of an earlier choice.
TEST_F(SettingsMenuTest, TheHandOfEachChoiceIsRecorded) {
  Start("D" + Typed("0") + Click(500, 150));
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("（キーボード入力はできません）"));
  Start(Click(500, 150) + Click(500, 50) + "D");
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("Input 0 - 30    0 で戻る"));
}

}  // namespace
}  // namespace tavro::test
