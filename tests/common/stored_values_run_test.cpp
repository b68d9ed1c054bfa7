// Whole runs through the party's shared procedures on purses, conditions and hit points at the
// ends of a whole number, which only a hand-edited file holds: each is worked out as its rule
// says, or stops at the unrecoverable-error screen with the number error, and no sum wraps.
#include <gtest/gtest.h>

#include "program_run.hpp"

namespace tavro::test {
namespace {

class StoredValueRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(StoredValueRun, TheRuleWorksItOutOrStopsAtTheErrorScreen) {
  PlayRunCase(GetParam(), "1Bx", 1);  // play slot B; the load's wait
}

// The road into the labyrinth onto floor 1's up stairs, and a step north off them.
constexpr const char* kStepNorth = "7p0n{Draws 0.5*}8{Wait 20}";

INSTANTIATE_TEST_SUITE_P(
    PartyProcedures, StoredValueRun,
    ::testing::Values(
        // The shop's member choice shares -2,147,483,648, 0 and 0 gold: -715,827,883 each and
        // the one left over to the first member, who then enters.
        RunCase{"GoldSharedFromAPurseAtTheLeastWholeNumber",
                "CharacterPurse 0 1 -2147483648\n"
                "CharacterPurse 1 1 0\n"
                "CharacterPurse 2 1 0\n",
                "291", "21 57 6 所持金  -715827882 "},
        // Pooling -2,147,483,648, 100 and -2,147,483,648 gold makes a purse below a whole
        // number: the number error, not the 100 that the sum's low 32 bits hold.
        RunCase{"GoldPooledBelowAWholeNumber",
                "CharacterPurse 0 1 -2147483648\n"
                "CharacterPurse 2 1 -2147483648\n",
                "213", ProgramRun::kErrorScreenLine, 6},
        // With the paralysis cure free and the poison cure not, the return home takes 戦士's
        // condition of -2,147,483,648 to INT(-2,147,483,648 / 1000) x 1000 + 1, below a whole
        // number.
        RunCase{"ConditionCuredPastAWholeNumberOnTheWayHome",
                "SystemSettings 20 5\n"
                "SystemSettings 21 0\n"
                "CharacterRecords 1 0 -2147483648\n",
                "7p0y", ProgramRun::kErrorScreenLine, 6},
        // 戦士, poisoned at -2,147,483,648 hit points, wears item 2, which heals 2 a step: the
        // poison takes all but 1 of them, and the item brings that 1 to 3.
        RunCase{"PoisonLeavesOneHitPointBelowAWholeNumber",
                "ItemTable 2 5 52\n"
                "CharacterRecords 1 14 1002\n"
                "CharacterRecords 1 0 1001\n"
                "CharacterRecords 1 4 -2147483648\n",
                kStepNorth, "17 55 6    3 /"}),
    RunCaseName);

}  // namespace
}  // namespace tavro::test
