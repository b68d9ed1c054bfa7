// Whole runs through the program: a party walks from the stairs into a guarded room, fights
// the battle the room sets off, and finds the room cleared afterwards; a monster's draws at
// their edges; a level drain that rolls the maximum again; values no editor writes.
#include <gtest/gtest.h>

#include <string>

#include "guarded_room.hpp"
#include "program_run.hpp"

namespace tavro::test {
namespace {

constexpr const char* kOverlay = kGuardedRoomOverlay;

TEST(BattleRun, AGuardedRoomFightsOnceAndIsClearedAfterwards) {
  ProgramRun run(
      "1Bx"          // play slot B; the load's wait
      "7p"           // a new descent; start play at the key help
      "0"            // resume from the camp
      "n"            // stay on floor 1's up stairs
      "{Draws 0.5*}"  // no surprise, no offer to negotiate
      "8"            // north into the guarded room
      "{Shot orders}"
      "f55"          // the three members' orders
      "y"            // confirmed
      "{Shot after}"
      "28n"          // back onto the stairs, staying
      "28"           // into the room again
      "{Shot again}");
  run.Scenario("B", 2, kOverlay);
  run.Play();
  EXPECT_EQ(run.Count("3 29 7 モンスターと遭遇した"), 1u);
  EXPECT_EQ(run.Count("1 44 6  1  (行動可能  1 )"), 1u);
  EXPECT_EQ(run.ShotText("orders", 6, 23, "勇者 は どうしますか ?"), "勇者 は どうしますか ?");
  EXPECT_EQ(run.Count("16 69 6 Fight"), 1u);
  // The test scenario's monster 5 is worth 500, shared by three members.
  EXPECT_EQ(run.Count("14 26 5 SHADOW5 は倒れた"), 1u);
  EXPECT_EQ(run.Count("11 26 6 それぞれ  166  の経験値を得た"), 1u);
  EXPECT_EQ(run.ShotText("after", 0, 61, " 1階 北 1 東 0 北向"), " 1階 北 1 東 0 北向");
  EXPECT_EQ(run.ShotText("again", 0, 61, " 1階 北 1 東 0 北向"), " 1階 北 1 東 0 北向");
}

// A monster whose frequency cell is negative, which only a hand-edited file holds, is below
// 10000 and so accepted at the first draw: the guarded room's battle opens on it, where a draw
// that refused it would draw for ever.
TEST(BattleRun, AMonsterOfANegativeFrequencyCellIsAcceptedAtOnce) {
  ProgramRun run(
      "1Bx7p0n"
      "{Draws 0.5*}"  // every draw the same: a refused monster would never give way
      "8"             // north into the guarded room
      "{Shot orders}");
  run.Scenario("B", 2, std::string(kOverlay) + "ItemTable 4 26 -1\n");
  run.Play();
  EXPECT_EQ(run.Count("3 29 7 モンスターと遭遇した"), 1u);
  EXPECT_EQ(run.ShotText("orders", 6, 23, "勇者 は どうしますか ?"), "勇者 は どうしますか ?");
}

// A scenario built for one adventurer in slot 6, then played: a random encounter at the
// first step north, whose monster draws its target with the largest draw, 1 - 2^-24. The
// target is the one member, and the round goes on to the next orders.
TEST(BattleRun, AMonstersTargetAtTheLargestDrawIsAMemberOfTheParty) {
  ProgramRun build(
      "26"             // a new scenario in slot 6
      "31"             // built for one adventurer, one floor
      "{Wait 5}0"      // difficulty 0
      "{Wait 300}2",   // built; into the maker's menu
      11);
  build.Play();
  ProgramRun play(
      "16x"                                  // play slot 6; the load's wait
      "700N"                                 // into the labyrinth; stay on the up stairs
      "{Draws 0.000001}8{Wait 100}"          // an encounter at the first step north
      "F"                                    // the member fights
      "{Draws 0.5 0.5 0.5 0.99999994}Y"      // confirmed; the fourth draw is the target's
      "{Wait 300}",
      3);
  play.CopyFilesOf(build);
  play.Play();
  EXPECT_EQ(play.Count("8 24 3 Mini Orc は 勇者 を"), 1u);
  EXPECT_EQ(play.Count("6 23 7 勇者 は どうしますか ?"), 2u);
  EXPECT_EQ(play.Count("10 26 6 回復不可能なエラーが発生しました"), 0u);
}

// A party of two forces a chest whose trap makes a member a soul; the member is drawn with
// the largest draw, 1 - 2^-24, and is the second, the last of the party.
TEST(BattleRun, TheSoulTrapsMemberAtTheLargestDrawIsTheLastMember) {
  ProgramRun run(
      "1Bx7p0n"                          // into the labyrinth on floor 1's up stairs
      "{Draws 0.5*}8"                    // north into the guarded room
      "f5"                               // the first member fights, the second guards
      "{Draws 0.9*}y"                    // confirmed; the chest's trap is the soul
      "1"                                // force the chest open
      "{Draws 0.99999994 0.1*}1");       // by the first member
  run.Scenario("B", 2,
               std::string(kOverlay) +
                   "MonsterTable 4 14 1500\n"  // treasure row 15, the first with a chest
                   "TreasureRanks 15 11 1\n"   // which may hold only trap kind 14, the soul
                   "ChestTraps 14 0 1\n"
                   "TrapNames 14 SOUL\n"
                   "PartyState 0 2\nPartyState 3 0\n");  // the third member stays in town
  run.Play();
  EXPECT_EQ(run.Count("6 28 6 SOUL の罠が作動してしまった !"), 1u);
  EXPECT_EQ(run.Count("10 24 6 戦士 は霊魂になった"), 1u);
  EXPECT_EQ(run.ShotText("end", 17, 69, "霊魂"), "霊魂");
  EXPECT_EQ(run.Count("10 26 6 回復不可能なエラーが発生しました"), 0u);
}

// The room's monster drains one level from the one member of a party, and the member's
// maximum hit points are rolled again for the new level. The monster always strikes (attack
// pattern 25), with one attack of 2 that drains one level and no other special attack. The
// member is at level 5 with 60 of 60 hit points, of class 0 with the hit dice 316 (a random
// base of 3 faces, the constant 1, increase dice of 6 faces), in a scenario that rolls the
// maximum again at a level change and aims melee at the front member.
//
// The maximum for level 4 is 1 + INT(3 x r + 0.999) + three dice of 6, which show 4, 4 and 3
// here. At r = 0.333666623, 3 x r = 1.001 and 1.001 + 0.999 is 2 in single precision, as at
// r = 0.4: the fresh maximum is 14 and the hit points 60 - 2 - (60 - 14) = 12. At r = 0.3 the
// base is 1. The ten draws before the base are those of the round's start and the monster's
// choice, then its hit, the two numbers of its critical test and its four saves (the drain
// lands at 0.5).
TEST(BattleRun, TheMaximumRolledAgainAfterADrain) {
  struct Case {
    const char* base_draw;
    const char* line;  // hit points and maximum on the party line
  };
  const Case cases[] = {
      {"0.333666623", "  12 / 14 "},
      {"0.4", "  12 / 14 "},
      {"0.3", "  11 / 13 "},
  };
  for (const Case& c : cases) {
    ProgramRun run(std::string("1Bx7p0n"        // into the labyrinth on floor 1's up stairs
                               "{Draws 0.5*}8"  // north into the guarded room
                               "5"              // the member guards
                               "{Draws 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 ") +
                   c.base_draw + " 0.5 0.5 0.4 0.5*}y"  // confirmed; the round runs
                   "{Shot after}");
    run.Scenario("B", 2,
                 std::string(kOverlay) +
                     "MonsterTable 4 1 100\nMonsterTable 4 3 8002\nMonsterTable 4 10 100\n"
                     "MonsterTable 4 20 25\n"
                     "SystemSettings 71 1\nSystemSettings 74 0\n"
                     "ClassTable 0 17 316\n"
                     "CharacterRecords 0 2 5\nCharacterRecords 0 4 60\nCharacterRecords 0 5 60\n"
                     "PartyState 0 1\nPartyState 2 0\nPartyState 3 0\n");  // the first member alone
    run.Play();
    EXPECT_EQ(run.Count("14 24 3 勇者 はレベルを  1  下げられた"), 1u) << c.base_draw;
    EXPECT_EQ(run.ShotText("after", 16, 55, c.line), c.line) << c.base_draw;
  }
}

// Values of the guarded room's battle that no editor writes, read as the rules read them: a
// negative digit of the hit factors names no factor, and a front count below 0 would have the
// monsters draw positions that name no member (the data error, on which the program ends); a
// scenario without front positions, whose monsters draw their melee targets at random, still
// lets the draw end at position 1; a negative picture number leaves the group without a
// picture, as the picture trap passes over any error of the picture's routine.
TEST(BattleRun, ValuesNoEditorWrites) {
  constexpr int kScriptUsedUp = ProgramRun::kScriptUsedUp;
  struct Case {
    const char* what;
    const char* overlay;
    const char* keys;  // from the descent on
    const char* line;  // a transcript line the run shows
    int end;           // the run's outcome
  };
  const Case cases[] = {
      {"a hit factor digit below 0", "SystemSettings 76 -1\n", "{Draws 0.5*}8f55y",
       ProgramRun::kErrorScreenLine, kExitUnrecoverableError},
      {"a front count at the foot of the 32-bit range", "SystemSettings 31 -2147483648\n",
       "{Draws 0.5*}8555y", ProgramRun::kErrorScreenLine, kExitUnrecoverableError},
      // The monster always strikes (attack pattern 25) with one attack; nobody is in front
      // and weapons have no range. The draws of 0.1 name position 1 for the cursor.
      {"no front position and random targets",
       "MonsterTable 4 1 100\nMonsterTable 4 20 25\n"
       "SystemSettings 31 0\nSystemSettings 40 0\nSystemSettings 74 2\n",
       "{Draws 0.5*}8555{Draws 0.1*}y", "8 24 3 SHADOW5 は 勇者 を", kScriptUsedUp},
      // Monster pictures on for one group; the identified group's picture is INT(-100 / 100).
      {"a picture number below 0",
       "SystemSettings 60 1\nSystemSettings 53 1\nPartyState 16 1\nMonsterTable 4 19 -100\n",
       "{Draws 0.5*}8f55y", "14 26 5 MONSTER5 は倒れた", kScriptUsedUp},
  };
  for (const Case& c : cases) {
    ProgramRun run(std::string("1Bx7p0n") + c.keys);  // into the labyrinth on floor 1's up stairs
    run.Scenario("B", 2, std::string(kOverlay) + c.overlay);
    EXPECT_EQ(run.Outcome(), c.end) << c.what;
    EXPECT_EQ(run.Count(c.line), 1u) << c.what;
  }
}

}  // namespace
}  // namespace tavro::test
