// The first-person view: the pixels of walls, doors, secret doors, one-way edges and dark
// squares from every facing, how far the party sees, and the texts of the top row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "view/view_tables.hpp"
#include "view/views.hpp"
#include "view_fixture.hpp"

namespace tavro::view {
namespace {

class Map3dTest : public ViewTest {
 protected:
  // Draws the view from (x, y, facing) with the given lights and returns nothing; the checks
  // read the screen.
  void Look(int x, int y, int facing, int light = 0, int second_light = 0) {
    PlaceParty(x, y, facing);
    tables().party.Set(party_field::kLight, light);
    tables().party.Set(party_field::kTimedLight, second_light);
    screen().Clear();
    MAP3D(game());
  }

  // A room around (10, 10): a door ahead to the north, a secret door on its west edge and a
  // door passable only eastwards on its east edge.
  void BuildRoom() {
    SetSouth(10, 11, 2);
    SetWest(10, 10, 3);
    SetWest(11, 10, 4);
  }
};

// The corridors seen from each end and each facing give one picture: walls on both sides to
// the depth the party sees, and the far end wall at depth 3.
TEST_F(Map3dTest, CorridorLooksTheSameFromEveryFacing) {
  BuildCorridors();
  struct Viewer {
    int x, y, facing;
  };
  const Viewer viewers[] = {{5, 2, 0}, {2, 12, 1}, {5, 5, 2}, {5, 12, 3}};
  struct Case {
    const char* sight;
    int light;
    std::vector<Pixel> pixels;
  };
  const std::vector<Case> cases{
      {"no light",
       0,
       {{32, 200, kWhite}, {608, 200, kWhite}, {176, 215, kWhite}, {248, 215, kWhite},
        {392, 215, kWhite}, {320, 71, kBlack}, {68, 200, kBlack}, {284, 215, kBlack},
        {320, 143, kBlack}}},
      {"light of range 2",
       22,
       {{248, 215, kWhite}, {284, 215, kWhite}, {356, 215, kWhite}, {302, 215, kBlack},
        {320, 197, kBlack}}},
      {"light of range 3",
       23,
       {{284, 215, kWhite}, {302, 215, kWhite}, {338, 215, kWhite}, {320, 197, kWhite},
        {320, 233, kWhite}, {308, 215, kBlack}, {320, 215, kBlack}}},
  };
  for (const Viewer& v : viewers) {
    for (const Case& c : cases) {
      Look(v.x, v.y, v.facing, c.light);
      ExpectPixels(c.pixels, "from (" + std::to_string(v.x) + "," + std::to_string(v.y) +
                                 ") facing " + std::to_string(v.facing) + ", " + c.sight);
    }
  }
}

TEST_F(Map3dTest, DoorsSecretDoorsAndOneWayDoors) {
  BuildRoom();
  struct Case {
    const char* what;
    int x, y, facing, light, second_light;
    std::vector<Pixel> pixels;
  };
  const std::vector<Case> cases{
      {"door ahead, secret door on the left shown as a wall, one-way door on the right",
       10, 10, 0, 0, 0,
       {{320, 71, kWhite}, {320, 119, kWhite}, {224, 240, kWhite}, {32, 200, kWhite},
        {68, 200, kBlack}, {140, 200, kBlack}, {572, 200, kWhite}, {500, 200, kWhite}}},
      {"a light of kind 3 shows the secret door", 10, 10, 0, 31, 0,
       {{68, 200, kWhite}, {140, 200, kWhite}, {68, 37, kWhite}, {104, 66, kWhite}}},
      {"a second light of 29999 does not", 10, 10, 0, 0, 29999, {{68, 200, kBlack}}},
      {"a second light of 30000 does", 10, 10, 0, 0, 30000, {{68, 200, kWhite}}},
      {"the one-way door from its closed side is a wall", 11, 10, 0, 0, 0,
       {{32, 200, kWhite}, {68, 200, kBlack}, {140, 200, kBlack}}},
      {"the one-way door straight ahead facing east", 10, 10, 1, 0, 0,
       {{320, 71, kWhite}, {320, 119, kWhite}}},
      {"and facing west from beyond it", 11, 10, 3, 0, 0,
       {{320, 71, kWhite}, {320, 119, kBlack}}},
  };
  for (const Case& c : cases) {
    Look(c.x, c.y, c.facing, c.light, c.second_light);
    ExpectPixels(c.pixels, c.what);
  }
}

TEST_F(Map3dTest, OneWayTransparentWallAndTheGridsEdges) {
  SetWest(8, 5, 8);       // transparent, passable eastwards
  SetWest(0, 5, 2);       // the door east of column 19
  SetFeature(7, 19, 0, 6);  // the dark square south of row 0
  struct Case {
    const char* what;
    int x, y, facing;
    std::vector<Pixel> pixels;
  };
  const std::vector<Case> cases{
      {"open looking east", 7, 5, 1, {{320, 71, kBlack}, {320, 143, kBlack}}},
      {"a wall looking west", 8, 5, 3, {{320, 71, kWhite}, {320, 119, kBlack}}},
      {"east from column 19 meets the door of column 0", 19, 5, 1,
       {{320, 71, kWhite}, {320, 119, kWhite}}},
      {"south from row 0 looks into the dark square of row 19", 7, 0, 2,
       {{320, 215, kGrey}, {177, 72, kGrey}, {463, 358, kGrey}, {176, 215, kBlack}}},
  };
  for (const Case& c : cases) {
    Look(c.x, c.y, c.facing);
    ExpectPixels(c.pixels, c.what);
  }
}

TEST_F(Map3dTest, DarkSquaresAheadAndTheLightsThatLightThem) {
  BuildCorridors();
  SetSouth(5, 6, 0);
  SetFeature(5, 3, 0, 6);   // one step ahead of (5, 2) facing north
  SetFeature(15, 4, 1, 6);  // dark in the second slot only
  SetSouth(5, 13, 0);
  struct Case {
    const char* what;
    int x, y, light, second_light;
    std::vector<Pixel> pixels;
  };
  const std::vector<Case> cases{
      {"dark ahead: one grey box", 5, 2, 0, 0,
       {{320, 215, kGrey}, {248, 215, kGrey}, {32, 200, kWhite}}},
      {"a light of kind 3 does not light it, and nothing behind it is drawn", 5, 2, 34, 0,
       {{320, 215, kGrey}, {248, 215, kGrey}, {284, 215, kGrey}, {302, 215, kGrey}}},
      {"kind 2 lights it and the corridor shows", 5, 2, 22, 0,
       {{320, 215, kBlack}, {248, 215, kWhite}, {284, 215, kWhite}}},
      {"a second light of kind 2 lights it", 5, 2, 0, 21500, {{320, 215, kBlack}, {248, 215, kWhite}}},
      {"a second light of kind 3 does not", 5, 2, 0, 31500, {{320, 215, kGrey}}},
      {"dark in the second slot only", 15, 3, 0, 0, {{320, 215, kGrey}}},
  };
  for (const Case& c : cases) {
    Look(c.x, c.y, 0, c.light, c.second_light);
    ExpectPixels(c.pixels, c.what);
  }
}

// The left front edge of depth 1, (14, 17)'s south edge seen from (15, 15) facing north, in
// its three forms: the whole face, the side part and the front part.
TEST_F(Map3dTest, OuterFrontEdgeFormsFollowTheClearPaths) {
  struct Case {
    const char* what;
    int code;
    bool left_side_wall;   // blocks the side path
    bool front_left_wall;  // blocks the front path
    int light;
    std::vector<Pixel> pixels;
  };
  const std::vector<Case> cases{
      {"both paths: the whole face, a secret door without its door", 3, false, false, 31,
       {{104, 200, kWhite}, {150, 143, kWhite}, {200, 143, kWhite}, {128, 200, kBlack}}},
      {"both paths: the whole face with a door", 2, false, false, 0,
       {{104, 200, kWhite}, {128, 200, kWhite}, {176, 167, kWhite}}},
      {"side path only: the outer half, no door for a secret door", 3, false, true, 31,
       {{150, 143, kWhite}, {104, 200, kWhite}, {128, 200, kBlack}, {200, 167, kBlack}}},
      {"side path only: the outer half with a door", 2, false, true, 0,
       {{150, 143, kWhite}, {128, 200, kWhite}, {150, 167, kWhite}}},
      {"front path only: the inner half with the secret door shown", 3, true, false, 31,
       {{200, 143, kWhite}, {248, 200, kWhite}, {200, 167, kWhite}, {224, 200, kWhite},
        {150, 143, kBlack}}},
      {"front path only: the secret door hidden without the light", 3, true, false, 0,
       {{200, 143, kWhite}, {200, 167, kBlack}, {224, 200, kBlack}}},
  };
  for (const Case& c : cases) {
    tables().map_cells = MapCells{};
    SetSouth(14, 17, c.code);
    if (c.left_side_wall) SetWest(15, 15, 1);
    if (c.front_left_wall) SetWest(15, 16, 1);
    Look(15, 15, 0, c.light);
    ExpectPixels(c.pixels, c.what);
  }
}

TEST_F(Map3dTest, DarknessAheadLeavesTheOuterEdgesOfDepthOneToTheirSidePaths) {
  SetFeature(10, 11, 0, 6);
  SetSouth(9, 12, 1);   // slot 6: a wall
  SetSouth(11, 12, 2);  // slot 7: a door
  Look(10, 10, 0);
  ExpectPixels({{320, 215, kGrey}, {150, 143, kWhite}, {104, 200, kWhite}, {490, 143, kWhite},
                {536, 200, kWhite}, {512, 200, kWhite}, {248, 143, kGrey}},
               "side parts beside the dark square");
}

TEST_F(Map3dTest, AnOpenOuterEdgeOntoDarknessIsFilledByTheOpenEdgesAlone) {
  // Slot 6 open onto the dark square (14, 17), with the square ahead (15, 16) dark too.
  SetFeature(14, 17, 0, 6);
  SetFeature(15, 16, 0, 6);
  Look(15, 15, 0);
  EXPECT_EQ(ColourAt(105, 144), kGrey);
  EXPECT_EQ(ColourAt(247, 286), kGrey);
  EXPECT_EQ(ColourAt(104, 200), kBlack);
  // With the left side edge of depth 0 closed only the front path remains, and it is not
  // clear (the square ahead is dark), so slot 6 is not drawn at all.
  SetWest(15, 15, 1);
  Look(15, 15, 0);
  EXPECT_EQ(ColourAt(150, 200), kBlack);
}

TEST_F(Map3dTest, NightVisionOfTheMembersWhoCanActOpensTheFarDepths) {
  BuildCorridors();
  struct Case {
    const char* what;
    int status, night_vision;
    int depth2_colour, depth3_colour;
  };
  const Case cases[] = {
      {"well, night vision 1", 1, 1, kWhite, kBlack},
      {"poisoned, night vision 2", 1001, 2, kWhite, kWhite},
      {"asleep", 11, 2, kBlack, kBlack},
      {"paralysed", 101, 2, kBlack, kBlack},
      {"dead", 20000, 2, kBlack, kBlack},
  };
  for (const Case& c : cases) {
    tables().races.Set(3, race_field::kNightVision, c.night_vision);
    PlaceParty(5, 2, 0);
    tables().characters.Set(0, character_field::kStatus, c.status);
    tables().characters.Set(0, character_field::kRace, 3);
    screen().Clear();
    MAP3D(game());
    EXPECT_EQ(ColourAt(284, 215), c.depth2_colour) << c.what;
    EXPECT_EQ(ColourAt(302, 215), c.depth3_colour) << c.what;
  }
}

TEST_F(Map3dTest, EffectsEndWithACasterWhoCannotAct) {
  BuildRoom();
  PlaceParty(10, 10, 0);
  tables().party.Set(party_field::kSize, 2);
  SetMemberRecord(tables().party, 2, 3);  // record 3
  tables().characters.Set(3, character_field::kStatus, 11);  // asleep
  tables().characters.Set(0, character_field::kProtection, 5);
  tables().characters.Set(3, character_field::kProtection, 5);
  tables().party.Set(party_field::kLight, 3031);  // cast by record 3: kind 3, range 1
  tables().party.Set(party_field::kProtection, 3004);
  tables().party.Set(party_field::kIdentification, 5002);  // cast by someone else
  tables().party.Set(party_field::kTimedLight, 22999);
  screen().Clear();
  MAP3D(game());
  EXPECT_EQ(tables().party.Get(party_field::kLight), 0);
  EXPECT_EQ(tables().party.Get(party_field::kTimedLight), 0);
  EXPECT_EQ(tables().party.Get(party_field::kProtection), 0);
  EXPECT_EQ(tables().characters.Get(0, character_field::kProtection), 0);
  EXPECT_EQ(tables().characters.Get(3, character_field::kProtection), 0);
  EXPECT_EQ(tables().party.Get(party_field::kIdentification), 5002);
  // The light ended before the drawing, so the secret door is a wall.
  EXPECT_EQ(ColourAt(68, 200), kBlack);
}

TEST_F(Map3dTest, AnEffectWithoutCasterCountsAsCastByRecordZero) {
  PlaceParty(10, 10, 0);
  tables().party.Set(party_field::kSize, 2);
  SetMemberRecord(tables().party, 1, 0);
  SetMemberRecord(tables().party, 2, 1);
  tables().characters.Set(0, character_field::kStatus, 20000);  // record 0 is dead
  tables().characters.Set(1, character_field::kStatus, 1);
  tables().characters.Set(1, character_field::kProtection, 4);
  tables().party.Set(party_field::kTimedLight, 21500);
  MAP3D(game());
  EXPECT_EQ(tables().party.Get(party_field::kTimedLight), 0);
  EXPECT_EQ(tables().characters.Get(1, character_field::kProtection), 0);
}

TEST_F(Map3dTest, EffectIndicatorRowAndPositionLine) {
  PlaceParty(5, 12, 1, 3);
  tables().initial_shop_stock.Cell(0) = 5;
  MAP3D(game());
  EXPECT_EQ(screen().GridRow(0), std::string(61, ' ') + " 3階 北12 東 5 東向");

  tables().party.Set(party_field::kTimedLight, 1001);
  tables().party.Set(party_field::kIdentification, 7);
  tables().party.Set(party_field::kInvisible, 1);
  MAP3D(game());
  EXPECT_EQ(screen().GridRow(0).substr(0, 20), std::string(20, ' '));
  EXPECT_EQ(screen().GridColourAt(20, 0), 6);
  const std::string row = screen().GridRow(0);
  EXPECT_NE(row.find("照明"), std::string::npos);
  EXPECT_NE(row.find("識別"), std::string::npos);
  EXPECT_NE(row.find("透明"), std::string::npos);
  EXPECT_EQ(row.find("防御"), std::string::npos);
  EXPECT_EQ(row.find("浮遊"), std::string::npos);

  // A second light whose steps are used up leaves the light label off.
  tables().party.Set(party_field::kTimedLight, 1000);
  MAP3D(game());
  EXPECT_EQ(screen().GridRow(0).find("照明"), std::string::npos);
}

TEST_F(Map3dTest, PositionLineOnlyWithCoordinatesShownAndLocatingAllowed) {
  PlaceParty(5, 12, 1, 3);
  struct Case {
    int map_mode, locating_rule, test_play;
    const char* expected_tail;
  };
  const Case cases[] = {
      {5, 0, 0, " 3階 北12 東 5 東向"},
      {5, 1, 0, " 3階 北12 東 5 東向"},
      {5, 2, 0, ""},
      {2, 0, 0, ""},
      {5, 0, 2, "３キーで２Ｄ表示"},
  };
  for (const Case& c : cases) {
    screen().Clear();
    tables().initial_shop_stock.Cell(0) = static_cast<Number>(c.map_mode);
    tables().floor_settings[floor_setting::kLocating] = static_cast<Number>(c.locating_rule);
    game().control(ca::kTestPlay) = static_cast<Number>(c.test_play);
    MAP3D(game());
    const std::string row = screen().GridRow(0);
    const std::string tail = c.expected_tail;
    EXPECT_TRUE(row.size() >= tail.size() && row.compare(row.size() - tail.size(), tail.size(), tail) == 0)
        << "map mode " << c.map_mode << ", rule " << c.locating_rule << ": " << row;
    EXPECT_EQ(row.rfind("テストプレイ", 0) == 0, c.test_play > 0);
  }
}

TEST_F(Map3dTest, PartyPanelBackgroundInDisplayModeOne) {
  PlaceParty(10, 10, 0);
  game().control(ca::kDisplayMode) = 1;
  for (int limit : {8, 1}) {
    screen().Clear();
    tables().settings.Set(setting::kPartySize, limit);
    MAP3D(game());
    const int bottom = 18 * limit + 287;
    EXPECT_EQ(ColourAt(62, 286), 13) << limit;
    EXPECT_EQ(ColourAt(639, bottom), 13) << limit;
    EXPECT_EQ(ColourAt(300, bottom + 1), kBlack) << limit;
  }
  // The black box covers what the view drew there.
  SetWest(10, 10, 1);
  MAP3D(game());
  EXPECT_EQ(ColourAt(32, 300), kWhite);
  EXPECT_EQ(ColourAt(126, 300), kBlack);

  // Limits no editor writes: two thousand million strips reach past the window's bottom, as
  // many below none past its top.
  screen().Clear();
  tables().settings.Set(setting::kPartySize, 2000000000);
  MAP3D(game());
  EXPECT_EQ(ColourAt(62, 431), 13);
  EXPECT_EQ(ColourAt(639, 431), 13);
  EXPECT_EQ(ColourAt(300, 431), kBlack);
  screen().Clear();
  tables().settings.Set(setting::kPartySize, -2000000000);
  MAP3D(game());
  EXPECT_EQ(ColourAt(62, 0), 13);
  EXPECT_EQ(ColourAt(300, 286), 13);
  EXPECT_EQ(ColourAt(300, 0), kBlack);
}

}  // namespace
}  // namespace tavro::view
