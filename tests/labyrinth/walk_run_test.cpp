// Whole runs through the program: a scenario loaded from its slot, the town, a descent, the
// stairs down and back up, and the way home to the town.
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

}  // namespace
}  // namespace tavro::test
