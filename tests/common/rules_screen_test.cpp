// SETUMEI: the rules page and the class page, each ended by a key or a click.
#include "common/rules_screen.hpp"

#include "procedure_test.hpp"
#include "scenario/terms.hpp"

namespace tavro {
namespace {

using test::ProcedureTest;

class RulesScreenTest : public ProcedureTest {
 protected:
  // Writes one element of the settings table of the game that Start last built.
  void SetSetting(int element, Number value) { game_->state.tables.settings.Cell(element) = value; }
};

TEST_F(RulesScreenTest, RulesPageWithAlignmentsAndRaceRelativeMaximum) {
  // The script waits, shoots the rules page, ends it with "k", then ends the class page that
  // follows with a click.
  Game& game = Start("{Wait 3}{Shot rules}k{Click 5 5}");
  // Each pair is a settings element and its value. 28 gives the depth, 30 the party size and 31
  // the front row.
  for (auto [element, value] : std::initializer_list<std::pair<int, Number>>{{28, 10},
                                                                             {30, 6},
                                                                             {31, 4},
                                                                             {3, 1},
                                                                             {32, 1},
                                                                             {13, 60},
                                                                             {38, 1},
                                                                             {40, 1},
                                                                             {55, 1},
                                                                             {36, 0},
                                                                             {72, 1},
                                                                             {63, 10},
                                                                             {66, 101}}) {
    SetSetting(element, value);
  }
  SETUMEI(game);
  const auto rows = ShotRows("rules");
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(rows[0], "");
  // Setting 28, at 10, is the deepest floor shown on row 1.
  EXPECT_EQ(rows[1], Row({{21, "地下迷宮"}, {41, "地下 10 階まで"}}));
  EXPECT_EQ(rows[3], Row({{21, "パーティの人数"}, {41, " 6  人"}}));
  // The back row is setting 30 less setting 31: 6 - 4 = 2 here, and 2 - 3 = -1 in the next test.
  EXPECT_EQ(rows[5], Row({{27, "( 前衛  4  人      後衛  2  人 )"}}));
  EXPECT_EQ(rows[7], Row({{21, "善悪の性格のキャラクターの混在"}, {55, "可能"}}));
  // Setting 13 at 60 reads as the race's maximum plus 10. At 45 in the next test it reads as plus
  // -5, while 18 prints as a plain 18.
  EXPECT_EQ(rows[9], Row({{21, "能力値"}, {41, "種族固有の能力値 ＋ 10  まで"}}));
  EXPECT_EQ(rows[11], Row({{21, "ＡＣ"}, {41, "命中率に影響"}}));
  EXPECT_EQ(rows[13], Row({{21, "武器の射程"}, {41, "あり"}}));
  EXPECT_EQ(rows[15], Row({{21, "アイテムの重量"}, {41, "あり"}}));
  EXPECT_EQ(rows[17], Row({{21, "クラスの変更"}, {41, "可能"}}));
  EXPECT_EQ(rows[19], Row({{21, "呪文の種類"}, {41, "系統に分かれている"}}));
  // Row 21 reads settings 63 and 66. The pairs 10 and 101 here, 21 and 0 next, and 10 and 0 on the
  // third page each give a different text.
  EXPECT_EQ(rows[21], Row({{21, "モンスターの解呪"}, {41, "経験値を得られる"}}));
  // WAT's prompt on row 23; the page itself is yellow.
  EXPECT_EQ(rows[23], Row({{31, "Click Left Button"}}));
  // After the second wait: a click, the event off, the text colour green.
  EXPECT_EQ(game.control(33), 1);
  EXPECT_EQ(screen().TextColour(), 4);
}

TEST_F(RulesScreenTest, RulesPageOtherReadings) {
  // Two keys: the first ends the rules page after its shot, the second ends the class page.
  Game& game = Start("{Shot rules}kk");
  for (auto [element, value] : std::initializer_list<std::pair<int, Number>>{{28, 3},
                                                                             {30, 2},
                                                                             {31, 3},
                                                                             {3, 0},
                                                                             {13, 45},
                                                                             {38, 2},
                                                                             {40, 0},
                                                                             {55, 10},
                                                                             {36, 1},
                                                                             {72, 0},
                                                                             {63, 21},
                                                                             {66, 0}}) {
    SetSetting(element, value);
  }
  // The labyrinth term replaces the word after the fixed prefix on row 1.
  game.state.terms[term::kLabyrinth] = "ダンジョン";
  SETUMEI(game);
  const auto rows = ShotRows("rules");
  EXPECT_EQ(rows[1], Row({{21, "地下ダンジョン"}, {41, "地下 3 階まで"}}));
  EXPECT_EQ(rows[5], Row({{27, "( 前衛  3  人      後衛 -1  人 )"}}));
  EXPECT_EQ(rows[7], Row({{21, "善悪の性格"}, {41, "使いません"}}));
  EXPECT_EQ(rows[9], Row({{21, "能力値"}, {41, "種族固有の能力値 ＋-5  まで"}}));
  EXPECT_EQ(rows[11], Row({{21, "ＡＣ"}, {41, "ダメージに影響"}}));
  EXPECT_EQ(rows[13], Row({{21, "武器の射程"}, {41, "なし"}}));
  EXPECT_EQ(rows[15], Row({{21, "アイテムの重量"}, {41, "なし"}}));
  EXPECT_EQ(rows[17], Row({{21, "クラスの変更"}, {41, "不可能"}}));
  EXPECT_EQ(rows[19], Row({{21, "呪文の種類"}, {41, "系統に分かれていない"}}));
  EXPECT_EQ(rows[21], Row({{21, "モンスターの解呪"}, {41, "不可能"}}));

  // Start builds a new game for each page, so these calls reach it through game_.
  Start("{Shot rules}kk");
  SetSetting(13, 18);
  SetSetting(63, 10);
  SETUMEI(*game_);
  const auto more = ShotRows("rules");
  EXPECT_EQ(more[9], Row({{21, "能力値"}, {41, " 18  まで"}}));
  EXPECT_EQ(more[21], Row({{21, "モンスターの解呪"}, {41, "経験値を得られない"}}));

  // Sizes of a hand-edited file at the 32-bit limits: the back row is their difference as a
  // number, not one wrapped round.
  Start("{Shot rules}kk");
  SetSetting(30, 2000000000);
  SetSetting(31, -2000000000);
  SETUMEI(*game_);
  // Setting 31 is -2000000000, so the front shows -2E+09 and the back shows 2000000000 -
  // (-2000000000) = 4E+09.
  EXPECT_EQ(ShotRows("rules")[5], Row({{27, "( 前衛 -2E+09  人      後衛  4E+09  人 )"}}));
}

TEST_F(RulesScreenTest, ClassPageListsTheClassesInUse) {
  // Here the first "k" ends the rules page, and the shot is of the class page.
  Game& game = Start("k{Shot classes}k");
  auto& t = game.state.tables;
  // Settings 3, 34 and 72 are set here and not in the next test, where the alignment, sex and
  // lineage columns are missing.
  SetSetting(3, 1);
  SetSetting(34, 1);
  SetSetting(72, 1);
  SetSetting(5, 0);              // ability 2 not in use: its minima in red
  t.classes.Cell(0, 0) = 10001;  // combat
  t.classes.Cell(0, 1) = 15;
  t.class_names.At(0) = "戦士";
  t.classes.Cell(3, 0) = 11;    // thief
  t.classes.Cell(3, 11) = 201;  // evil barred, male only
  t.class_names.At(3) = "盗賊";
  t.classes.Cell(7, 0) = 1101;  // holy and magic spells
  t.classes.Cell(7, 9) = 1;     // good barred, holy lineages: all
  t.classes.Cell(7, 10) = 500;  // magic lineages 1 and 3
  t.classes.Cell(7, 11) = 100;  // female only
  t.classes.Cell(7, 2) = 100;   // a minimum too wide for its field
  t.class_names.At(7) = "僧侶";
  t.classes.Cell(9, 0) = 110;  // not in use
  game.state.terms[term::kThiefSkill] = "盗み";
  game.state.names.ability_names[1] = "生命力";
  SETUMEI(game);
  // Classes in use are numbered in order from row 7: classes 0, 3 and 7 show as 1, 2 and 3, and
  // class 9 gets no row.
  const auto rows = ShotRows("classes");
  EXPECT_EQ(rows[0], Row({{1, "選択可能なクラス"}}));
  EXPECT_EQ(rows[2],
            Row({{5, "    　　    戦  神　魔　盗　　　    必要能力値"}, {63, "クラス選択可能な"}}));
  EXPECT_EQ(rows[3], Row({{5, "            闘　聖　法　み"}, {64, "性格"}, {75, "性別"}}));
  EXPECT_EQ(rows[4], Row({{5, "名称        技　呪　呪　技    体 生 知 信 敏 器 幸 魅"}}));
  EXPECT_EQ(rows[5], Row({{5, "  　        能  文　文  能  　力 命 識 仰 捷 用 運 力"},
                          {61, "善 中立 悪"},
                          {74, "男　女"}}));
  // The column heading at 29 takes its first character from the thief skill term set above.
  EXPECT_EQ(TextAt(29, 2, "盗"), "盗");
  EXPECT_EQ(rows[6], Row({{22, "系統"}}));
  const std::string stars = "＊ ＊ ＊ ＊ ＊ ＊ ＊";
  EXPECT_EQ(rows[7], Row({{0, " 1"},
                          {4, "戦士"},
                          {17, "Ｏ"},
                          {35, "15 " + stars},
                          {61, "Ｏ"},
                          {65, "Ｏ"},
                          {69, "Ｏ"},
                          {74, "Ｏ"},
                          {78, "Ｏ"}}));
  EXPECT_EQ(rows[8], Row({{0, " 2"},
                          {4, "盗賊"},
                          {29, "Ｏ"},
                          {35, "＊ " + stars},
                          {61, "Ｏ"},
                          {65, "Ｏ"},
                          {74, "Ｏ"}}));
  // Class 7's minimum of 100 is printed whole after a "%" at column 38, and the stars from column
  // 41 cover its tail.
  EXPECT_EQ(rows[9], Row({{0, " 3"},
                          {4, "僧侶"},
                          {21, "ALL"},
                          {25, "1,3"},
                          {35, "＊ "},
                          {38, "% 100"},
                          {41, "＊ ＊ ＊ ＊ ＊ ＊"},  // the overflowing minimum is partly covered
                          {65, "Ｏ"},
                          {69, "Ｏ"},
                          {78, "Ｏ"}}));
  EXPECT_EQ(rows[10], "");
  // Colours: the title white, "系統" green, minima of abilities not in use red.
  EXPECT_EQ(screen().GridColourAt(1, 0), 7);
  EXPECT_EQ(screen().GridColourAt(22, 6), 4);
  EXPECT_EQ(screen().GridColourAt(35, 7), 6);
  EXPECT_EQ(screen().GridColourAt(38, 7), 2);
  EXPECT_EQ(screen().GridColourAt(41, 7), 6);
}

TEST_F(RulesScreenTest, ClassPageWithoutAlignmentsSexesOrLineages) {
  Game& game = Start("k{Shot classes}k");
  auto& t = game.state.tables;
  t.classes.Cell(14, 0) = 11111;
  t.classes.Cell(14, 10) = 300;
  t.class_names.At(14) = "忍者";
  SETUMEI(game);
  const auto rows = ShotRows("classes");
  EXPECT_EQ(rows[2], Row({{5, "    　　    戦  神　魔　盗　　　    必要能力値"}}));
  EXPECT_EQ(rows[6], "");
  // There are eight stars, one per ability, since a fresh game has every ability in use. Without
  // setting 72, the lineage value in cell 10 shows nowhere.
  const std::string stars = "＊ ＊ ＊ ＊ ＊ ＊ ＊ ＊";
  EXPECT_EQ(
      rows[7],
      Row({{0, " 1"}, {4, "忍者"}, {17, "Ｏ"}, {21, "Ｏ"}, {25, "Ｏ"}, {29, "Ｏ"}, {35, stars}}));
}

TEST_F(RulesScreenTest, LineageChoicesAsShown) {
  struct Case {
    int choice;
    std::string text;  // at columns 21-23 of the class row
  };
  // Each choice goes into the hundreds of class 1's cell 9, e.g. 4 becomes 400, and appears as
  // these three columns.
  const Case cases[] = {{0, "ALL"}, {1, " 1 "}, {3, " 3 "}, {4, "1,2"},
                        {6, "2,3"}, {7, "共 "}, {8, "Ｏ "}};
  for (const Case& c : cases) {
    Game& game = Start("k{Shot classes}k");
    game.state.tables.settings.Cell(72) = 1;
    game.state.tables.classes.Cell(1, 0) = 1001;
    game.state.tables.classes.Cell(1, 9) = static_cast<Number>(100 * c.choice);
    SETUMEI(game);
    // TextOf reads three cp932 bytes from column 21 of row 7, which is class 1's row because it is
    // the only class in use.
    EXPECT_EQ(TextOf(ShotRows("classes")[7], 21, 3), c.text) << c.choice;
  }
}

}  // namespace
}  // namespace tavro
