// Every write of the settings editor replaces only its own digits of a shared cell.
#include <functional>

#include "editor_fixture.hpp"

namespace tavro::test {
namespace {

struct KeptCase {
  const char* action;
  std::string script;
  std::function<Number&(ScenarioTables&)> cell;
  Number before;
  Number after;
};

class DigitsKeptTest : public EditorTest {};

TEST_F(DigitsKeptTest, EachWriteKeepsTheOtherDigitsOfItsCell) {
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
  for (const KeptCase& c : cases) {
    Start(c.script);
    tables().chest_traps.Cell(3, 0) = 1;  // kind 3 adopted
    tables().races.Cell(0, 0) = 1;
    settings().Set(setting::kSexes, 1);
    if (std::string(c.action) == "alignments on") settings().Set(setting::kAlignments, 0);
    c.cell(tables()) = c.before;
    EXPECT_FALSE(RunSystm()) << c.action;
    EXPECT_EQ(c.cell(tables()), c.after) << c.action;
  }
}

// The difficulty, composition and encounter pages write digit fields of shared cells.
TEST_F(DigitsKeptTest, TheDifficultyCompositionAndEncounterWritesKeepTheOtherDigits) {
  const auto setting = [](int element) {
    return [element](ScenarioTables& t) -> Number& { return t.settings.Cell(element); };
  };
  const auto floor_one = [](ScenarioTables& t) -> Number& { return t.floor_encounters.Cell(0, 0); };
  const KeptCase cases[] = {
      {"surprise base keeps digits 0-1", "33" + Typed("0") + "5", setting(66), 56, 9156},
      {"surprise ratio keeps the rest of 56", "33" + Typed("0") + "5", setting(56), 1234, 1204},
      {"dispel switch keeps digits 1 and up", "37", setting(66), 9151, 9150},
      {"level-one switch keeps digit 0", "3Q", setting(81), 1, 11},
      {"AC step keeps digits 0-2 and 4", "3F" + Typed("7") + Typed("2"), setting(73), 12345, 17345 - 10000},
      {"negotiation keeps the weight", "32" + Typed("55"), setting(59), 16100, 16055},
      {"breath keeps the identifiers", "38" + Typed("70"), setting(67), 21050, 21070},
      {"poison keeps the target order", "3A" + Typed("20"), setting(74), 2001, 2101},
      {"class-change years keep digits 1-3", "3M" + Typed("4") + Typed("5") + Typed("3"), setting(63), 5612, 5613},
      {"revival years keep the lobby and the aging", "3M" + Typed("4") + Typed("5") + Typed("3"), setting(71),
       30002, 35402},
      {"descent aging keeps the no-trap digit", "3N" + Typed("7300"),
       [](ScenarioTables& t) -> Number& { return t.treasure_ranks.Cell(3, 8); }, 201, 271},
      {"trigger chance keeps item 120's carry bits", "3G36",
       [](ScenarioTables& t) -> Number& { return t.items.Cell(120, 26); }, 31234, 61234},
      {"identify difficulty keeps digits 0-1", "3G1" + Typed("50") + "x", setting(61), 5432, 32},
      {"members' base keeps the forms", "24" + Typed("50"), setting(75), 1234, 5034},
      {"lowest hit keeps the highest", "2I" + Typed("5"), setting(79), 1234, 1200},
      {"bonus highest keeps the fewest and the ease", "2K" + Typed("40") + Typed("3"), setting(80), 10520, 10300},
      {"group count keeps the attack levels", "4111" "3", floor_one, 17004, 17003},
      {"attack levels keep the counts", "41315", floor_one, 3124, 17124},
      {"identifiers keep digits 0-3", "1M2", setting(67), 21234, 1234},
      {"over-weight rule keeps 56's other digits", "1B" + Typed("5") + "1", setting(56), 1232, 1231},
      {"weight factor keeps the most attacks", "1B" + Typed("12") + "1", setting(70), 1005, 1012},
      {"rear attacks keep the groups in reach", "1N3", setting(61), 5004, 5024},
      {"dispel rule keeps the class-change years", "1K3", setting(63), 5004, 5024},
  };
  for (const KeptCase& c : cases) {
    Start(c.script);
    settings().Set(setting::kNoRaces, 0);
    settings().Set(setting::kItemWeight, 1);
    c.cell(tables()) = c.before;
    EXPECT_FALSE(RunSystm()) << c.action;
    EXPECT_EQ(c.cell(tables()), c.after) << c.action;
  }
}

}  // namespace
}  // namespace tavro::test
