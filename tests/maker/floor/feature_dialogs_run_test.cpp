// The feature dialogs through the whole program: a scenario opened for modification, features
// set on two floors and saved, then test-played, and the saved floors loaded for play.
#include <gtest/gtest.h>

#include <filesystem>

#include "../maker_fixture.hpp"
#include "places/floor_change.hpp"
#include "program.hpp"
#include "scenario/party.hpp"

namespace tavro {
namespace {

// A row of the test play's 2D map: the map's y label, then a text at a column (54 unless
// given).
std::string MapRow(int y, const std::string& text, int column = 54) {
  const std::string label = y < 10 ? " " + std::to_string(y) : std::to_string(y);
  return label + std::string(static_cast<std::size_t>(column - 2), ' ') + text;
}

TEST(FeatureDialogsRun, FeaturesSetSavedAndTestPlayed) {
  test::MakerRun run(
      "31"                           // modify the scenario of slot 1 (no PIN)
      "212"                          // the map, floor 1, its features; the cursor at (0, 0)
      "8" "C" "1" "{Line HELLO}" "1"  // (0, 1): message 1 typed anew, every facing
      "8" "L"                         // (0, 2): a riddle:
      "2" "{Line WHAT IS 2+2}"        //   message 2 the question,
      "3" "{Line 4}"                  //   message 3 the answer,
      "4" "0" "0" "0"                 //   right to (0, 4), wrong to (0, 0)
      "88" "J" "3" "2" "6" "6"        // (0, 4): a warp for two or more to floor 2, north 6, east 6
      "8" "A" "2"                     // (0, 5): anti-magic on the whole floor
      "8" "K" "5"                     // (0, 6): an alarm, surprise unless invisible and floating
      "8" "V" "{Line 3}" "1" "2"      // (0, 7): picture 3, every facing, 145 x 145
      "Q" "1"                         // floor 1 saved
      "122"                           // another floor: floor 2, its features
      "666666" "8888888"              // the cursor to (6, 7)
      "D" "2" "2"                     // down stairs to floor 3, north 2, east 2
      "Q" "1"                         // floor 2 saved
      "132"                           // floor 3, its features
      "66" "888"                      // the cursor to (2, 3)
      "S" "1" "0" "0"                 // a chute to floor 1, north 0, east 0
      "Q" "1" "2"                     // floor 3 saved; the main menu
      "72"                            // save and end, then a test play
      "x" "7" "p" "n"                 // the town; a descent; start; stay on the up stairs
      "8" "{Shot message}" "x"        // onto the message square
      "8" "{Shot riddle}" "x"         // onto the riddle
      "{Line 4}" "3" "{Shot warped}"  // the right answer leads onto the warp; the 2D map
      "8" "{Shot stairs}" "y"         // onto the down stairs, taken
      "{Shot below}"
      "8" "{Shot chuted}");           // north onto the chute
  testing::WriteScenario(run, "1", 3);
  EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);

  EXPECT_TRUE(run.ShotHas("message", testing::At(37, "HELLO")));
  EXPECT_TRUE(run.ShotHas("riddle", testing::At(34, "WHAT IS 2+2")));
  EXPECT_TRUE(run.ShotHas("warped", MapRow(4, "地下 2 階")));
  EXPECT_TRUE(run.ShotHas("warped", MapRow(2, "北に 6")));
  EXPECT_TRUE(run.ShotHas("warped", MapRow(1, "東に 6")));
  EXPECT_TRUE(run.ShotHas("stairs", MapRow(11, "下りますか ?", 34)));
  EXPECT_TRUE(run.ShotHas("below", MapRow(4, "地下 3 階")));
  EXPECT_TRUE(run.ShotHas("below", MapRow(2, "北に 2")));
  EXPECT_TRUE(run.ShotHas("below", MapRow(1, "東に 2")));
  EXPECT_TRUE(run.ShotHas("chuted", MapRow(4, "地下 1 階")));
  EXPECT_TRUE(run.ShotHas("chuted", MapRow(2, "北に 0")));
  EXPECT_TRUE(run.ShotHas("chuted", MapRow(1, "東に 0")));

  // The saved floors as play loads them, in a game of its own on a copy of the folder: each
  // square's four layers of its first slot.
  test::MakerRun load("x");  // the load's wait
  for (const auto& file : std::filesystem::directory_iterator(run.folder)) {
    if (file.is_regular_file()) std::filesystem::copy_file(file.path(), load.folder / file.path().filename());
  }
  ASSERT_EQ(testing::LoadForPlay(load, "1"), Place::kEnterTown);
  const struct {
    int floor, x, y;
    std::array<Number, 4> layers;
  } squares[] = {
      {1, 0, 0, {7, 0, 0, 0}},        // the scenario's up stairs, kept
      {1, 0, 1, {119, 0, 0, 0}},      // message 1, facing set 1
      {1, 0, 2, {225, 4300, 0, 0}},   // riddle: right x 0, question 2; right y 4, answer 3
      {1, 0, 4, {235, 600, 600, 0}},  // two or more to floor 2, x 6, y 6
      {1, 0, 5, {5, 0, 0, 0}},        // anti-magic, the whole floor
      {1, 0, 6, {436, 0, 0, 0}},      // alarm rule 4
      {1, 0, 7, {322, 0, 100, 0}},    // picture 3, facing set 1, size 2
      {2, 6, 7, {8, 200, 200, 0}},    // down stairs to x 2, y 2
      {3, 2, 3, {118, 0, 0, 0}},      // chute to floor 1, x 0, y 0
  };
  const std::string texts[] = {"HELLO", "WHAT IS 2+2", "4"};
  for (const int floor : {1, 2, 3}) {
    load.control(ca::kCurrentCharacter) = ca::kNoCurrentCharacter;  // a silent floor load
    load.tables().party.Set(party_field::kFloorFacing, FloorFacing(floor, 0));
    FLREAD(*load.game);
    for (const auto& s : squares) {
      if (s.floor != floor) continue;
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(load.tables().map_cells.Cell(s.x, s.y, k), s.layers[static_cast<std::size_t>(k)])
            << "floor " << s.floor << " (" << s.x << ", " << s.y << ") layer " << k;
      }
    }
    if (floor != 1) continue;
    for (int m = 0; m < 3; ++m) {
      const std::string text = texts[m] + std::string(28 - texts[m].size(), ' ');
      for (int p = 1; p <= 28; ++p) {
        EXPECT_EQ(load.tables().floor_messages.At(m, p), static_cast<unsigned char>(text[static_cast<std::size_t>(p - 1)]))
            << "message " << m + 1 << " byte " << p;
      }
    }
  }
}

}  // namespace
}  // namespace tavro
