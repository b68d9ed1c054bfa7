// The first difficulty page: what its summary shows of the stored digits, which clicks and
// keys choose an item, and the items refused while they do not apply.
#include <functional>

#include "../editor_fixture.hpp"
#include "scenario/treasure.hpp"

namespace tavro::test {
namespace {

// Adds one check of where the page stopped. The tests that use it call RecordWrites before
// RunSystm, so writes_ holds that run's output.
class DifficultyPageTest : public EditorTest {
 protected:
  // The page is waiting for a choice: its prompt is the last thing written.
  bool WaitsOnPage() {
    // rfind at position 0 can only match at the start, so this tests whether the last written line
    // begins with the prompt. The empty check comes first because back() on an empty vector is
    // undefined.
    return !writes_.empty() && writes_.back().line.rfind("22 58 7 どれを変更しますか ?", 0) == 0;
  }
};

// One summary expectation: arrange edits the tables after Start and before the run, and shown is
// the text expected from grid cell column, row.
struct SummaryCase {
  const char* what;
  std::function<void(ScenarioTables&)> arrange;
  int column;
  int row;
  std::string shown;
};

TEST_F(DifficultyPageTest, TheSummaryDecodesTheStoredDigits) {
  // Builds an arrange step that writes one raw value into a settings cell, capturing element and
  // value by copy so each case keeps its own pair. The raw values hold codes, not meanings: by the
  // case names, 16100 holds initiative code 16 (shown as random), 100 holds code 0 (shown as 6)
  // and 10100 holds code 10 (shown as 0). StoredCodesTest expects these same codes for boxes 16, 6
  // and 0.
  const auto set = [](int element, Number value) {
    return [element, value](ScenarioTables& t) { t.settings.Cell(element) = value; };
  };
  const SummaryCase cases[] = {
      {"encounter rate 0", set(1, 0), 40, 0, " 0 "},
      {"encounter rate -1", set(1, -1), 40, 0, "マップ上で指定したモンスターのみ出現"},
      {"encounter rate -2", set(1, -2), 40, 0, "モンスターは出現しません（無戦闘モード）"},
      {"initiative weight 16", set(59, 16100), 40, 13, "ランダム"},
      {"initiative weight 0", set(59, 100), 40, 13, " 6 "},
      {"initiative weight 10", set(59, 10100), 40, 13, " 0 "},
      {"critical level stored 4", set(73, 40010), 65, 14, "クリティカル無"},
      {"critical level stored 0", set(73, 10), 65, 14, "クリティカル 2"},
      {"flight chance stored 6", set(56, 601), 49, 16, "0 ％(逃走選択不可)"},
      {"flight chance stored 0", set(56, 1), 49, 16, " 95 ％"},
      {"sleep recovery stored 6", set(66, 60), 68, 16, "自然回復不能"},
      {"sleep recovery stored 5", set(66, 50), 68, 16, "自動的に回復"},
      {"sleep recovery stored 0", set(66, 0), 68, 16, " 40 ％"},
      {"descent aging digits 0", [](ScenarioTables& t) { SetDescentAging(t, 2); }, 40, 22, " 2  日"},
      {"descent aging 7300", [](ScenarioTables& t) { SetDescentAging(t, 0); }, 40, 22, " 0  日"},
      {"descent aging 7400", [](ScenarioTables& t) { SetDescentAging(t, 1); }, 40, 22, " 1  日"},
      {"bonus ease stored 0", set(80, 380), 40, 23, " 5 "},
      {"attack interval stored 0", set(69, 7), 40, 12, " 5 レベルごとに増加"},
      {"attack cap stored 0", set(70, 5), 64, 12, "最大 10 回まで"},
      {"surprise ratio stored 0", set(56, 1), 50, 2, "(パーティ  5 : 5  モンスター)"},
      {"quest reward", set(64, 12), 40, 17, " 120000"},
      {"no quest gold", set(65, 0), 56, 17, "  0"},
      {"trap chance 0", [](ScenarioTables& t) { t.items.Cell(120, 26) = 9999; }, 68, 15, " 0 ％"},
      {"trap chance 32", [](ScenarioTables& t) { t.items.Cell(120, 26) = 69999; }, 68, 15, " 32 ％"},
      {"class change years from digit 0", set(63, 10), 68, 21, "変更 0 年"},
  };
  // Each case starts again from the menu key 3, so no case sees another's edits. A false RunSystm
  // means the run ended without leaving the editor.
  for (const SummaryCase& c : cases) {
    Start("3");
    c.arrange(tables());
    EXPECT_FALSE(RunSystm());
    EXPECT_EQ(TextAt(c.column, c.row, c.shown), c.shown) << c.what;
  }
}

// With these three settings, the assertions below treat rows 18, 19, 20 and 23 and the dispel row
// 6 as not applying, while the aging rows 21 and 22 still apply. Rows are 18 pixels tall, so row
// r's box edge is probed at y 18r; row 23, for example, is probed at y 414.
TEST_F(DifficultyPageTest, RowsThatDoNotApplyAreRedAndWithoutBox) {
  Start("3");
  settings().Set(setting::kNoClassChange, 1);
  settings().Set(setting::kNoRaces, 1);
  settings().Set(setting::kUndeadDispel, 2);
  EXPECT_FALSE(RunSystm());
  for (int row : {18, 19, 20, 23}) {
    EXPECT_EQ(screen().GridColourAt(0, row), 2) << row;
    EXPECT_EQ(screen().DrawingColourAt(12, 18 * row), 0) << row;  // no box
  }
  for (int row : {21, 22}) {  // aging applies
    EXPECT_EQ(screen().GridColourAt(0, row), 6) << row;
    EXPECT_EQ(screen().DrawingColourAt(12, 18 * row), 15) << row;
  }
  EXPECT_EQ(screen().GridColourAt(0, 6), 6);    // row 6 stays yellow ...
  EXPECT_EQ(screen().DrawingColourAt(12, 108), 0);  // ... without its box
  EXPECT_EQ(screen().GridColourAt(68, 20), 2);  // the fewer-uses half too
  EXPECT_EQ(TextAt(0, 21, "M 蘇生時の年齢増加"), "M 蘇生時の年齢増加");
}

struct ClickCase {
  int x;
  int y;
  const char* opens;  // nullptr: the page keeps waiting
};

// The row follows y in 18-pixel bands: y 413 is still row 22 (item N) and y 414 is row 23 (item
// P). Across, x 8 to 300 chooses, while x 7, x 301 to 461, and x 462 at y 19 and 413 leave the
// page waiting.
TEST_F(DifficultyPageTest, ClicksChooseByTheTestedAreas) {
  const ClickCase cases[] = {
      {300, 18, "モンスターとの交渉の成功率は ?"},   // the right end of the tested rows
      {8, 0, "ワンダリングモンスターの出現頻度は ?"},  // left of the drawn box
      {11, 0, "ワンダリングモンスターの出現頻度は ?"},
      {7, 0, nullptr},
      {301, 18, nullptr},  // on the right end of a drawn box
      {461, 18, nullptr},
      {400, 200, nullptr},
      {462, 19, nullptr},
      {462, 413, nullptr},
      {300, 414, "ボーナスポイントの得やすさをどの程度にしますか ?"},  // item P
      {300, 413, "迷宮に降りる際に年齢は何日増加しますか ?"},  // still row 22, item N
  };
  for (const ClickCase& c : cases) {
    Start("3" + Click(c.x, c.y));
    settings().Set(setting::kNoRaces, 0);  // item P applies
    RecordWrites();
    EXPECT_FALSE(RunSystm());
    if (c.opens == nullptr) {
      EXPECT_TRUE(WaitsOnPage()) << c.x << "," << c.y;
    } else {
      EXPECT_TRUE(Shows(c.opens)) << c.x << "," << c.y;
    }
  }
}

// Three clicks at the top right turn the level-one rule off and draw 無. The bottom-right box and
// the keys 0, O and o go back to the menu, which is recognised by its heading. Unbound keys leave
// the page waiting.
TEST_F(DifficultyPageTest, TheTopRightIsTheLevelOneRuleAndTheBottomRightLeaves) {
  for (const auto& [x, y] : {std::pair{462, 18}, {462, 0}, {639, 5}}) {
    Start("3" + Click(x, y));
    EXPECT_FALSE(RunSystm());
    EXPECT_EQ(settings().Get(setting::kLevelOneRuleOff), 1) << x << "," << y;
    EXPECT_TRUE(Drawn(610, 2, 13, "無"));
  }
  for (const std::string& back : {Click(462, 414), Click(639, 431), std::string("0"), std::string("O"),
                                  std::string("o")}) {
    Start("3" + back);
    EXPECT_FALSE(RunSystm());
    EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ")) << back;
  }
  for (const char* nothing : {"R", "Z", "+", " "}) {
    Start(std::string("3") + nothing);
    RecordWrites();
    EXPECT_FALSE(RunSystm());
    EXPECT_TRUE(WaitsOnPage()) << nothing;
  }
}

struct RefusalCase {
  const char* why;
  std::function<void(SystemSettings&)> arrange;
  std::vector<std::string> refused;
};

// Each refused input runs alone on a fresh start. before is copied after arrange, so the
// comparison sees only what the run changed, and WaitsOnPage shows that nothing new was asked.
TEST_F(DifficultyPageTest, ItemsThatDoNotApplyAreRefusedWithNothingRedrawn) {
  const RefusalCase cases[] = {
      {"no class may dispel", [](SystemSettings& s) { s.Set(setting::kUndeadDispel, 2); }, {"7", Click(100, 110)}},
      {"no class change", [](SystemSettings& s) { s.Set(setting::kNoClassChange, 1); },
       {"J", "j", "K", "L", Click(100, 330), Click(100, 360)}},
      {"no races", [](SystemSettings& s) { s.Set(setting::kNoRaces, 1); }, {"K", "P", "p", Click(100, 420)}},
      {"no aging", [](SystemSettings& s) { s.Set(setting::kNoAging, 1); }, {"M", "N", Click(100, 400)}},
  };
  for (const RefusalCase& c : cases) {
    for (const std::string& input : c.refused) {
      Start("3" + input);
      c.arrange(settings());
      const SystemSettings before = settings();
      RecordWrites();
      EXPECT_FALSE(RunSystm());
      EXPECT_TRUE(WaitsOnPage()) << c.why << " " << input;
      EXPECT_EQ(settings().cells, before.cells) << c.why << " " << input;
    }
  }
}

}  // namespace
}  // namespace tavro::test
