// The codes that the second half of the settings editor stores for the values offered, at the
// edges of each encoding, read back as the digits stand in the tables.
#include <functional>

#include "editor_fixture.hpp"

namespace tavro::test {
namespace {

using Reader = std::function<int(const ScenarioTables&)>;

// Returns a Reader that decodes the field's digits from its settings cell with ReadStoredDigits.
// field is captured by copy, so the Reader stays valid after this call returns.
Reader Stored(SettingField field) {
  return [field](const ScenarioTables& t) { return ReadStoredDigits(t.settings.Cell(field.cell), field); };
}

// The four tens digits of treasure rows 3, 2, 1, 0 as one number.
int DescentAgingCode(const ScenarioTables& t) {
  // Reads rows 3 down to 0 and shifts each row's tens digit into the code, so tens digits 7, 3, 0,
  // 0 in rows 3, 2, 1, 0 give 7300. Dividing by 10 and taking the remainder by 10 picks the tens
  // digit; a cell of 1234, for example, gives 3.
  int code = 0;
  for (int row = 3; row >= 0; --row) code = 10 * code + ToInteger(t.treasure_ranks.Cell(row, 8)) / 10 % 10;
  return code;
}

// One stored-code check: script starts at the settings menu, stored reads the tables after the
// run, and expected is the raw code rather than the value offered.
struct CodeCase {
  const char* what;
  std::string script;  // from the settings menu
  Reader stored;
  int expected;
};

// Item E's box k by a click on it.
std::string WeightBox(int k) { return Click(36 * k + 30, 210); }

class StoredCodesTest : public EditorTest {};

// Most encodings rotate the offered range so that one value stores 0. Surprise base stores value
// minus 10, with 0 to 9 wrapping to 91 to 100. The surprise ratio stores (value + 5) mod 10, so 0
// gives 5 and 9 gives 4. The critical level stores (value - 2) mod 6, so 0 gives 4. Both chest
// trap difficulties store (value + 50) mod 100, so 49 gives 99 and 99 gives 49.
TEST_F(StoredCodesTest, EachValueOfferedIsStoredInItsCode) {
  // WeightBox(k) clicks at x = 36k + 30, so box 16 is at x 606. Boxes 6 to 15 store 0 to 9, boxes
  // 0 to 5 wrap to 10 to 15, and box 16 keeps 16. Flight chance stores value minus 95, with 0 to
  // 94 wrapping to 6 to 100. Starting gold stores the minimum times 100 plus the range, so 250 and
  // 99 give 25099.
  const CodeCase cases[] = {
      // Difficulty page one.
      {"surprise base 0", "33" + Typed("0") + "5", Stored(setting::kSurpriseBase), 91},
      {"surprise base 9", "33" + Typed("9") + "5", Stored(setting::kSurpriseBase), 100},
      {"surprise base 10", "33" + Typed("10") + "5", Stored(setting::kSurpriseBase), 0},
      {"surprise base 100", "33" + Typed("100") + "5", Stored(setting::kSurpriseBase), 90},
      {"surprise ratio 5", "33" + Typed("50") + "5", Stored(setting::kSurprisePartyShare), 0},
      {"surprise ratio 0", "33" + Typed("50") + "0", Stored(setting::kSurprisePartyShare), 5},
      {"surprise ratio 4", "33" + Typed("50") + "4", Stored(setting::kSurprisePartyShare), 9},
      {"surprise ratio 9", "33" + Typed("50") + "9", Stored(setting::kSurprisePartyShare), 4},
      {"poison 1", "3A" + Typed("1"), Stored(setting::kPoisonDamage), 91},
      {"poison 9", "3A" + Typed("9"), Stored(setting::kPoisonDamage), 99},
      {"poison 10", "3A" + Typed("10"), Stored(setting::kPoisonDamage), 0},
      {"poison 100", "3A" + Typed("100"), Stored(setting::kPoisonDamage), 90},
      {"weight random", "3E" + WeightBox(16), Stored(setting::kInitiativeWeightCode), 16},
      {"weight 0", "3E" + WeightBox(0), Stored(setting::kInitiativeWeightCode), 10},
      {"weight 5", "3E" + WeightBox(5), Stored(setting::kInitiativeWeightCode), 15},
      {"weight 6", "3E" + WeightBox(6), Stored(setting::kInitiativeWeightCode), 0},
      {"weight 15", "3E" + WeightBox(15), Stored(setting::kInitiativeWeightCode), 9},
      {"critical 0", "3F" + Typed("3") + Typed("0"), Stored(setting::kFighterThiefCritical), 4},
      {"critical 1", "3F" + Typed("3") + Typed("1"), Stored(setting::kFighterThiefCritical), 5},
      {"critical 2", "3F" + Typed("3") + Typed("2"), Stored(setting::kFighterThiefCritical), 0},
      {"critical 5", "3F" + Typed("3") + Typed("5"), Stored(setting::kFighterThiefCritical), 3},
      {"flight 0", "3H1" + Typed("0") + Typed("5"), Stored(setting::kEscapeBase), 6},
      {"flight 94", "3H1" + Typed("94") + Typed("5"), Stored(setting::kEscapeBase), 100},
      {"flight 95", "3H1" + Typed("95") + Typed("5"), Stored(setting::kEscapeBase), 0},
      {"flight 100", "3H1" + Typed("100") + Typed("5"), Stored(setting::kEscapeBase), 5},
      {"recovery 0", "3H1" + Typed("50") + Typed("0"), Stored(setting::kSleepRecovery), 6},
      {"recovery 3", "3H1" + Typed("50") + Typed("3"), Stored(setting::kSleepRecovery), 9},
      {"recovery 4", "3H1" + Typed("50") + Typed("4"), Stored(setting::kSleepRecovery), 0},
      {"recovery 9", "3H1" + Typed("50") + Typed("9"), Stored(setting::kSleepRecovery), 5},
      {"flight back", "3H1" + Typed("50") + Typed("5"), Stored(setting::kEscapeToRandomSquare), 0},
      {"flight at random", "3H2" + Typed("50") + Typed("5"), Stored(setting::kEscapeToRandomSquare), 1},
      {"descent 0 days", "3N" + Typed("0"), DescentAgingCode, 7300},
      {"descent 1 day", "3N" + Typed("1"), DescentAgingCode, 7400},
      {"descent 2 days", "3N" + Typed("2"), DescentAgingCode, 0},
      {"descent 7300 days", "3N" + Typed("7300"), DescentAgingCode, 7298},
      {"bonus ease 1", "3P" + Typed("1"), Stored(setting::kBonusEase), 5},
      {"bonus ease 4", "3P" + Typed("4"), Stored(setting::kBonusEase), 8},
      {"bonus ease 5", "3P" + Typed("5"), Stored(setting::kBonusEase), 0},
      {"bonus ease 9", "3P" + Typed("9"), Stored(setting::kBonusEase), 4},
      {"attacks every 5 levels stored as chosen", "3D" + Typed("5") + Typed("10"),
       Stored(setting::kAttackGainInterval), 5},
      {"most attacks 10 stored as chosen", "3D" + Typed("5") + Typed("10"), Stored(setting::kMostAttacks), 10},
      {"encounter rate by the choice behind 0", "31" + Typed("0") + "2", Stored(setting::kEncounterRate), -1},
      {"no monsters at all", "31" + Typed("0") + Click(300, 230), Stored(setting::kEncounterRate), -2},
      {"starting gold", "3B" + Typed("250") + Typed("99"),
       [](const ScenarioTables& t) { return ToInteger(t.settings.Cell(62)); }, 25099},
      // Chest traps.
      {"identify 50", "3G1" + Typed("50") + "x", Stored(setting::kTrapIdentifyDifficulty), 0},
      {"identify 0", "3G1" + Typed("0") + "x", Stored(setting::kTrapIdentifyDifficulty), 50},
      {"disarm 49", "3G2" + Typed("49") + "x", Stored(setting::kTrapDisarmDifficulty), 99},
      {"disarm 99", "3G2" + Typed("99") + "x", Stored(setting::kTrapDisarmDifficulty), 49},
      // Composition page two.
      {"lowest hit 5", "2I" + Typed("5"), Stored(setting::kLowestHitChance), 0},
      {"lowest hit 0", "2I" + Typed("0"), Stored(setting::kLowestHitChance), 95},
      {"highest hit 95", "2J" + Typed("95"), Stored(setting::kHighestHitChance), 0},
      {"highest hit 100", "2J" + Typed("100"), Stored(setting::kHighestHitChance), 5},
      {"level damage, box 7 with 10 levels", "2A7" + Typed("10"), Stored(setting::kLevelDamageTerm), 99},
      {"level damage, box 3 with 1 level", "2A3" + Typed("1"), Stored(setting::kLevelDamageTerm), 10},
      {"level damage, box 2", "2A2", Stored(setting::kLevelDamageTerm), 1},
      {"strength to hit, box 1 (no effect)", "261", Stored(setting::kStrengthHitTerm), 9},
      {"strength to hit, box 2 (factor 1)", "262", Stored(setting::kStrengthHitTerm), 0},
      {"luck to hit, box 7", "297", Stored(setting::kLuckHitTerm), 6},
      {"members' level form A", "25A", Stored(setting::kMemberLevelTerm), 9},
      {"monsters' level form a", "2Ha", Stored(setting::kMonsterLevelTerm), 9},
      {"bonus highest 39", "2K" + Typed("39") + Typed("3"), Stored(setting::kBonusHighest), 89},
      {"bonus highest 45", "2K" + Typed("45") + Typed("3"), Stored(setting::kBonusHighest), 5},
      // The encounter table of floor 1: normal level 1, fixed level 5.
      {"attack levels 1 and 5", "41315",
       [](const ScenarioTables& t) { return ToInteger(t.floor_encounters.Cell(0, 0)) / 1000; }, 17},
      // Composition page one.
      {"identification choice 1", "1M1", Stored(setting::kIdentifiers), 2},
      {"identification choice 2", "1M2", Stored(setting::kIdentifiers), 0},
      {"identification choice 3", "1M3", Stored(setting::kIdentifiers), 1},
      {"walking map choice 2", "1P2", [](const ScenarioTables& t) { return MapDisplayMode(t); }, 5},
      {"walking map choice 6", "1P6", [](const ScenarioTables& t) { return MapDisplayMode(t); }, 4},
      {"growth stops at level 5", "1G" + Typed("5"), Stored(setting::kExpGrowthLevels), 4},
  };
  // Each case starts anew from the menu and reads its code from the tables after the run. RunSystm
  // returns false because no script leaves the editor.
  for (const CodeCase& c : cases) {
    Start(c.script);
    settings().Set(setting::kNoRaces, 0);  // bonus points apply
    EXPECT_FALSE(RunSystm()) << c.what;
    // c.what names the case in any failure, since all cases share one test.
    EXPECT_EQ(c.stored(tables()), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace tavro::test
