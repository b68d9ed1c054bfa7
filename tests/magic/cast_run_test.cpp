// Whole runs of a spell cast from the character menu in the tavern or in a battle, whose record
// or scenario holds a value that no editor writes: the cast either keeps its rule within reach
// and within whole numbers or stops at the unrecoverable-error screen, and never draws for ever.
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
                "{Draws 0.5*}1", ProgramRun::kErrorScreenLine, 9},
        // A heal whose die of -2^31 faces rolls -2,147,483,520 takes member 2 from -1000 hit
        // points past a whole number.
        RunCase{"HealOfARollBelowZeroPastAWholeNumber",
                kCaster + "SpellTable 1 2 1\nSpellTable 1 3 2\nSpellTable 1 4 -2147483648\nSpellTable 1 5 1\n"
                          "CharacterRecords 1 4 -1000\n",
                "1{Draws 0.99999994*}2", ProgramRun::kErrorScreenLine, 6},
        // Raising the dead member 2 adds 9 x 365 days to an age field near the top of a whole
        // number: the field takes them as the number it holds.
        RunCase{"RaisingAgesAFieldNearTheTopOfAWholeNumber",
                kCaster + "SpellTable 1 2 2\nSpellTable 1 3 2\nSpellTable 1 4 8\n"
                          "CharacterRecords 1 0 20000\nCharacterRecords 1 6 2147450000\nSystemSettings 71 9000\n",
                "1{Draws 0.1*}2", "16 24 5 戦士 は回復した"},
        // The miracle raising ability 0 within a race-based limit of the race's base value of
        // 200,000,000 plus a setting of 2,000,000,000 - 50: far above the member's 10, which
        // rises to 11.
        RunCase{"MiracleLimitPastAWholeNumber",
                kCaster + "SpellTable 1 2 15\nSpellTable 1 3 1\nSpellTable 1 4 11\n"
                          "SystemSettings 2 0\nSystemSettings 14 2000000000\nRaceTable 0 1 200000000\n",
                "11", "3 7 6 11"}),
    RunCaseName);

// Member 1 knows spell 1 or spell 41 with a charge of it; the monster of the guarded room north
// of floor 1's up stairs has 149 hit points (bonus 99, one die of 99 faces at 0.5).
const std::string kBattleCaster =
    "DungeonStore 1 0 1 3 1\n"
    "FloorEncounters 0 1 4\nFloorEncounters 0 2 4\nFloorEncounters 0 3 4\n"
    "FloorEncounters 0 4 4\nFloorEncounters 0 5 4\nFloorEncounters 0 6 4\n"
    "MonsterTable 4 9 100\nMonsterTable 4 3 8000\n"
    "MonsterTable 4 4 9900\nMonsterTable 4 5 9900\nMonsterTable 4 6 100\n"
    "SystemSettings 79 94\n"
    "SpellTable 1 0 1001\nSpellTable 1 1 1\nSpellTable 41 0 1001\nSpellTable 41 1 1\n";
const std::string kFirstSchool =
    kBattleCaster + "CharacterPurse 0 2 1\nCharacterPurse 0 3 1\nCharacterRecords 0 24 1\n";
const std::string kSecondSchool =
    kBattleCaster + "CharacterPurse 0 4 1\nCharacterPurse 0 5 1\nCharacterRecords 0 32 1\n";

const std::string kDamageBelowAWholeNumber = "10 24 5 SHADOW5 は -2.14748E+09  のダメージ";

class BattleCastRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(BattleCastRun, TheCastKeepsWithinWholeNumbersOrStopsAtTheErrorScreen) {
  PlayRunCase(GetParam(),
              "1Bx7p0n"        // down to floor 1's up stairs, staying there
              "{Draws 0.5*}8"  // north into the guarded room
              "21"             // member 1 casts the spell at the group
              "55",            // the others guard; the case's draws and the confirmation
              2);
}

INSTANTIATE_TEST_SUITE_P(
    Spells, BattleCastRun,
    ::testing::Values(
        // Dice of -2^31 faces roll -2,147,483,520, shown as the game shows it; its removal from
        // the monster's 149 hit points leaves more than a whole number holds.
        RunCase{"DamageOfARollBelowZero",
                kFirstSchool + "SpellTable 1 2 6\nSpellTable 1 3 2\nSpellTable 1 4 -2147483648\nSpellTable 1 5 1\n",
                "{Draws 0.99999994*}y", kDamageBelowAWholeNumber, 6},
        RunCase{"DrainOfARollBelowZero",
                kFirstSchool + "SpellTable 1 2 7\nSpellTable 1 3 2\nSpellTable 1 4 -2147483648\nSpellTable 1 5 1\n",
                "{Draws 0.99999994*}y", kDamageBelowAWholeNumber, 6},
        RunCase{"FireOfARollBelowZero",
                kSecondSchool + "SpellTable 41 2 1\nSpellTable 41 3 2\nSpellTable 41 4 -2147483648\nSpellTable 41 5 1\n",
                "{Draws 0.99999994*}y", kDamageBelowAWholeNumber, 6},
        // An ability raise whose field 5 lies at the foot of a whole number names no ability.
        RunCase{"AbilityRaiseNamingNoAbility",
                kFirstSchool + "SpellTable 1 2 4\nSpellTable 1 3 1\nSpellTable 1 4 5\nSpellTable 1 5 -2147483648\n",
                "y", "8 24 5 勇者 は SPELL1 を唱えた"}),
    RunCaseName);

}  // namespace
}  // namespace tavro::test
