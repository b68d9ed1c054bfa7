// The labyrinth screen's party-wipe test, darkness rule and party display, and the message
// box with its yes/no question.
#include <gtest/gtest.h>

#include "labyrinth/labyrinth_screen.hpp"
#include "labyrinth_test.hpp"

namespace tavro::test {
namespace {

TEST_F(LabyrinthTest, ThePartyCarriesOnWhileOneMemberIsWellOrPoisoned) {
  struct Case {
    int first, second;
    bool goes_on;
  };
  const Case cases[] = {
      {20000, 1, true},     {20000, 1001, true}, {20000, 1011, true}, {20000, 11, false},
      {101, 10000, false},  {20000, 30000, false}, {1101, 20000, false},
  };
  for (const Case& c : cases) {
    Start();
    AddMember(1, 0, 1, c.first);
    AddMember(2, 1, 1, c.second);
    EXPECT_EQ(RedrawLabyrinthScreen(game()), c.goes_on) << c.first << " " << c.second;
  }
  Start();
  tables().party.Set(party_field::kSize, 0);
  EXPECT_FALSE(RedrawLabyrinthScreen(game()));
}

TEST_F(LabyrinthTest, ADarkSquarePutsOutLightsThatCannotPierceIt) {
  struct Case {
    int first_layer, second_layer, light, timed_light, test_play;
    bool put_out;
  };
  const Case cases[] = {
      {6, 0, 13, 13005, 0, true},     // ordinary lights go out
      {0, 6, 31, 0, 0, true},         // the second slot darkens too
      {106, 0, 13, 13005, 0, false},  // a dark code with a parameter is no dark square
      {6, 0, 21, 13005, 0, false},    // a light of kind 2 pierces: nothing is put out
      {6, 0, 41, 0, 0, false},        // kind 4 as well
      {6, 0, 0, 22005, 0, false},     // the timed light of kind 2
      {6, 0, 0, 40001, 0, false},     // and every timed value from 40000 up
      {6, 0, 13, 33005, 2, false},    // test play keeps every light
  };
  for (const Case& c : cases) {
    Start();
    tables().map_cells.Cell(5, 5, 0) = static_cast<Number>(c.first_layer);
    tables().map_cells.Cell(5, 5, 4) = static_cast<Number>(c.second_layer);
    tables().party.Set(party_field::kLight, c.light);
    tables().party.Set(party_field::kTimedLight, c.timed_light);
    control(ca::kTestPlay) = static_cast<Number>(c.test_play);
    ASSERT_TRUE(RedrawLabyrinthScreen(game()));
    EXPECT_EQ(tables().party.Get(party_field::kLight) == 0 &&
                  tables().party.Get(party_field::kTimedLight) == 0,
              c.put_out || (c.light == 0 && c.timed_light == 0))
        << c.first_layer << " " << c.light << " " << c.timed_light;
    if (c.put_out) {
      // Only the frame and the five grey outlines, no view.
      EXPECT_EQ(screen().DrawingColourAt(7, 100), 1);
      EXPECT_EQ(screen().DrawingColourAt(207, 200), 1);
      EXPECT_EQ(screen().DrawingColourAt(5, 100), 15);
    }
  }
}

TEST_F(LabyrinthTest, OnADarkSquareTheMapStillShowsWhereTheFloorAllowsIt) {
  Start("x");
  tables().map_cells.Cell(5, 5, 0) = 6;
  control(ca::kMapMode) = 2;
  tables().party.Set(party_field::kLight, 13);
  ASSERT_TRUE(RedrawLabyrinthScreen(game()));
  EXPECT_EQ(tables().party.Get(party_field::kLight), 0);
  EXPECT_NE(screen().DrawingColourAt(207, 200), 1);  // no dark picture: the map is drawn

  Start();
  tables().map_cells.Cell(5, 5, 0) = 6;
  control(ca::kMapMode) = 2;
  tables().floor_settings[floor_setting::kLocating] = 1;
  ASSERT_TRUE(RedrawLabyrinthScreen(game()));
  EXPECT_EQ(screen().DrawingColourAt(207, 200), 1);
}

TEST_F(LabyrinthTest, ThePartyPanelAndGaugesFollowTheDisplayMode) {
  // Display mode 1: a block for a well member at full hit points, a bar for the others.
  Start();
  AddMember(2, 1);
  AddMember(3, 2, 1, 20000);
  AddMember(4, 3, 1, 10000);
  tables().characters.Set(1, character_field::kHitPoints, 5);
  tables().characters.Set(3, character_field::kHitPoints, 5);
  control(ca::kDisplayMode) = 1;
  ASSERT_TRUE(RedrawLabyrinthScreen(game()));
  EXPECT_EQ(TextAt(13, 16, "NAME0"), "NAME0");
  EXPECT_EQ(screen().DrawingColourAt(85, 18 + 269), 11);  // full: cyan to x 85
  EXPECT_EQ(screen().DrawingColourAt(76, 36 + 269), 13);  // half, well: yellow to x 76
  EXPECT_EQ(screen().DrawingColourAt(77, 36 + 269), 0);
  EXPECT_TRUE(DrawnText(67, 54 + 269, 3, "Ｘ"));           // dead
  EXPECT_EQ(screen().DrawingColourAt(76, 72 + 269), 5);   // petrified: red by its points

  Start();
  control(ca::kDisplayMode) = 2;
  ASSERT_TRUE(RedrawLabyrinthScreen(game()));
  EXPECT_EQ(TextAt(13, 16, "NAME0"), "     ");

  Start();
  control(ca::kDisplayMode) = 0;
  ASSERT_TRUE(RedrawLabyrinthScreen(game()));
  EXPECT_EQ(TextAt(13, 16, "NAME0"), "NAME0");
  EXPECT_EQ(screen().DrawingColourAt(80, 18 + 269), 0);  // no gauge
}

TEST_F(LabyrinthTest, AGaugeWithAMaximumBelowOneIsAnEmptyBar) {
  // A one-die level-up with a negative modifier, or a drain, may leave such a maximum.
  for (const int max : {0, -3}) {
    Start();
    AddMember(2, 1);
    tables().characters.Set(1, character_field::kHitPoints, 2);
    tables().characters.Set(1, character_field::kMaxHitPoints, max);
    control(ca::kDisplayMode) = 1;
    ASSERT_TRUE(RedrawLabyrinthScreen(game())) << max;
    EXPECT_EQ(screen().DrawingColourAt(66, 36 + 269), 13) << max;  // the bar's stub
    EXPECT_EQ(screen().DrawingColourAt(67, 36 + 269), 0) << max;
  }
}

TEST_F(LabyrinthTest, TheMessageBoxWaitsWithItsPromptAndCloseErasesBoth) {
  Start("{Wait 1}{Shot box}x");
  OpenMessageBox(game());
  EXPECT_EQ(screen().DrawingColourAt(200, 135), 13);
  EXPECT_EQ(screen().DrawingColourAt(300, 200), 0);
  screen().Locate(30, 9);
  screen().Print("MESSAGE");
  WaitAfterSquareMessage(game());
  EXPECT_EQ(Cut(ShotRows("box").at(12), 31, 17), "Click Left Button");
  EXPECT_EQ(control(ca::kClickFlag), 0);
  EXPECT_EQ(game().state.main.key_string, "x");
  EXPECT_FALSE(input().ClickEnabled());
  CloseMessageBox(game());
  EXPECT_EQ(TextAt(30, 9, "MESSAGE"), "       ");
  EXPECT_EQ(TextAt(24, 12, std::string(30, ' ')), std::string(30, ' '));
  EXPECT_EQ(screen().DrawingColourAt(200, 135), 0);
}

TEST_F(LabyrinthTest, TheYesNoQuestionTakesItsKeysAndItsBoxes) {
  struct Case {
    const char* script;
    bool yes;
  };
  const Case cases[] = {
      {"{Click 240 210}", true},  {"{Click 308 238}", true},
      {"{Click 332 210}", false}, {"{Click 400 238}", false},
      {"{Click 309 220}{Click 331 220}{Click 300 209}{Click 300 239}{Click 239 220}5", true},
      {"q+", true}, {"Y", true}, {"y", true}, {"0", false}, {"-", false}, {"N", false},
      {"n", false},
  };
  for (const Case& c : cases) {
    Start(c.script);
    EXPECT_EQ(AskYesNo(game()), c.yes) << c.script;
    EXPECT_TRUE(input().ScriptUsedUp()) << c.script;
  }
  EXPECT_TRUE(DrawnText(250, 215, 13, "ＹＥＳ"));
  EXPECT_TRUE(DrawnText(350, 215, 13, "ＮＯ"));
}

}  // namespace
}  // namespace tavro::test
