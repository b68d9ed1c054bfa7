// Whole runs of a spell cast from the character menu in the tavern, whose record holds a value
// that no spell editor writes: the cast either keeps its rule within reach or stops at the
// unrecoverable-error screen, and never draws for ever.
#include <gtest/gtest.h>

#include <string>

#include "program_run.hpp"

namespace tavro::test {
namespace {

// Member 1 knows spell 1, a first-school spell of level 1, and has one charge of it.
const std::string kCaster =
    "CharacterPurse 0 2 1\n"
    "CharacterPurse 0 3 1\n"
    "CharacterRecords 0 24 1\n"
    "SpellTable 1 0 1001\n"
    "SpellTable 1 1 1\n";

class CastRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(CastRun, TheCastKeepsWithinReachOrStopsAtTheErrorScreen) {
  PlayRunCase(GetParam(),
              "1Bx"  // play slot B
              "13"   // the tavern's character menu
              "11",  // member 1 casts; the case's draws, then "1" picks the spell
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Spells, CastRun,
    ::testing::Values(
        // A miracle drawn from effects 1 to two thousand million: the draws land within the 38
        // effects, here on effect 10 (1 + INT(0.24 x 38)), which asks whose maximum rises.
        RunCase{"MiracleRangeOfTwoThousandMillionEffects",
                kCaster + "SpellTable 1 2 15\nSpellTable 1 3 2\nSpellTable 1 4 1\nSpellTable 1 5 2000000000\n",
                "{Draws 0.24*}1", "7 23 6 だれのＨＰの上限を増しますか ?"},
        // A heal of two thousand million dice is a data error, not minutes of rolls.
        RunCase{"HealOfTwoThousandMillionDice",
                kCaster + "SpellTable 1 2 1\nSpellTable 1 3 1\nSpellTable 1 4 6\nSpellTable 1 5 2000000000\n",
                "{Draws 0.5*}1", ProgramRun::kErrorScreenLine, 9}),
    RunCaseName);

}  // namespace
}  // namespace tavro::test
