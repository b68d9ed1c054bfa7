// The change menu of a spell: what it offers by the spell's use digit and the settings, and
// which editor a key or a click opens.
#include "spell_editor_fixture.hpp"

namespace tavro {
namespace {

using test::SpellEditorTest;

// Adds Waiting, which turns the prompt left on screen into a short name, so each case can state
// which dialog its input opened or that the menu stayed.
class SpellChangeMenuTest : public SpellEditorTest {
 protected:
  // The screen the editor waits on, by its question.
  std::string Waiting() {
    // Each prompt is matched by its exact text at its own column and row. Several prompts share
    // row 21 or 22, so the column and text tell them apart.
    const struct {
      int column, row;
      const char* text;
      const char* name;
    } screens[] = {
        {22, 21, "どれを変更しますか ?", "menu"},
        {4, 21, "どの呪文を変更しますか ?", "list"},
        {23, 21, "データをクリアしますか ?", "clear"},
        {19, 22, "新しい名称は ?", "name"},
        {19, 21, "呪文レベルはいくつにしますか ?", "level"},
        {19, 22, "呪文の効果はどれにしますか ?", "effect"},
        {15, 22, "習得率はいくつにしますか ?", "rate"},
        {29, 22, "どちらにしますか ?", "memory"},
        {12, 22, "使用制限はどれにしますか ?", "restriction"},
        {20, 21, "呪文の系統はどれにしますか ?", "lineage"},
        {12, 22, "必要ＭＰはいくつにしますか ?", "cost"},
        {27, 22, "何番目の呪文にしますか ?", "order"},
    };
    // Returns the first match in table order, or ? when none of the prompts is on screen.
    for (const auto& s : screens) {
      if (TextAt(s.column, s.row, s.text) == s.text) return s.name;
    }
    return "?";
  }
};

// Each case reopens the editor on spell 5 and reads the change menu; colour 6 marks an offered
// item and colour 2 one that is not. Traced: lineages 0 turns item 8 to colour 2 with no box,
// payment 1 does the same to item 9, and a spell not in use does it to items 2-9.
TEST_F(SpellChangeMenuTest, DrawsItsItemsByTheUseDigitAndTheSettings) {
  const struct {
    bool in_use;
    int lineages, payment;
    int items_colour, lineage_colour, cost_colour;
    bool items_boxed, lineage_boxed, cost_boxed;
  } cases[] = {
      {true, 1, 2, 6, 6, 6, true, true, true},
      {true, 0, 2, 6, 2, 6, true, false, true},
      {true, 1, 1, 6, 6, 2, true, true, false},
      // Neither charges nor points: no box, yet the item is not refused.
      {true, 1, 0, 6, 6, 2, true, true, false},
      {false, 1, 2, 2, 2, 2, false, false, false},
  };
  // The script is just 5, so once the input runs out the editor is left on the change menu of
  // spell 5. InUse and the settings are applied after Open and before the editor runs.
  for (const auto& c : cases) {
    Open(0, "5");
    if (c.in_use) InUse(5, "ライト");
    settings().Set(setting::kSpellLineages, c.lineages);
    settings().Set(setting::kSpellPayment, c.payment);
    EditUntilScriptEnds();
    const std::string where = std::string(c.in_use ? "in use" : "not in use") + ", lineages " +
                              std::to_string(c.lineages) + ", payment " + std::to_string(c.payment);
    EXPECT_EQ(Waiting(), "menu") << where;
    EXPECT_EQ(TextAt(2, 21, "No  5 "), "No  5 ") << where;
    // The spell number on row 21 is drawn in colour 5 in every case.
    EXPECT_EQ(screen().GridColourAt(2, 21), 5) << where;
    EXPECT_EQ(TextAt(1, 22, "1 使用不使用"), "1 使用不使用") << where;
    EXPECT_EQ(TextAt(17, 22, "2 名称          3 呪文レベル    4 効果          5 習得率"),
              "2 名称          3 呪文レベル    4 効果          5 習得率") << where;
    EXPECT_EQ(TextAt(1, 23, "6 記憶          7 制限          8 系統          9 必要ＭＰ      A 登録順の変更"),
              "6 記憶          7 制限          8 系統          9 必要ＭＰ      A 登録順の変更") << where;
    EXPECT_EQ(TextAt(49, 21, "0   戻る"), "0   戻る") << where;
    // Item 1 on row 22 and item A at column 65 of row 23 stay yellow whatever the case.
    EXPECT_EQ(screen().GridColourAt(1, 22), 6) << where;
    EXPECT_EQ(screen().GridColourAt(17, 22), c.items_colour) << where;
    EXPECT_EQ(screen().GridColourAt(17, 23), c.items_colour) << where;
    EXPECT_EQ(screen().GridColourAt(33, 23), c.lineage_colour) << where;
    EXPECT_EQ(screen().GridColourAt(49, 23), c.cost_colour) << where;
    EXPECT_EQ(screen().GridColourAt(65, 23), 6) << where;
    // The inside of a box is grey; without a box the strip stays black.
    const auto boxed = [&](int x, int y) { return screen().PlanePixel(x, y) == platform::Screen::kDrawingColours[1]; };
    EXPECT_TRUE(boxed(120, 400)) << where;   // item 1
    EXPECT_EQ(boxed(250, 400), c.items_boxed) << where;   // item 2
    EXPECT_EQ(boxed(250, 420), c.items_boxed) << where;   // item 7
    EXPECT_EQ(boxed(380, 420), c.lineage_boxed) << where;  // item 8
    EXPECT_EQ(boxed(508, 420), c.cost_boxed) << where;     // item 9
    EXPECT_TRUE(boxed(636, 420)) << where;   // item A
    EXPECT_TRUE(boxed(636, 390)) << where;   // back
  }
}

// The magic family's fifth spell is record 45 (40 + 5), and the list shows that number in yellow
// at column 0 of row 5. Colour 0 at (13, 100) and (100, 36) shows that no frame is drawn.
TEST_F(SpellChangeMenuTest, TheCompactListShowsNumbersWithoutTheFrame) {
  Open(1, "5");
  InUse(45, "サンダー");
  EditUntilScriptEnds();
  EXPECT_EQ(TextAt(0, 5, "45"), "45");
  EXPECT_EQ(screen().GridColourAt(0, 5), 6);
  EXPECT_EQ(screen().GridColourAt(0, 4), 2);
  EXPECT_TRUE(DrawnText(20, 90, 13, "サンダー"));
  EXPECT_EQ(screen().DrawingColourAt(13, 100), 0);
  EXPECT_EQ(screen().DrawingColourAt(100, 36), 0);

  // For the holy family, spell 5 is shown right-aligned as 5 in the same two columns.
  Open(0, "5");
  EditUntilScriptEnds();
  EXPECT_EQ(TextAt(0, 5, " 5"), " 5");
}

// The script picks spell 3 and then gives one input; an offered item opens its dialog, and
// anything refused leaves the menu waiting. Boxes are 111 pixels wide every 128 pixels: item 4
// spans x 401-511, so 400 is a gap. Row 22 boxes span y 396-413 and row 23 boxes y 414-431; the
// back box spans x 401-639 and y 378-395.
TEST_F(SpellChangeMenuTest, TakesOrRefusesAnItemByKeyOrClick) {
  const struct {
    bool in_use;
    int lineages, payment;
    std::string input;
    std::string opens;
  } cases[] = {
      {true, 1, 2, "1", "clear"},
      {true, 1, 2, "2", "name"},
      {true, 1, 2, "3", "level"},
      {true, 1, 2, "4", "effect"},
      {true, 1, 2, "5", "rate"},
      {true, 1, 2, "6", "memory"},
      {true, 1, 2, "7", "restriction"},
      {true, 1, 2, "8", "lineage"},
      {true, 1, 2, "9", "cost"},
      {true, 1, 2, "A", "order"},
      {true, 1, 2, "a", "order"},
      {true, 1, 2, "0", "list"},
      // The boxes, by their corners.
      {true, 1, 2, "{Click 17 396}", "clear"},
      {true, 1, 2, "{Click 127 413}", "clear"},
      {true, 1, 2, "{Click 145 396}", "name"},
      {true, 1, 2, "{Click 383 405}", "level"},
      {true, 1, 2, "{Click 401 405}", "effect"},
      {true, 1, 2, "{Click 639 413}", "rate"},
      {true, 1, 2, "{Click 17 414}", "memory"},
      {true, 1, 2, "{Click 200 431}", "restriction"},
      {true, 1, 2, "{Click 300 420}", "lineage"},
      {true, 1, 2, "{Click 450 420}", "cost"},
      {true, 1, 2, "{Click 600 420}", "order"},
      {true, 1, 2, "{Click 401 378}", "list"},
      {true, 1, 2, "{Click 639 395}", "list"},
      // Gaps, the left edge, row 21 outside the back box, the list, and other keys.
      {true, 1, 2, "{Click 128 405}", "menu"},
      {true, 1, 2, "{Click 144 420}", "menu"},
      {true, 1, 2, "{Click 256 405}", "menu"},
      {true, 1, 2, "{Click 272 420}", "menu"},
      {true, 1, 2, "{Click 400 405}", "menu"},
      {true, 1, 2, "{Click 528 420}", "menu"},
      {true, 1, 2, "{Click 16 405}", "menu"},
      {true, 1, 2, "{Click 200 395}", "menu"},
      {true, 1, 2, "{Click 400 390}", "menu"},
      {true, 1, 2, "{Click 100 100}", "menu"},
      {true, 1, 2, "O", "menu"},
      {true, 1, 2, "o", "menu"},
      {true, 1, 2, "B", "menu"},
      // A spell not in use keeps items 1, A and back only.
      {false, 1, 2, "2", "menu"},
      {false, 1, 2, "9", "menu"},
      {false, 1, 2, "{Click 200 405}", "menu"},
      {false, 1, 2, "{Click 450 420}", "menu"},
      {false, 1, 2, "1", "menu"},  // switched on: the whole list is drawn, then this menu
      {false, 1, 2, "A", "order"},
      {false, 1, 2, "0", "list"},
      // Lineages off refuse item 8; charges per level refuse item 9, other values do not.
      {true, 0, 2, "8", "menu"},
      {true, 0, 2, "{Click 300 420}", "menu"},
      {true, 2, 2, "8", "lineage"},
      {true, 1, 1, "9", "menu"},
      {true, 1, 1, "{Click 450 420}", "menu"},
      {true, 1, 0, "9", "cost"},
      {true, 1, 3, "{Click 450 420}", "cost"},
  };
  // Spell 3 is put in use only when the case asks. The settings are set before the editor runs, so
  // they govern the single input.
  for (const auto& c : cases) {
    Open(0, "3" + c.input);
    if (c.in_use) InUse(3);
    settings().Set(setting::kSpellLineages, c.lineages);
    settings().Set(setting::kSpellPayment, c.payment);
    EditUntilScriptEnds();
    // Item 1 on an unused spell switches it on rather than asking to clear it, so the record's
    // in-use field is checked as well.
    if (!c.in_use && c.input == "1") {
      EXPECT_EQ(spells().Get(3, spell::kInUse), 1);
    }
    EXPECT_EQ(Waiting(), c.opens) << (c.in_use ? "in use " : "not in use ") << c.lineages << "/"
                               << c.payment << " " << c.input;
  }
}

// Item 5 chosen by key asks for a typed number, with its range written on row 23. Chosen by a
// click at (600, 400), inside item 5's box, the range is drawn as graphics instead: 0 and 100
// appear as drawn text, (400, 40) has colour 1, and row 23 stays blank.
TEST_F(SpellChangeMenuTest, TheWayAnItemIsChosenDecidesTheFormOfItsNumber) {
  Open(0, "35");
  InUse(3);
  EditUntilScriptEnds();
  EXPECT_EQ(Waiting(), "rate");
  EXPECT_EQ(TextAt(30, 23, "Input  0 - 100 "), "Input  0 - 100 ");
  EXPECT_EQ(screen().DrawingColourAt(400, 40), 0);

  Open(0, "3{Click 600 400}");
  InUse(3);
  EditUntilScriptEnds();
  EXPECT_EQ(Waiting(), "rate");
  EXPECT_EQ(TextAt(30, 23, "Input"), "     ");
  EXPECT_EQ(screen().DrawingColourAt(400, 40), 1);
  EXPECT_TRUE(DrawnText(395, 33, 13, " 0"));
  EXPECT_TRUE(DrawnText(459, 397, 13, " 100"));
}

// The script captures the screen as menu at the change menu and as list after 0. The framed list
// has colour 15 at (13, 100), where the compact list of the earlier test has colour 0.
TEST_F(SpellChangeMenuTest, BackShowsTheFramedListAndItsPageMenu) {
  Open(0, "3{Shot menu}0{Shot list}");
  InUse(3, "ライト");
  EditUntilScriptEnds();
  EXPECT_EQ(Waiting(), "list");
  EXPECT_EQ(TextAt(0, 3, "3"), "3");
  EXPECT_EQ(TextAt(0, 1, "1 "), "1 ");
  EXPECT_EQ(screen().DrawingColourAt(13, 100), 15);
  EXPECT_EQ(ShotRows("menu")[1].substr(0, 2), " 1");
}

}  // namespace
}  // namespace tavro
