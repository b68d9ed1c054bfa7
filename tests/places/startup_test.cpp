// The start of the program: the seed, the start screen and the restart.
#include <gtest/gtest.h>

#include "../scenario/headless_game.hpp"
#include "common/wait.hpp"
#include "places/startup.hpp"
#include "scenario/control_array.hpp"

namespace tavro {
namespace {

using testing::HeadlessGame;

TEST(StartProgram, SeedsOnceWithTheSecondsOfTheClock) {
  platform::Random reference;
  reference.Seed(17);
  const float first = reference.Next();
  const float second = reference.Next();

  HeadlessGame run("", 17);
  EXPECT_EQ(StartProgram(*run.game), Place::kRestartProgram);
  EXPECT_EQ(run.game->random().Next(), first);
  // A restart goes on with the same sequence.
  RestartProgram(*run.game);
  EXPECT_EQ(run.game->random().Next(), second);
}

TEST(RestartProgram, DrawsTheStartScreenAndKeepsControlArray) {
  HeadlessGame run("{Click 12 34}");
  run.game->control(ca::kTestPlay) = 2;
  run.game->control(ca::kMessageWait) = 2000;
  run.state().scenario_prefix = "B";
  run.headless.input().SetClickHandler(nullptr);
  EXPECT_EQ(RestartProgram(*run.game), Place::kFirstMenu);
  EXPECT_EQ(run.screen().DrawingColourAt(0, 0), 8);
  EXPECT_EQ(run.screen().DrawingColourAt(639, 431), 8);
  EXPECT_FALSE(run.headless.input().ClickEnabled());
  EXPECT_EQ(run.game->control(ca::kTestPlay), 2);
  EXPECT_EQ(run.game->control(ca::kMessageWait), 2000);
  EXPECT_EQ(run.state().scenario_prefix, "B");
  // The left-click handler is installed: a wait takes the click.
  EXPECT_TRUE(WaitKeyOrClick(*run.game).click);
  EXPECT_EQ(run.game->control(ca::kClickX), 12);
  EXPECT_EQ(run.game->control(ca::kClickY), 34);
}

}  // namespace
}  // namespace tavro
