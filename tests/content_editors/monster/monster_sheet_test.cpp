// The monster record sheet: the blank monster's whole screen, the decodings of the stored
// codes, the colours of locked fields and the codes no editor writes.
#include <vector>

#include "monster_editor_fixture.hpp"

namespace tavro::test {
namespace {

// Adds nothing to MonsterEditorTest; each test starts the editor on monster 0 with PickMonster(0),
// may change its record or the settings first, then reads the grid that Run leaves behind.
class MonsterSheetTest : public MonsterEditorTest {};

// The expected vector holds one string per grid row, each built by Row from (column, text) pieces,
// so the loop below checks every row of the screen and not just the labels.
TEST_F(MonsterSheetTest, TheBlankMonstersRecordScreen) {
  StartEditor(PickMonster(0));
  EXPECT_FALSE(Run());
  // The blank monster: no name, experience 1, the first kind, level 1, one attack of one
  // die with 1 face, armour class 10, hit points 1d1 + 1, group 1d1, frequency 10, agility
  // 1d1, treasure ranks 1 and 16, pattern 0, and nothing else.
  const std::vector<std::string> expected = {
      Row({{0, "Monster No   1"}, {20, "0 ＭＥＮＵに戻る"}, {40, "Q 攻撃パターン   2 : 2 : 2"}}),
      Row({{0, "1 次のモンスターへ  3 モンスターの選択"}, {40, "R 出現数  頻度  1 面ダイス 1 個 ＋ 0 "}, {76, "(10)"}}),
      Row({{0, "2 前のモンスターへ  4 データのコピー等"}, {40, "S ＨＰ　    　  1 面ダイス 1 個 ＋ 1 "}}),
      Row({{0, "5 名称　　　　  "}, {40, "T ＡＣ　    　   10 "}}),
      Row({{0, "6 不確定名　　　"}, {40, "U 回復力    　  0 "}}),
      Row({{0, "7 Ｔｙｐｅ  　  戦士"}, {40, "V 呪文回避率　  0 %"}}),
      Row({{0, "8 ＬＥＶＥＬ　  1 "}, {40, "W 爆発電撃耐性  No"}}),
      Row({{0, "9 神聖呪文  　  0  レベル"}, {40, "X 火炎耐性　　  No"}}),
      Row({{0, "A 魔法呪文  　  0  レベル"}, {40, "Y 吹雪耐性   　 No"}}),
      Row({{0, "B 攻撃回数  　  1 回"}, {40, "Z 眠り耐性  　  No"}}),
      Row({{0, "C 攻撃力１　　  1 面ダイス 1 個 ＋ 0 "}, {40, "= 覚醒度         4 "}}),
      Row({{40, "^ 共同出現      "}, {73, " 0 %"}}),
      Row({{40, "+ 仲間を呼ぶ　  No"}}),
      Row({{40, "- 逃走する  　  No"}}),
      Row({{40, "* 交渉可能      Yes"}}),
      Row({{40, "/ 逃走可能      Yes"}}),
      Row({{0, "I 毒    　　　  特殊攻撃 No "}, {40, "@ 経験値         1 "}}),
      Row({{0, "J 麻痺    　　  特殊攻撃 No "}, {30, "耐性 No "}, {40, "\\ 宝物ランク１   1 "}}),
      Row({{0, "K 石化      　  特殊攻撃 No "}, {30, "耐性 No "}, {40, "& 宝物ランク２   16 "}}),
      Row({{0, "L クリティカル  特殊攻撃 No "}, {30, "耐性 No "}, {40, "# 敏捷度　　　   1 面ダイス 1 個 ＋ 0 "}}),
      Row({{0, "M ドレイン       0  レベル"}, {40, "% 知性度　　　  普通"}}),
      Row({{0, "N ブレス　      No    "}, {40, "$ サイズ        普通"}}),
      Row({{0, "O ゲイズ        No"}, {40, "! 確定時のグラフィック"}, {69, "表示しない"}}),
      Row({{0, "P 腐食          No "}, {40, "? 不確定時のグラフィック"}, {69, "表示しない"}}),
  };
  for (int row = 0; row < platform::Screen::kRows; ++row) {
    // Comparing whole rows catches a value one column off as well as a wrong text, and the
    // streamed row number names the row that failed.
    EXPECT_EQ(screen().GridRow(row), expected[static_cast<std::size_t>(row)]) << "row " << row;
  }
  // The heading is white; the menu, the labels and the values yellow.
  EXPECT_EQ(screen().GridColourAt(0, 0), 7);
  // Besides the heading at (0, 0), three more points are probed: the menu item at column 20 of row
  // 0, the name label on row 3, and the last label, the unidentified picture, at column 40 of row
  // 23.
  EXPECT_EQ(screen().GridColourAt(20, 0), 6);
  EXPECT_EQ(screen().GridColourAt(0, 3), 6);
  EXPECT_EQ(screen().GridColourAt(40, 23), 6);
}

// Each case writes raw values into monster 0's record and its frequency cell, then reads the text
// at one column and row. For example, cell 20 holding 5000 puts 必ず回復 at column 56 of row 10,
// beside the 覚醒度 label, while 9000 there shows 3.
TEST_F(MonsterSheetTest, StoredCodesAreShownDecoded) {
  // cells are (record column, value) pairs. column and row locate the shown value, and text is
  // both passed to TextAt with that position and compared as the expected result.
  struct DecodeCase {
    const char* name;
    std::vector<std::pair<int, Number>> cells;
    Number frequency_cell;
    int column, row;
    std::string text;
  };
  // Cases with no cell pairs leave monster 0 as the blank monster. The two frequency cases set
  // only the frequency cell: 51234 shows (5) and 1234 shows (10), at column 76 of row 1.
  const std::vector<DecodeCase> cases = {
      {"reduction 0 is 50 %", {{20, 10000}, {21, 0}}, 0, 55, 6, " 50%"},
      {"reduction 30 is 80 %", {{20, 10000}, {21, 30}}, 0, 55, 6, " 80%"},
      {"reduction 51 is 1 %", {{20, 10000}, {21, 51}}, 0, 55, 6, "  1%"},
      {"reduction 50 is 100 %", {{20, 10000}, {21, 50}}, 0, 55, 6, "100%"},
      {"fire: increase 0 is 20 %", {{9, 10000}, {22, 0}}, 0, 55, 7, " 50%(20%)"},
      {"fire: increase 80 is 0 %", {{9, 10000}, {22, 8051}}, 0, 55, 7, "  1%( 0%)"},
      {"cold: increase 30 is 50 %", {{10, 10000}, {23, 3030}}, 0, 55, 8, " 80%(50%)"},
      {"resistance off", {{10, 0}, {23, 3030}}, 0, 55, 8, " No "},
      {"wakefulness 0 is 4", {{20, 0}}, 0, 56, 10, " 4 "},
      {"wakefulness 5 always wakes", {{20, 5000}}, 0, 56, 10, "必ず回復"},
      {"wakefulness 6 never wakes", {{20, 6000}}, 0, 56, 10, "回復しない"},
      {"wakefulness 9 is 3", {{20, 9000}}, 0, 56, 10, " 3 "},
      {"frequency 5", {}, 51234, 76, 1, " (5)"},
      {"frequency 10", {}, 1234, 76, 1, "(10)"},
      {"never hit", {{3, 10012}}, 0, 56, 3, "攻撃不能"},
      {"armour class -60", {{3, 1000}}, 0, 56, 3, "-60 "},
      {"armour class 20", {{3, 9000}}, 0, 56, 3, " 20 "},
      {"99 hit-point dice", {{6, 9900}}, 0, 55, 2, " 1 面ダイス 99 個 ＋ 1 "},
      {"100 hit-point dice", {{6, 10000}}, 0, 55, 2, " 1 面ダイス 100 個＋ 1 "},
      {"experience 0", {{0, -30000}}, 0, 56, 16, " 0 "},
      {"experience 60000", {{0, 30000}}, 0, 56, 16, " 60000 "},
      {"corrosion none", {{24, 1530}, {25, 37}}, 0, 16, 23, "No "},
      {"corrosion on a hit of 100", {{24, 10030}}, 0, 16, 23, "100 %         "},
      {"corrosion on a miss", {{24, 21530}}, 0, 16, 23, " 15 %   30 %"},
      {"weapon corrosion only", {{25, 4037}}, 0, 16, 23, std::string(14, ' ') + " 40 %"},
      {"gaze 2 petrifies", {{4, 20000}}, 0, 16, 22, "石化"},
      {"gaze 3 paralyses", {{4, 30000}}, 0, 16, 22, "麻痺"},
      {"negotiation and escape read inversely", {{14, 10000}, {15, 10000}}, 0, 56, 14, "No "},
      {"paralysis attack and resistance", {{10, 1000}, {21, 10000}}, 0, 25, 17, "Yes  耐性 Yes"},
      {"intelligence 1 is やや高度", {{20, 100}}, 0, 56, 20, "やや高度"},
      {"intelligence 8 is やや低度", {{20, 800}}, 0, 56, 20, "やや低度"},
  };
  for (const DecodeCase& c : cases) {
    // Each case calls StartEditor again before writing its cells, and the trace adds the case name
    // to any failure.
    SCOPED_TRACE(c.name);
    StartEditor(PickMonster(0));
    for (const auto& [column, value] : c.cells) Cell(0, column) = value;
    // The frequency cell is written in every case: 0 in all but the two frequency cases.
    FrequencyCell(0) = c.frequency_cell;
    EXPECT_FALSE(Run());
    EXPECT_EQ(TextAt(c.column, c.row, c.text), c.text);
  }
}

// Codes a generator or a hand-made file may hold show the fallbacks, never an error.
TEST_F(MonsterSheetTest, CodesNoEditorWritesShowTheirFallbacks) {
  // The values go straight into monster 0's record before Run, bypassing the editor's dialogs.
  StartEditor(PickMonster(0));
  Cell(0, 1) = 15901;     // kind 15, nine attacks, attack 1 with 1 face
  Cell(0, 4) = 50100;     // gaze 5
  Cell(0, 9) = 7000;      // breath 7
  Cell(0, 17) = 40000;    // companion 400
  Cell(0, 18) = 20900;    // chance 209 %
  Cell(0, 20) = 930;      // intelligence 9, pattern 30
  tables().monster_names.At(0, 0) = "ABC";
  EXPECT_FALSE(Run());
  // Pattern 30 leaves only blanks after the Q label on row 0.
  EXPECT_EQ(TextAt(40, 0, "Q 攻撃パターン          "), "Q 攻撃パターン          ");
  // Kind 15 leaves the Type value on row 5 blank. The two reads are joined with | so that one
  // comparison shows both.
  EXPECT_EQ(TextAt(0, 5, "7 Ｔｙｐｅ  　  ") + "|" + TextAt(16, 5, "    "), "7 Ｔｙｐｅ  　  |    ");
  // Breath 7 on row 21 shows DRAIN. Gaze 5 on row 22 shows No. Companion 400 blanks the monster
  // part of row 11 while the chance 209 still shows. Intelligence 9 blanks its value on row 20.
  EXPECT_EQ(TextAt(16, 21, "DRAIN "), "DRAIN ");
  EXPECT_EQ(TextAt(16, 22, "No  "), "No  ");
  EXPECT_EQ(TextAt(56, 11, "                 "), "                 ");
  EXPECT_EQ(TextAt(73, 11, " 209 %"), " 209 %");
  EXPECT_EQ(TextAt(56, 20, "    "), "    ");
  // Nine attacks show the six lines there are, and every attack field opens.
  EXPECT_EQ(TextAt(0, 15, "H 攻撃力６"), "H 攻撃力６");
  // Row 15 is the sixth attack line, the last the sheet has, while the count on row 9 shows all
  // nine.
  EXPECT_EQ(TextAt(0, 9, "B 攻撃回数  　  9 回"), "B 攻撃回数  　  9 回");
}

// Colour 6 marks an open field and colour 2 a locked one. Each case sets all three settings
// itself, so it states every input it relies on.
TEST_F(MonsterSheetTest, LockedFieldsAreRed) {
  struct ColourCase {
    const char* name;
    int unidentified_off, weapon_range, pictures;
    int column, row, colour;
  };
  // Row 23, the unidentified picture, is locked by either setting: names off (unidentified_off 1)
  // or pictures off (pictures 0). Size on row 21 locks only with weapon_range 0.
  const std::vector<ColourCase> cases = {
      {"unidentified name", 0, 1, 1, 0, 4, 6},
      {"unidentified name off", 1, 1, 1, 0, 4, 2},
      {"size", 0, 1, 1, 40, 21, 6},
      {"size without weapon range", 0, 0, 1, 40, 21, 2},
      {"picture", 0, 1, 1, 40, 22, 6},
      {"picture off", 0, 1, 0, 40, 22, 2},
      {"unidentified picture off by names", 1, 1, 1, 40, 23, 2},
      {"unidentified picture off by pictures", 0, 1, 0, 40, 23, 2},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartEditor(PickMonster(0));
    auto& settings = tables().settings;
    settings.Set(setting::kMonsterUnidentifiedOff, c.unidentified_off);
    settings.Set(setting::kWeaponRange, c.weapon_range);
    settings.Set(setting::kMonsterPictures, c.pictures);
    EXPECT_FALSE(Run());
    EXPECT_EQ(screen().GridColourAt(c.column, c.row), c.colour);
  }
}

}  // namespace
}  // namespace tavro::test
