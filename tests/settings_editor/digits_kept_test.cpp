// Every write of the settings editor replaces only its own digits of a shared cell.
#include <functional>

#include "editor_fixture.hpp"

namespace tavro::test {
namespace {

// One case: the action's name, a script from the settings menu through one write, an accessor that
// yields the written cell by reference so it can be seeded before the run and read after it, and
// the cell's value before and after.
struct KeptCase {
  const char* action;
  std::string script;
  std::function<Number&(ScenarioTables&)> cell;
  Number before;
  Number after;
};

class DigitsKeptTest : public EditorTest {};

TEST_F(DigitsKeptTest, EachWriteKeepsTheOtherDigitsOfItsCell) {
  // Each factory returns an accessor that captures its indices by value, so the accessor stays
  // valid after the factory call returns.
  const auto trap = [](int kind, int column) {
    return [kind, column](ScenarioTables& t) -> Number& { return t.chest_traps.Cell(kind, column); };
  };
  const auto setting = [](int element) {
    return [element](ScenarioTables& t) -> Number& { return t.settings.Cell(element); };
  };
  const KeptCase cases[] = {
      // Chest traps: digit 0 is the kind's, the rest rank kind + 16's item chances.
      {"trap adoption", "E" "4" "1", trap(3, 0), 301, 300},
      {"trap level", "E" "4" "3" "4", trap(3, 1), 452, 454},
      {"second item chance", "D" + Typed("19") + "M" + Typed("70"), trap(3, 0), 301, 701},
      {"third item chance", "D" + Typed("19") + "N" + Typed("100"), trap(3, 1), 452, 1002},
      {"first item chance", "D" + Typed("19") + "L" + Typed("55"),
       [](ScenarioTables& t) -> Number& { return t.treasure_ranks.Cell(18, 7); }, 4507, 5507},
      {"no-trap toggle", "D" + Typed("19") + "G",
       [](ScenarioTables& t) -> Number& { return t.treasure_ranks.Cell(18, 8); }, 2011, 2010},
      {"lowest item", "D" + Typed("19") + "O" + Click(60, 80) + Click(60, 98),
       [](ScenarioTables& t) -> Number& { return t.treasure_ranks.Cell(18, 8); }, 2011, 511},
      {"lobby time", "G" "9" "1", setting(71), 1234, 11234},
      {"temple fee keeps the base", "H" "2" + Typed("80"), setting(21), 30050, 30080},
      {"temple base keeps the fee", "H" "A" + Typed("74"), setting(23), 200, 1000200},
      {"sex limit", "51" "6" "3", [](ScenarioTables& t) -> Number& { return t.classes.Cell(0, 11); }, 1, 101},
      {"holding", "8Y" "1" "6" "0", [](ScenarioTables& t) -> Number& { return t.races.Cell(0, 10); }, 1120, 31120},
      {"alignments on", "9" "Y" "N", [](ScenarioTables& t) -> Number& { return t.characters.Cell(0, 1); },
       13104, 13204},
  };
  // Each case gets a fresh game, since Start rebuilds the tables and discards the previous case's
  // values.
  for (const KeptCase& c : cases) {
    Start(c.script);
    // Kind 3 adopted, race 0 in use and sexes at 1 make those items reachable. Alignments are
    // switched off only for the case that switches them on.
    tables().chest_traps.Cell(3, 0) = 1;  // kind 3 adopted
    tables().races.Cell(0, 0) = 1;
    settings().Set(setting::kSexes, 1);
    if (std::string(c.action) == "alignments on") settings().Set(setting::kAlignments, 0);
    // The seed comes after the shared setup so it wins when both touch a cell. For example,
    // trap(3, 0) becomes 301, whose digit 0 still marks kind 3 adopted.
    c.cell(tables()) = c.before;
    // Each script ends while SYSTM still waits, so the result is false; the write has already
    // happened by then.
    EXPECT_FALSE(RunSystm()) << c.action;
    EXPECT_EQ(c.cell(tables()), c.after) << c.action;
  }
}

}  // namespace
}  // namespace tavro::test
