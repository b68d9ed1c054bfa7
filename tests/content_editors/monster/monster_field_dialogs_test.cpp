// Every field dialog of the monster editor run through the whole editor: the columns before,
// the keys and clicks, and the columns after; every other digit of the record stays.
#include <map>
#include <vector>

#include "monster_editor_fixture.hpp"

namespace tavro::test {
namespace {

struct MonsterFieldCase {
  const char* name;
  std::string input;                 // after picking monster 1, before leaving with "0"
  std::map<int, Number> before;      // MonsterTable columns of monster 1 set first
  std::map<int, Number> after;       // the columns that must change, with their values
  Number frequency_before = 0;       // ItemTable row 0, column 26 (monster 1's frequency)
  Number frequency_after = 0;
};

// A click on the box of a right-hand field row, and of a left-hand one.
std::string RightBox(int row) { return "{Click 380 " + std::to_string(18 * row + 9) + "}"; }
std::string LeftBox(int row) { return "{Click 60 " + std::to_string(18 * row + 9) + "}"; }

const std::vector<MonsterFieldCase>& FieldCases() {
  static const std::vector<MonsterFieldCase> cases = {
      // Kind: key 2 is code 1; the attack count and attack 1's faces stay.
      {"kind", "72", {{1, 12345}}, {{1, 1345}}},
      {"kind by letter", "7a", {{1, 12345}}, {{1, 9345}}},
      // Level: the dice count of attack 1 stays; a fraction is cut.
      {"level", "8{Line 120}", {{2, 503}}, {{2, 12003}}},
      {"level cut", "8{Line 150.9}", {{2, 503}}, {{2, 15003}}},
      {"level asked again", "8{Line 0}{Line 201}{Line abc}{Line}{Line 200}", {{2, 503}}, {{2, 20003}}},
      // Spell levels: digit 3 only.
      {"holy spell level", "97", {{7, 12345}}, {{7, 17345}}},
      {"magic spell level", "A0", {{8, 9876}}, {{8, 876}}},
      // Attack count: the attacks above the count are emptied, the kind stays.
      {"attack count 0", "B0",
       {{1, 5312}, {2, 503}, {3, 8012}, {4, 1234}, {10, 11085}, {18, 5599}},
       {{1, 5000}, {2, 500}, {3, 8000}, {4, 1200}, {10, 11000}, {18, 5500}}},
      {"attack count 1", "B1", {{1, 5312}, {4, 1234}, {9, 10512}}, {{1, 5112}, {4, 1200}, {9, 10500}}},
      {"attack count 6", "B6", {{1, 5312}, {18, 5599}}, {{1, 5612}}},
      // Attack dice by key: faces, count and constant typed; 2.5 is taken as 2.
      {"attack dice typed", "C{Line 8}{Line 2.5}{Line 90}", {{1, 5112}, {2, 503}, {3, 8012}},
       {{1, 5108}, {2, 502}, {3, 8090}}},
      {"attack dice typed refusals", "C{Line 00}{Line 91}{Line -1}{Line 0}{Line}{Line 0.5}{Line 3}{Line 0}",
       {{1, 5112}, {2, 503}, {3, 8012}}, {{1, 5100}, {2, 503}, {3, 8000}}},
      // Attack dice by click: three grids of the number chooser.
      {"attack dice clicked", LeftBox(10) + ChooserBox(8) + ChooserBox(2) + ChooserBox(0),
       {{1, 5112}, {2, 503}, {3, 8012}}, {{1, 5108}, {2, 502}, {3, 8000}}},
      // Special attacks.
      {"poison on", "I", {{5, 100}}, {{5, 10100}}},
      {"poison off", "I", {{5, 10100}}, {{5, 100}}},
      {"paralysis attack only", "J2", {{10, 10385}, {21, 10245}}, {{10, 11385}, {21, 245}}},
      {"petrification resistance only", "K3", {{7, 12345}, {22, 1530}}, {{7, 2345}, {22, 11530}}},
      {"critical resistance only", "L3", {{8, 21503}, {23, 44}}, {{8, 1503}, {23, 10044}}},
      {"drain", "M7", {{10, 11085}}, {{10, 11785}}},
      // Breath and gaze.
      {"breath", "N3", {{9, 10512}}, {{9, 13512}}},
      {"gaze sleep", "O1", {{4, 1234}}, {{4, 11234}}},
      {"gaze key 2 is paralysis", "O2", {{4, 1234}}, {{4, 31234}}},
      {"gaze key 3 is petrification", "O3", {{4, 11234}}, {{4, 21234}}},
      // Corrosion: mode 0 keeps both armour chances and asks the weapon's chance at once.
      {"corrosion off", "P1" + ChooserBox(0), {{24, 21530}, {25, 4537}}, {{24, 1530}, {25, 37}}},
      {"corrosion chance on a hit 100", "P31" + ChooserBox(100) + "0", {{24, 21530}}, {{24, 20030}}},
      {"corrosion chance on a miss", "P32" + ChooserBox(7) + "0", {{24, 21530}}, {{24, 21507}}},
      {"weapon corrosion 100", "P1" + ChooserBox(100), {{25, 4537}}, {{25, 10037}}},
      {"corrosion mode 1 refuses the miss chance", "P22" + std::string("3") + ChooserBox(5) + "0",
       {{24, 21530}, {25, 37}}, {{24, 11530}, {25, 537}}},
      // Attack pattern: key Q is pattern 25; the intelligence digit stays.
      {"attack pattern", "QQ", {{20, 305}}, {{20, 325}}},
      {"attack pattern lower case", "qs", {{20, 13705}}, {{20, 13727}}},
      // Group size dice and frequency 10 (the digit 0); the item's digits stay, digits 5 up go.
      {"number appearing", "R123A", {{7, 12345}, {8, 9876}, {9, 10512}}, {{7, 12145}, {8, 9276}, {9, 10312}},
       251234, 1234},
      {"frequency", "R0005", {}, {{7, 0}, {8, 0}}, 1234, 51234},
      // Hit points: three typed numbers; an empty answer is 0.
      {"hit points", "S{Line 5.9}{Line 300}{Line 99}", {{4, 11234}, {5, 10177}, {6, 45}},
       {{4, 19934}, {5, 10577}, {6, 30045}}},
      {"hit points refusals", "S{Line 100}{Line -0.5}{Line}{Line 301}{Line 7}{Line}", {{4, 11234}, {5, 10177}, {6, 45}},
       {{4, 10034}, {5, 10077}, {6, 745}}},
      // Armour class by key: 99 never hit (pair 0), -60 the pair 10; empty is 0 (70).
      {"armour class never hit", "T{Line 99}", {{3, 18012}}, {{3, 10012}}},
      {"armour class typed", "T{Line 21}{Line -61}{Line -60}", {{3, 18012}}, {{3, 11012}}},
      {"armour class empty", "T{Line}", {{3, 18012}}, {{3, 17012}}},
      // Armour class by click: the never-hit box, and the box of 20.
      {"armour class never hit box", RightBox(3) + "{Click 300 170}", {{3, 18012}}, {{3, 10012}}},
      {"armour class box", RightBox(3) + "{Click 475 358}", {{3, 8012}}, {{3, 9012}}},
      // Regeneration and spell evasion: 0 only from "0".
      {"regeneration", "U{Line}{Line 00}{Line x}{Line 100}{Line 0}", {{11, 10537}}, {{11, 10037}}},
      {"regeneration clicked", RightBox(4) + ChooserBox(99), {{11, 10537}}, {{11, 19937}}},
      {"spell evasion", "V{Line 101}{Line 100}", {{16, 45}}, {{16, 10045}}},
      // Resistances: switched on, they ask their percents; the item's pair of column 21 stays.
      {"blast resistance on", "W{Line 30}", {{21, 3712}}, {{20, 10000}, {21, 3780}}},
      {"blast resistance off", "W", {{20, 10305}, {21, 3780}}, {{20, 305}}},
      {"fire resistance on", "X{Line 100}{Line 0}", {{9, 512}, {22, 10000}}, {{9, 10512}, {22, 18050}}},
      {"cold resistance on", "Y{Line 49}{Line 50}", {{10, 385}}, {{10, 10385}, {23, 3099}}},
      {"sleep resistance", "Z", {{11, 537}}, {{11, 10537}}},
      {"wakefulness", "={Line 9}", {{20, 10305}}, {{20, 15305}}},
      {"calls friends", "+", {{13, 512}}, {{13, 10512}}},
      {"flees", "-", {{12, 11145}}, {{12, 1145}}},
      {"negotiation", "*", {{14, 1507}}, {{14, 11507}}},
      {"escape", "/", {{15, 1500}}, {{15, 11500}}},
      // Companion: monster 360 on page 3, at 100 %; the low pairs stay.
      {"companion", "^" + NextListPage() + NextListPage() + "{Click 600 350}{Line 100}",
       {{17, 37}, {18, 37}}, {{17, 35937}, {18, 10037}}},
      {"companion back", "^{Click 40 400}", {{17, 537}, {18, 209}}, {}},
      // Experience: half to even; the whole value is replaced.
      {"experience 60000", "@{Line 60000}", {{0, -29999}}, {{0, 30000}}},
      {"experience halves", "@{Line 60000.6}{Line -1}{Line 60000.5}", {{0, 10000}}, {{0, 30000}}},
      {"experience empty", "@{Line}", {{0, 40000}}, {{0, -30000}}},
      // Treasure ranks.
      {"treasure rank 1", "\\{Line 1}", {{14, 1507}}, {{14, 7}}},
      {"treasure rank 2", "&{Line 16}", {{15, 12345}}, {{15, 11545}}},
      // Agility: faces 6, 3 dice by key, then the constant typed.
      {"agility", "#63{Line 30}", {{12, 11145}, {13, 10512}}, {{12, 16345}, {13, 13012}}},
      {"agility constant by boxes", "#6{Click 275 420}" + ChooserBox(30), {{12, 11145}, {13, 10512}},
       {{12, 16345}, {13, 13012}}},
      {"intelligence", "%{Line 9}", {{20, 13705}}, {{20, 13405}}},
      {"size", "$", {{3, 8012}}, {{3, 18012}}},
      // Pictures: the other number stays.
      {"picture", "!{Line 200}", {{19, 5}}, {{19, 20005}}},
      {"picture asked again", "!{Line 201}{Line -1}{Line 3.9}", {{19, 5}}, {{19, 305}}},
      {"unidentified picture", "?{Line 81}{Line 80}", {{19, 1205}}, {{19, 1280}}},
  };
  return cases;
}

TEST_F(MonsterEditorTest, EachDialogWritesOnlyItsOwnDigits) {
  for (const MonsterFieldCase& c : FieldCases()) {
    SCOPED_TRACE(c.name);
    StartEditor(PickMonster(0) + c.input + "0");
    for (const auto& [column, value] : c.before) Cell(0, column) = value;
    FrequencyCell(0) = c.frequency_before;
    MonsterRow expected = MonsterCells(0);
    for (const auto& [column, value] : c.after) expected[static_cast<std::size_t>(column)] = value;
    const MonsterRow neighbour = MonsterCells(1);

    EXPECT_TRUE(Run());
    EXPECT_TRUE(ScriptUsedUp());
    EXPECT_EQ(RowDifferences(expected, MonsterCells(0)), "");
    EXPECT_EQ(FrequencyCell(0), c.frequency_after);
    EXPECT_EQ(RowDifferences(neighbour, MonsterCells(1)), "");
  }
}

}  // namespace
}  // namespace tavro::test
