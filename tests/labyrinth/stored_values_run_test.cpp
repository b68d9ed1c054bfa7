// Whole runs onto a square north of floor 1's up stairs whose event, or whose scenario, holds
// a value that no editor writes: the event reads it as its rule does, or stops at the
// unrecoverable-error screen, and never computes outside a whole number or a table.
#include <gtest/gtest.h>

#include "program_run.hpp"

namespace tavro::test {
namespace {

class StoredValueRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(StoredValueRun, TheSquareReadsItsRuleOrStopsAtTheErrorScreen) {
  PlayRunCase(GetParam(),
              "1Bx7p0n"      // down to floor 1's up stairs, staying there
              "8{Wait 20}",  // north onto the square
              2);
}

INSTANTIATE_TEST_SUITE_P(
    Squares, StoredValueRun,
    ::testing::Values(
        // A pit takes INT(2,000,000,000 x 999 / 100) from a maximum of two thousand million:
        // far more than a whole number holds, and capped at the 10 hit points the member has.
        RunCase{"PitDamageBeyondAWholeNumberTakesEveryHitPoint",
                "DungeonStore 1 0 1 0 3\n"
                "SystemSettings 73 999\n"
                "CharacterRecords 0 5 2000000000\n",
                "x", "10 26 6 勇者 は死んだ"},
        // A fee of 3,000,000 thousands is beyond a whole number.
        RunCase{"FeeBeyondAWholeNumber",
                "DungeonStore 1 0 1 0 132\n"
                "DungeonStore 1 0 1 2 200\n"
                "DungeonStore 1 0 1 3 300000000\n",
                "y1", ProgramRun::kErrorScreenLine, 6},
        // A price of 300,000 x 10,000 is beyond the whole number it is worked out in.
        RunCase{"MerchantPriceBeyondAWholeNumber",
                "DungeonStore 1 0 1 0 233\n"
                "DungeonStore 1 0 1 1 30000000\n",
                "1", ProgramRun::kErrorScreenLine, 6},
        // The fountain makes member 1 a CLASS2, which casts the first school; a second-school
        // row whose level digit is negative stands at no level when its school is filled.
        RunCase{"ClassChangeFillsSchoolsPastANegativeSpellLevel",
                "DungeonStore 1 0 1 0 914\n"
                "DungeonStore 1 0 1 2 100\n"
                "DungeonStore 1 0 1 3 100\n"
                "SpellTable 45 0 1001\n"
                "SpellTable 45 1 -3\n",
                "1{Wait 20}x{Wait 20}0", "16 35 6 CLASS2"},
        // The same class change under a reference ability at the foot of a whole number, which
        // the bonus of learning doubles: spell 1 is learned.
        RunCase{"ClassChangeLearnsUnderAReferenceAbilityAtTheFootOfTheRange",
                "DungeonStore 1 0 1 0 914\n"
                "DungeonStore 1 0 1 2 100\n"
                "DungeonStore 1 0 1 3 100\n"
                "SystemSettings 13 -2147483648\n"
                "SpellTable 1 0 1001\n"
                "SpellTable 1 1 1\n",
                "1{Wait 20}x{Wait 20}0", "17 23 6 新しい呪文を習得した"},
        // Floor 1's alignment rule beyond a whole number is no code 1-6: it bars nobody.
        RunCase{"AlignmentRuleBeyondAWholeNumber",
                "FloorSettings 1 3 3000000000\n"
                "InitialShopStock 0 5\n",
                "", "0 61 6  1階 北 1 東 0 北向"},
        // Floor 1's locating rule beyond a whole number is none of the three rules: the map key
        // shows the map.
        RunCase{"LocatingRuleBeyondAWholeNumber",
                "FloorSettings 1 1 3000000000\n"
                "InitialShopStock 0 1\n",
                "V", "1 57 6 U  登り階段"}),
    RunCaseName);

}  // namespace
}  // namespace tavro::test
