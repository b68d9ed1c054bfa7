// Whole runs through the program: a scenario loaded from its slot, the town, a descent, the
// stairs down and back up, and the way home to the town.
#include <string>

#include "program_run.hpp"

namespace tavro::test {
namespace {

// The map setting that shows the position line.
constexpr const char* kOverlay =
    "InitialShopStock 0 5\n";

TEST(WalkRun, DownTheStairsAndBackUpToTown) {
  ProgramRun run(
      "1Bx"  // play slot B; the load's wait
      "7p"   // a new descent; start play at the key help
      "0"    // resume from the camp
      "n"    // stay on floor 1's up stairs
      "{Shot start}"
      "68y"  // turn east, step onto the down stairs, take them
      "{Shot floor2}"
      "28y"  // about-turn, step west onto floor 2's up stairs, take them
      "y"    // floor 1's up stairs lead out of the labyrinth
      "{Shot town}");
  run.Scenario("B", 2, kOverlay);
  run.Play();
  EXPECT_EQ(run.ShotText("start", 0, 61, " 1階 北 0 東 0 北向"), " 1階 北 0 東 0 北向");
  EXPECT_EQ(run.ShotText("floor2", 0, 61, " 2階 北 0 東 1 東向"), " 2階 北 0 東 1 東向");
  EXPECT_EQ(run.Count("8 32 6 登り階段があります"), 3u);
  EXPECT_EQ(run.Count("8 32 6 下り階段があります"), 1u);
  EXPECT_EQ(run.ShotText("town", 2, 31, "どこへ行きますか ?"), "どこへ行きますか ?");
  EXPECT_EQ(run.ShotText("town", 6, 39, "7   地下迷宮に入る"), "7   地下迷宮に入る");
}

// The same road with the town menu, the key help and the stairs answered by clicks.
TEST(WalkRun, TheDialogsAnswerToClicks) {
  ProgramRun run(
      "1Bx"
      "{Click 400 117}"    // town entry 7
      "{Click 400 220}"    // the key help's start button
      "{Click 500 420}"    // the camp's resume box
      "{Click 350 220}"    // no to floor 1's up stairs
      "68{Click 250 220}"  // east, onto the down stairs, yes
      "{Shot floor2}");
  run.Scenario("B", 2, kOverlay);
  run.Play();
  EXPECT_EQ(run.ShotText("floor2", 0, 61, " 2階 北 0 東 1 東向"), " 2階 北 0 東 1 東向");
}

// A straight-on walk east along a row with no wall or event, where every draw meets no
// monster, never waits for a key. The runner's poll meets the rest of the script once the
// walk has polled on for a while, so the "Z" typed behind its wait stops the walk and the
// camp opens; before, the run walked for ever.
TEST(WalkRun, AKeyTypedDuringAStraightOnWalkStopsIt) {
  ProgramRun run(
      "1Bx7p0n"
      "8{Wait 20}6{Wait 20}{Draws 0.5*}"  // one step north onto the clear row, face east
      "7{Wait 20}Z{Wait 20}"               // walk on, and stop
      "{Shot camp}");
  run.Scenario("B", 3, kOverlay);
  run.Play();
  EXPECT_EQ(run.ShotText("camp", 1, 23, "パーティは休息しています"), "パーティは休息しています");
  // The step north and the 7's own step, then a step after each poll that finds no key: the
  // hundred before the script goes on and the twenty of its wait; the poll that takes the Z
  // ends the walk.
  EXPECT_EQ(run.Count("@ 297 206 1 1 13   Go  "), 2u + platform::HeadlessInput::kPollsBeforeRunningOn + 20u);
}

// A saved facing (element 9 MOD 100) other than 0-3, which only a hand-edited character file
// holds, ends the resumed walk on the data-error screen (error 9) when the view is drawn.
TEST(WalkRun, AFacingOutsideTheFourEndsOnTheDataErrorScreen) {
  for (const char* floor_facing : {"104", "199"}) {
    SCOPED_TRACE(floor_facing);
    ProgramRun run(
        "1Bx"  // play slot B; the load's wait
        "8p"   // resume in the labyrinth; start play at the key help
        "0"    // resume from the camp: the view
        "{Shot end}");
    run.Scenario("B", 2, std::string(kOverlay) + "PartyState 9 " + floor_facing + "\nPartyState 10 505\n");
    EXPECT_EQ(RunProgram(run.headless.platform()), kExitUnrecoverableError);
    EXPECT_EQ(run.ShotText("end", 10, 26, "回復不可能なエラーが発生しました"), "回復不可能なエラーが発生しました");
    EXPECT_EQ(run.ShotText("end", 15, 30, " 9 "), " 9 ");
  }
}

}  // namespace
}  // namespace tavro::test
