// Where each dialog of the monster editor takes a click: the edges of its boxes, the gaps
// between them and the bands that meet, one table per screen.
#include <map>
#include <vector>

#include "monster_editor_fixture.hpp"

namespace tavro::test {
namespace {

// A dialog: the keys that open it (and answer its earlier questions), the question that
// stays on the screen while it waits, and the cells it starts from.
struct Dialog {
  std::string keys;
  int question_row;
  std::string question;
  std::map<int, Number> before = {};
  int holy_top = 9;
};

// One click: the cells of monster 1 it leaves when it is taken; a refused click leaves the
// dialog waiting and the cells as they were.
struct ClickCase {
  std::string at;  // "x y"
  std::map<int, Number> after = {};
  bool taken = true;
};
ClickCase Refused(const std::string& at) { return {at, {}, false}; }

// Cells below 100 are MonsterTable columns; kFrequencyCell is ItemTable column 26 of the row.
constexpr int kFrequencyCell = 126;

class DialogClicksTest : public MonsterEditorTest {
 protected:
  Number& At(int cell) { return cell == kFrequencyCell ? FrequencyCell(0) : Cell(0, cell); }

  void Check(const Dialog& d, const std::vector<ClickCase>& cases) {
    for (const ClickCase& c : cases) {
      SCOPED_TRACE(d.keys + " {Click " + c.at + "}");
      StartEditor(PickMonster(0) + d.keys + "{Click " + c.at + "}");
      tables().settings.Set(setting::kHolySpellTop, d.holy_top);
      for (const auto& [cell, value] : d.before) At(cell) = value;
      EXPECT_FALSE(Run());
      const bool waiting = screen().GridRow(d.question_row).find(d.question) != std::string::npos;
      EXPECT_EQ(waiting, !c.taken);
      for (const auto& [cell, value] : c.taken ? c.after : d.before) {
        EXPECT_EQ(At(cell), value) << "cell " << cell;
      }
    }
  }
};

TEST_F(DialogClicksTest, SpellLevelStrip) {
  // Boxes 0-3 at x 152 + 40v to 184 + 40v on row 23; 7-pixel gaps between them.
  Check({"9", 22, "神聖呪文のレベル", {{7, 100}}, 3},
        {{"300 420", {{7, 3100}}},
         Refused("320 420"),
         {"152 414", {{7, 100}}},
         {"184 431", {{7, 100}}},
         Refused("185 420"),
         Refused("188 420"),
         Refused("191 420"),
         {"192 414", {{7, 1100}}},
         Refused("151 420"),
         Refused("160 413")});
}

TEST_F(DialogClicksTest, AttackCountAndDrainStrips) {
  Check({"B", 22, "攻撃回数", {{1, 5312}}},
        {{"192 414", {{1, 5000}}},
         {"224 414", {{1, 5000}}},
         Refused("228 414"),
         {"464 414", {{1, 5612}}},
         Refused("465 414"),
         Refused("300 413")});
  Check({"M", 22, "ドレイン", {{10, 11085}}},
        {{"192 414", {{10, 11085}}},
         Refused("225 414"),
         Refused("231 414"),
         {"552 414", {{10, 11985}}},
         {"584 431", {{10, 11985}}},
         Refused("585 414"),
         Refused("552 413")});
}

TEST_F(DialogClicksTest, SpecialAttackQuarters) {
  // The quarters of x 92-516, y 396-431 meet at x 300/301 and y 413/414.
  const Dialog d{"J", 21, "麻痺属性", {{10, 0}, {21, 0}}};
  Check(d, {{"290 400", {{10, 1000}, {21, 10000}}},
            {"300 413", {{10, 1000}, {21, 10000}}},
            {"301 400", {{10, 1000}, {21, 0}}},
            {"92 414", {{10, 0}, {21, 10000}}},
            {"300 414", {{10, 0}, {21, 10000}}},
            {"516 431", {{10, 0}, {21, 0}}},
            Refused("91 400"),
            Refused("517 400"),
            Refused("300 395")});
}

TEST_F(DialogClicksTest, GazeBands) {
  Check({"O", 21, "ゲイズの効果", {{4, 1234}}},
        {{"224 396", {{4, 1234}}},
         {"303 400", {{4, 1234}}},
         {"304 400", {{4, 11234}}},
         {"400 400", {{4, 11234}}},
         {"401 400", {{4, 31234}}},
         {"450 400", {{4, 31234}}},
         {"501 400", {{4, 21234}}},
         {"576 431", {{4, 21234}}},
         Refused("223 400"),
         Refused("577 400"),
         Refused("300 395")});
}

TEST_F(DialogClicksTest, AttackPatternTable) {
  Check({"Q", 1, "攻撃パターンはどれにしますか", {{20, 305}}},
        {{"227 100", {{20, 300}}},
         {"228 100", {{20, 310}}},
         {"428 100", {{20, 310}}},
         {"429 100", {{20, 319}}},
         {"100 376", {{20, 308}}},
         {"100 412", {{20, 309}}},
         {"604 395", {{20, 327}}},
         Refused("300 412"),
         Refused("40 100"),
         Refused("230 110"),
         Refused("230 80")});
}

TEST_F(DialogClicksTest, KindAndBreathBoxes) {
  Check({"7", 21, "ＴＹＰＥ", {{1, 12345}}},
        {{"10 396", {{1, 345}}},
         {"70 413", {{1, 345}}},
         {"90 400", {{1, 1345}}},
         {"630 400", {{1, 7345}}},
         {"490 431", {{1, 14345}}},
         Refused("75 400"),
         Refused("570 420"),
         Refused("100 395")});
  Check({"N", 21, "ブレスはどれにしますか", {{9, 10512}}},
        {{"50 396", {{9, 10512}}},
         {"110 431", {{9, 10512}}},
         {"146 400", {{9, 11512}}},
         {"590 400", {{9, 15512}}},
         Refused("120 400"),
         Refused("591 400"),
         Refused("100 395")});
}

TEST_F(DialogClicksTest, FrequencyStrip) {
  // After three dice answers by key; 1-9 where the dice boxes 1-9 stood, a wide box for 10
  // whose left gap counts for it.
  Check({"R000", 22, "出現頻度", {{kFrequencyCell, 1234}}},
        {{"152 414", {{kFrequencyCell, 11234}}},
         {"184 414", {{kFrequencyCell, 11234}}},
         {"472 431", {{kFrequencyCell, 91234}}},
         {"508 414", {{kFrequencyCell, 1234}}},
         {"560 431", {{kFrequencyCell, 1234}}},
         Refused("188 414"),
         Refused("507 414"),
         Refused("561 414"),
         Refused("151 414"),
         Refused("200 413")});
}

TEST_F(DialogClicksTest, CorrosionModeScreen) {
  // The gaps between the three boxes count for the nearer one.
  Check({"P", 3, "腐食能力", {{24, 21530}}},
        {{"172 158", {{24, 1530}}},
         {"376 190", {{24, 1530}}},
         {"200 200", {{24, 11530}}},
         {"200 252", {{24, 11530}}},
         {"200 292", {{24, 21530}}},
         Refused("171 200"),
         Refused("377 200"),
         Refused("200 157"),
         Refused("200 293")});
}

TEST_F(DialogClicksTest, ArmourClassGrid) {
  // By click on the field's box: 81 boxes from -60, and the never-hit box.
  Check({"{Click 380 63}", 3, "ARMOR CLASS", {{3, 8012}}},
        {{"17 210", {{3, 1012}}},
         {"31 196", {{3, 1012}}},
         {"31 231", {{3, 1012}}},
         {"31 232", {{3, 2712}}},
         {"477 358", {{3, 9012}}},
         {"240 156", {{3, 12}}},
         {"384 184", {{3, 12}}},
         Refused("16 210"),
         Refused("46 210"),
         Refused("31 195"),
         Refused("500 358"),
         Refused("31 376"),
         Refused("385 170")});
}

}  // namespace
}  // namespace tavro::test
