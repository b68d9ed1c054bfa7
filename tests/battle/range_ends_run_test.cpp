// Whole runs of the guarded room's battle on floor 1 whose scenario holds values at the ends of
// the 32-bit range: the battle computes with them as the game does, in single precision or
// beyond 32 bits, and stops at the unrecoverable-error screen only where a record cannot hold
// what it is given.
#include <gtest/gtest.h>

#include <string>

#include "guarded_room.hpp"
#include "program_run.hpp"

namespace tavro::test {
namespace {

// Member 1 alone knows spell 1, of the first school, level 1 and aimed at himself, with one
// charge of it: "211" casts it in a battle.
const std::string kSelfSpell =
    "CharacterPurse 0 2 1\nCharacterPurse 0 3 1\nCharacterRecords 0 24 1\n"
    "SpellTable 1 0 1001\nSpellTable 1 1 1\nSpellTable 1 3 1\n";

// Monster 5 always strikes (attack pattern 25) with one attack; the first member alone.
const std::string kStrikerAlone =
    "MonsterTable 4 20 25\nPartyState 0 1\nPartyState 2 0\nPartyState 3 0\n";

// The first member raises one of his abilities by 2000000000 (the spell's effect 4) while the
// others fell the monster; its chest may hold only the alarm (trap 5), which the draws of 0.33
// choose and which calls a follow-up battle, where everybody guards for two rounds.
std::string RaisedAbility(int ability) {
  return kSelfSpell + "SpellTable 1 2 4\nSpellTable 1 4 2000000000\nSpellTable 1 5 " + std::to_string(ability + 1) +
         "\nMonsterTable 4 14 1500\nMonsterTable 4 20 25\n"
         "TreasureRanks 15 10 10000\nChestTraps 5 0 1\nTrapNames 5 ALARM\n";
}
constexpr const char* kRaiseThenAlarm = "{Draws 0.5*}8211ff{Draws 0.33*}y11{Wait 300}555y{Wait 300}555y";

RunCase Case(const char* name, const std::string& overlay, const std::string& keys, const std::string& expected,
             int error = 0) {
  return RunCase{name, kGuardedRoomOverlay + overlay, keys, expected, error};
}

class RangeEndsRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(RangeEndsRun, TheBattleComputesAsTheGameOrStopsAtTheErrorScreen) {
  PlayRunCase(GetParam(), "1Bx7p0n", 2);  // into the labyrinth on floor 1's up stairs
}

INSTANTIATE_TEST_SUITE_P(
    Values, RangeEndsRun,
    ::testing::Values(
        // Categories from monster -2147483648 to 359: a range of 2147484008 numbers. In single
        // precision the largest draw, 1 - 2^-24, times the range rounds to 2^31, which added to
        // the first number names monster 0, shown by its unidentified name.
        Case("ARangeFromTheFootOfTheRange",
             "FloorEncounters 0 1 -2147483648\nFloorEncounters 0 2 359\n"
             "FloorEncounters 0 3 -2147483648\nFloorEncounters 0 4 359\n"
             "FloorEncounters 0 5 -2147483648\nFloorEncounters 0 6 359\n",
             "{Draws 0.99999994 0.5*}8555y", "1 24 6 SHADOW1"),
        // Categories from monster -2147483648 to 4: every draw of single precision names a
        // multiple of 128 below 0, so after 100,000 of them the draw of 0.5 is taken in 0-4
        // and names monster 2.
        Case("ARangeWhoseMonstersSinglePrecisionCannotDraw",
             "FloorEncounters 0 1 -2147483648\nFloorEncounters 0 2 4\n"
             "FloorEncounters 0 3 -2147483648\nFloorEncounters 0 4 4\n"
             "FloorEncounters 0 5 -2147483648\nFloorEncounters 0 6 4\n",
             "{Draws 0.5*}8555y", "1 24 6 SHADOW3"),
        // An ability ceiling of 2000000000 and a race's base of 200000000: the fighter's average
        // of strength sums them past 32 bits.
        Case("AbilityAverageOfACeilingAndABasePast32Bits", "SystemSettings 13 2000000000\nRaceTable 0 1 200000000\n",
             "{Draws 0.5*}8f55y", "14 26 5 SHADOW5 は倒れた"),
        // A reference ability at the foot of the range makes the undead's dispel a certainty.
        Case("DispelAgainstAReferenceAtTheFoot",
             "SystemSettings 13 -2147483648\nSystemSettings 53 1\nMonsterTable 4 1 9000\n", "{Draws 0.5*}8553y",
             "12 26 5  1  匹の MONSTER5 の呪いを解いた"),
        // A drain rolls the maximum again from a random base of -1000 (class 0's dice -100000):
        // the old maximum near the top less a fresh one below 0 passes 32 bits. In single
        // precision the loss is 2147483904, which kills the member and leaves him a maximum of
        // -512.
        Case("DrainOfAMaximumAtTheTop",
             kStrikerAlone +
                 "MonsterTable 4 1 100\nMonsterTable 4 3 8002\nMonsterTable 4 10 100\n"
                 "SystemSettings 71 1\nSystemSettings 74 0\nClassTable 0 17 -100000\n"
                 "CharacterRecords 0 2 5\nCharacterRecords 0 4 1000\nCharacterRecords 0 5 2147483520\n",
             "{Draws 0.5*}85{Draws 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.4 0.5*}y",
             "16 61 6 -512 "),
        // A breath of power -999 (element 67) from a monster of 99 hit points heals 990 points,
        // which the hit points near the top cannot hold.
        Case("BreathOfANegativePowerOnHitPointsAtTheTop",
             "PartyState 0 1\nPartyState 2 0\nPartyState 3 0\n"
             "MonsterTable 4 9 1100\nMonsterTable 4 20 9\nMonsterTable 4 4 9900\nSystemSettings 67 -999\n"
             "CharacterRecords 0 4 2147483520\nCharacterRecords 0 5 2147483520\n",
             "{Draws 0.5*}85y", ProgramRun::kErrorScreenLine, 6),
        // The member's spell lowers his armour class by -2147483520; in the next round the
        // monster (intelligence 7, attacks of 99 + 99d99) adds that armour class to its melee
        // estimate, and strikes again.
        Case("AnArmourClassNearTheTopInTheMonstersEstimate",
             kSelfSpell + kStrikerAlone +
                 "SpellTable 1 2 3\nSpellTable 1 4 -2147483520\nSpellTable 1 5 0\n"
                 "MonsterTable 4 1 199\nMonsterTable 4 2 599\nMonsterTable 4 3 8099\nMonsterTable 4 4 9900\n"
                 "MonsterTable 4 20 225\nSystemSettings 38 2\nSystemSettings 74 0\n"
                 "CharacterRecords 0 4 9999999\nCharacterRecords 0 5 9999999\n",
             "{Draws 0.5*}8211y5y", "8 24 3 SHADOW5 は 勇者 を"),
        // Two thousand million front positions (element 31) from which the monster draws its
        // target at random (element 74): at a draw of 0.11 the attack aims at position
        // 220000001, far beyond the party, and is dropped; the round goes on to the next, whose
        // draws identify the group.
        Case("AFrontTargetFarBeyondTheParty",
             "SystemSettings 31 2000000000\nSystemSettings 74 1\n"
             "MonsterTable 4 1 100\nMonsterTable 4 3 8002\nMonsterTable 4 20 25\n",
             "{Draws 0.5*}8555{Draws 0.11*}y", "1 24 6 MONSTER5"),
        // A second-school spell the monster may cast, whose strength (parameter 2) is at the foot
        // of the range, is worth less than nothing; the round goes on to the next, whose draws
        // identify the group.
        Case("SpellWorthOfAStrengthAtTheFoot",
             "MonsterTable 4 8 1000\nMonsterTable 4 20 26\n"
             "SpellTable 41 0 1\nSpellTable 41 1 1\nSpellTable 41 2 9\nSpellTable 41 3 2\n"
             "SpellTable 41 4 -2147483648\n",
             "{Draws 0.5*}8555{Draws 0.1*}y", "1 24 6 MONSTER5"),
        // The follow-up battle opens with the identification and the surprise of a party whose
        // best ability 2 or 6 the spell raised to 2000000000. Under a reference ability of 30
        // the draws of 0.33 identify the group only for the raised skill, which shows it by its
        // name, also at the next round's roll.
        Case("FollowUpBattleAfterARaisedIdentification", RaisedAbility(2) + "SystemSettings 13 30\n",
             kRaiseThenAlarm, "1 24 6 MONSTER5"),
        // With a surprise base of 100 (element 66) and a party share of 9 (element 56) every
        // battle weighs the surprise; the raised luck leaves the follow-up's monsters unaware.
        Case("FollowUpBattleAfterARaisedLuck", RaisedAbility(6) + "SystemSettings 66 9000\nSystemSettings 56 41\n",
             kRaiseThenAlarm, "10 24 6 MONSTER5 はまだ気づかない"),
        // Gold of 1.67335E+12 each (99 dice of 16000 faces, times a multiplier of as many)
        // fills each purse to the limit; the camp's party sheet shows it.
        Case("ChestGoldBeyond32BitsIsCutAtTheLimit",
             "TreasureRanks 0 0 1600099\nTreasureRanks 0 1 10099\nTreasureRanks 0 6 16000999\n",
             "{Draws 0.5*}8f55y{Wait 300}c{Wait 50}1", "0 69 6 1000000000"),
        // A monster worth -600 shares -200 to a member whose experience is at the foot of the
        // range: a sum below it is no 32-bit number.
        Case("ExperienceShareBelowTheFoot", "MonsterTable 4 0 -30600\nCharacterPurse 0 0 -2147483648\n",
             "{Draws 0.5*}8f55y", ProgramRun::kErrorScreenLine, 6),
        // The chest's aging trap (12) adds 1145 days to an age near the top of the range; the
        // chest goes on to its gold.
        Case("AgingTrapOnAnAgeNearTheTop",
             "MonsterTable 4 14 1500\nMonsterTable 4 20 25\n"
             "TreasureRanks 15 11 100\nChestTraps 12 0 1\nTrapNames 12 AGING\n"
             "CharacterRecords 0 6 2147451520\n",
             "{Draws 0.5*}8f55{Draws 0.78*}y11", "10 30 6 金は手に入らなかった")),
    RunCaseName);

}  // namespace
}  // namespace tavro::test
