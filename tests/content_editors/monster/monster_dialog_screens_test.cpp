// What each dialog of the monster editor shows while it waits: its texts at their cells in
// their colours, and the labels of its boxes.
#include <vector>

#include "monster_editor_fixture.hpp"

namespace tavro::test {
namespace {

// One waiting dialog, reached by the input after the monster is picked, and one text expected at a
// grid cell.
struct TextCase {
  std::string input;  // after picking monster 1; the dialog then waits
  int column, row;
  std::string text;
  int colour;  // the text colour of the text's first cell
};

// Adds nothing to MonsterEditorTest; it only groups these screen tests.
class DialogScreensTest : public MonsterEditorTest {};

TEST_F(DialogScreensTest, TextsStandAtTheirCells) {
  // The hint line of the picture dialog, with the current value 0 of the fixture's untouched row.
  const std::string picture_hint = "0 - 200     表示しない場合は 0        （現在は 0 )";
  const std::vector<TextCase> cases = {
      {"7", 0, 22, "1 戦士    2 魔術師  3 聖職者  4 盗賊    5 巨人    6 神仏    7 DRAGON  8 動物", 6},
      {"7", 0, 23, "9 獣人    A UNDEAD  B 悪魔    C 魔物    D 昆虫    E 幻獣    F 精霊", 6},
      {"7", 11, 21, "モンスターのＴＹＰＥはどれにしますか ?", 7},
      {"8", 19, 23, "Input  1 - 200", 6},
      {"8", 11, 22, "モンスターのＬＥＶＥＬはいくつにしますか ?  ", 7},
      {"J", 10, 22, "1 特殊攻撃 YES  耐性 Yes      2 特殊攻撃 YES  耐性 No", 6},
      {"J", 10, 23, "3 特殊攻撃 No   耐性 Yes      4 特殊攻撃 No   耐性 No", 6},
      {"J", 11, 21, "モンスターの麻痺属性はどれにしますか ?", 7},
      {"J", 0, 16, "I 毒    　　　  特殊攻撃 No ", 6},
      {"P", 14, 3, "モンスターの腐食能力はどれにしますか ?", 7},
      {"P", 16, 5, "（直接攻撃時のキャラクターの防具の腐食）", 6},
      {"P", 20, 15, "3 　攻撃失敗の場合も腐食", 6},
      {"P", 22, 19, "現在は  1 ", 6},
      {"P2", 20, 9, "1 　攻撃成功時の腐食率　　　　　　　現在は 100 %", 6},
      {"P2", 20, 12, "2 　攻撃失敗時の腐食率　　　　　　　現在は 100 %", 2},
      {"P3", 20, 12, "2 　攻撃失敗時の腐食率　　　　　　　現在は 100 %", 6},
      {"P3", 20, 15, "3 　被攻撃時の腐食率　　　　　　　　現在は   0 %", 6},
      {"P3", 20, 18, "0 　戻る", 6},
      {"P31", 20, 5, "現在は  100  %", 6},
      {"Q", 12, 1, "モンスターの攻撃パターンはどれにしますか ?      現在は 2 : 2 : 2", 7},
      {"Q", 5, 5, "1    2  :  2  :  2", 6},
      {"Q", 30, 5, "B    4  :  2  :  0", 6},
      {"Q", 55, 21, "S    0  :  0  :  6", 6},
      {"Q", 5, 23, "A    0  :  3  :  3          （特殊攻撃 　ブレス・ゲイズ・仲間を呼ぶ）", 6},
      {"R", 11, 22, "モンスターの出現数決定には何面ダイスを用いますか ?", 7},
      {"R000", 11, 22, "出現頻度はいくつにしますか ?  （１０のときはＡキーを押してください）", 7},
      {"S", 19, 23, "Input  0 - 99", 6},
      {"S{Line 1}", 19, 23, "Input  0 - 300", 6},
      {"T", 17, 23, "Input  -60  -  20    攻撃が必ず失敗するときは  99", 6},
      {"T", 11, 22, "モンスターの ARMOR CLASS はいくつにしますか ?  ", 7},
      {"{Click 380 63}", 32, 9, "攻撃は必ず失敗", 6},
      {"{Click 380 81}", 11, 9, "現在は  0 ", 6},
      {"V", 19, 23, "Input  0 - 100 (%)", 6},
      {"=", 15, 5, "モンスターの眠りからの回復度はどれにしますか ?", 7},
      {"=", 17, 7, "0 (困難)  -  9 (容易)     (自然には回復しないときは 0)", 6},
      {"=", 43, 8, "(自動的に必ず回復するときは 9)", 6},
      {"=", 25, 9, "現在は  4 ", 6},
      {"=", 29, 6, "Input 0 - 9 ", 6},
      {"X", 15, 5, "火炎攻撃のダメージをどれだけ軽減させますか ?", 7},
      {"X{Line 60}", 15, 5, "吹雪攻撃のダメージをどれだけ増加させますか ?", 7},
      {"X{Line 60}", 25, 9, "現在は  20 ", 6},
      {"^", 13, 22, "現在は SLIME", 6},
      {"^", 13, 21, "他のどのモンスターを伴って出現しますか ?", 7},
      {"^", 24, 23, "（キーボード入力はできません）", 6},
      {"^" + ListCell(0), 11, 9, "現在は  0 ", 6},
      {"@", 19, 23, "Input  0 - 60000", 6},
      {"\\", 4, 7, "ワンダリングモンスターを倒すと得られる宝のランクはいくつにしますか ?", 7},
      {"&", 6, 7, "部屋を守るモンスターを倒すと得られる宝のランクはいくつにしますか ?", 7},
      {"&", 11, 9, "現在は  16 ", 6},
      {"&", 11, 20, "１～１５　宝箱無し　　１６～３０　宝箱有り", 6},
      {"#1", 11, 22, "何個用いますか ?" + std::string(50, ' '), 7},
      {"#11", 11, 21, "基本定数はいくつにしますか ?  ", 7},
      {"#11", 19, 23, "Input  0 - 90", 6},
      {"%", 17, 7, "1 (知性度低)  -  9 (知性度高)", 6},
      {"%", 25, 9, "現在は  5 ", 6},
      {"!", 23, 23, picture_hint, 6},
      {"!", 19, 22, "何番のグラフィックを表示しますか ?  ", 7},
      {"4", 23, 21, "どれにしますか ?", 7},
      {"4", 11, 22, "1 モンスターデータをコピーする     3 このモンスターを削除する", 6},
      {"4", 11, 23, "2 新規モンスターを挿入する         0 戻る", 6},
      {"41", 2, 22, "取り消し", 6},
      {"41", 12, 21, "何番のモンスターのところにコピーしますか ?", 7},
      {"42", 15, 21, "３６０番のモンスターが削除されてもかまいませんか ?", 7},
      {"3", 4, 22, "戻る", 6},
      {"3", 56, 22, "次のページを見る", 6},
      {"3", 19, 22, "どのモンスターを選択しますか ?", 7},
  };
  // Each case starts a fresh editor, so no dialog carries state into the next.
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.input + " row " + std::to_string(c.row));
    StartEditor(PickMonster(0) + c.input);
    // Named after StartEditor and before Run, so the companion dialog "^" shows this name as its
    // current value.
    tables().monster_names.At(0, 0) = "SLIME";
    EXPECT_FALSE(Run());
    // TextAt reads back as many cells as the expected text has, so the comparison checks both the
    // text and where it stands.
    EXPECT_EQ(TextAt(c.column, c.row, c.text), c.text);
    // Only the first cell's colour is checked: 7 for questions, 6 for plain lines, and 2 for an
    // option that is offered but not available.
    EXPECT_EQ(screen().GridColourAt(c.column, c.row), c.colour);
  }
}

TEST_F(DialogScreensTest, StripsAndBoxesCarryTheirLabels) {
  struct LabelCase {
    std::string input;
    int x, y;
    std::string text;
  };
  // These labels are located by pixel rather than grid cell. Strip boxes step by 40 pixels, so box
  // 9 of "9" stands at 144 + 40 * 9 = 504 and box 6 of "B" at 184 + 40 * 6 = 424.
  const std::vector<LabelCase> cases = {
      {"9", 144, 414, " 0"},   {"9", 504, 414, " 9"},  {"B", 184, 414, " 0"},  {"B", 424, 414, " 6"},
      {"M", 544, 414, " 9"},   {"R000", 144, 414, " 1"}, {"R000", 520, 414, "10"},
      {"O", 208, 404, "0   なし    1   眠り    2   麻痺    3   石化"},
      {"N", 40, 404, "0  なし     1  FIRE     2  COLD     3 POISON    4  STONE    5  DRAIN"},
      {"Q", 68, 54, "直接  呪文  特殊   　    直接  呪文  特殊   　    直接  呪文  特殊"},
      {"{Click 380 63}", 20, 205, "-60"},
      {"{Click 380 63}", 412, 349, " 19"},
      {"{Click 380 63}", 340, 98, "(キーボード入力はできません)"},
      {"43", 272, 406, "Yes      No"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.input + " " + c.text);
    StartEditor(PickMonster(0) + c.input);
    EXPECT_FALSE(Run());
    // Every label is checked with the same third argument, 13.
    EXPECT_TRUE(DrawnText(c.x, c.y, 13, c.text));
  }
}

}  // namespace
}  // namespace tavro::test
