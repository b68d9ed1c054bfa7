// The hand of a number dialog: an item chosen with a key types its number at the dialog's own
// column and row, one chosen with a click takes it from the grid of numbered boxes.
#include "editor_fixture.hpp"

namespace tavro::test {
namespace {

class NumberHandTest : public EditorTest {
 protected:
  // The grid's box of its lowest number is drawn: box n stands in column n MOD 17, row
  // INT(n / 17) of 36-pixel steps from (16, 202).
  bool GridShown(int lowest) {
    return screen().DrawingColourAt(16 + 36 * (lowest % 17), 202 + 36 * (lowest / 17)) == 15;
  }
};

struct HandCase {
  const char* what;
  std::string by_key;    // from the settings menu to the dialog, the item chosen with a key
  std::string by_click;  // the same with a click on the item's row
  int column;            // where the number is typed
  int row;
  std::string range;     // the typed entry's hint under the question
};

// A click on text row r of a page's summary.
std::string Row(int r) { return Click(100, 18 * r + 5); }

TEST_F(NumberHandTest, EachDialogTypesAtItsPlaceAfterAKeyAndShowsTheGridAfterAClick) {
  const HandCase cases[] = {
      // The first difficulty page.
      {"encounter rate", "31", "3" + Row(0), 57, 5, "Input 0 - 100"},
      {"negotiation", "32", "3" + Row(1), 51, 7, "Input 0 - 100"},
      {"surprise base", "33", "3" + Row(2), 51, 7, "Input 0 - 100"},
      {"breath", "38", "3" + Row(7), 67, 7, "Input 1 - 100"},
      {"pit", "39", "3" + Row(8), 71, 7, "Input 1 - 100"},
      {"poison", "3A", "3" + Row(9), 71, 7, "Input 1 - 100"},
      {"ability change", "3C", "3" + Row(11), 69, 5, "Input 0 - 10"},
      {"attack interval", "3D", "3" + Row(12), 73, 5, "Input 1 - 10"},
      {"most attacks", "3D" + Typed("5"), "3" + Row(12) + Click(176, 210), 53, 7, "Input 1 - 30"},
      {"armour step", "3F", "3" + Row(14), 75, 5, "Input 0 - 9"},
      {"critical level", "3F" + Typed("3"), "3" + Row(14) + Click(130, 210), 75, 5, "Input 0 - 5"},
      {"flight chance", "3H1", "3" + Row(16) + "1", 69, 5, "Input 0 - 100"},
      {"sleep recovery", "3H1" + Typed("50"), "3" + Row(16) + "1" + Click(310, 275), 69, 5, "Input 0 - 9"},
      {"quest experience", "3I", "3" + Row(17), 63, 7, "Input 0 - 100"},
      {"quest gold", "3I" + Typed("5"), "3" + Row(17) + Click(200, 210), 63, 7, "Input 0 - 100"},
      {"class-change experience", "3J", "3" + Row(18), 67, 7, "Input 0 - 100"},
      {"temple revival years", "3M", "3" + Row(21), 61, 7, "Input 0 - 9"},
      {"spell revival years", "3M" + Typed("2"), "3" + Row(21) + Click(92, 210), 61, 7, "Input 0 - 9"},
      {"class-change years", "3M" + Typed("2") + Typed("2"),
       "3" + Row(21) + Click(92, 210) + Click(92, 210), 61, 7, "Input 0 - 9"},
      {"bonus ease", "3P", "3" + Row(23), 67, 7, "Input 1 - 9"},
      {"trap identification", "3G1", "3G" + Click(300, 130), 41, 5, "Input 0 - 99"},
      {"trap disarming", "3G2", "3G" + Click(300, 185), 41, 5, "Input 0 - 99"},
      // The first composition page.
      {"depth", "12", "1" + Row(1), 51, 7, "Input 1 - 30"},
      {"party size", "14", "1" + Row(3), 67, 7, "Input 1 - 8"},
      {"weight factor", "1B", "1" + Row(10), 67, 7, "Input 1 - 20"},
      {"growth stop", "1G", "1" + Row(15), 65, 7, "Input 5 - 20"},
      // The second composition page.
      {"members' base", "24", "2" + Row(3), 51, 7, "Input 0 - 95"},
      {"monsters' base", "2G", "2" + Row(15), 51, 7, "Input 0 - 95"},
      {"lowest hit", "2I", "2" + Row(17), 51, 7, "Input 0 - 95"},
      {"highest hit", "2J", "2" + Row(18), 51, 7, "Input 5 - 100"},
      // Item A's box 3 passes its own hand on: clicked here, typed after its key.
      {"damage levels", "2A3", "2" + Row(9) + Click(300, 100), 51, 7, "Input 1 - 20"},
      {"bonus highest", "2K", "2" + Row(19), 51, 7, "Input 10 - "},
  };
  for (const HandCase& c : cases) {
    Start(c.by_key);
    settings().Set(setting::kNoRaces, 0);
    settings().Set(setting::kItemWeight, 1);
    EXPECT_FALSE(RunSystm()) << c.what;
    EXPECT_EQ(screen().CursorColumn(), c.column) << c.what;
    EXPECT_EQ(screen().CursorRow(), c.row) << c.what;
    EXPECT_NE(screen().GridRow(c.row + 1).find(c.range), std::string::npos) << c.what;
    const int lowest = std::stoi(c.range.substr(std::string("Input ").size()));
    EXPECT_FALSE(GridShown(lowest)) << c.what;

    Start(c.by_click);
    settings().Set(setting::kNoRaces, 0);
    settings().Set(setting::kItemWeight, 1);
    EXPECT_FALSE(RunSystm()) << c.what;
    EXPECT_TRUE(GridShown(lowest)) << c.what;
    EXPECT_EQ(screen().GridRow(c.row + 1).find("Input"), std::string::npos) << c.what;
  }
}

// The grid offers exactly the range: a click on a box outside it is no answer.
TEST_F(NumberHandTest, TheGridTakesOnlyTheNumbersOfTheRange) {
  // Item 9 offers 1-100: box 0 is not drawn and not taken; box 35 is.
  Start("3" + Row(8) + Click(30, 210) + Click(30 + 36 * 1, 210 + 36 * 2));
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kPitDamage), 35);
}

}  // namespace
}  // namespace tavro::test
