// The floor map: edges from both sides with their doors, secret and one-way marks, the wrap
// of the grid, visited marks, darkness, letters, legend, position texts and marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenario/terms.hpp"
#include "view/view_tables.hpp"
#include "view/views.hpp"
#include "view_fixture.hpp"

namespace tavro::view {
namespace {

class XmapTest : public ViewTest {
 protected:
  XmapTest() {
    tables().initial_shop_stock.Cell(0) = 4;  // complete
    PlaceParty(2, 8, 0);
  }

  // The map key of the labyrinth: a one-off map that waits and clears; the checks look at the
  // screen as it stood at the wait.
  const platform::Screen& MapKey() {
    input_.Reset();
    game().control(ca::kMapKeyDrawing) = 1;
    XMAP(game());
    EXPECT_EQ(input_.waits(), 1);
    return *input_.at_wait();
  }
  // The map that a map spell keeps on screen.
  const platform::Screen& ContinuousMap() {
    input_.Reset();
    game().control(ca::kMapKeyDrawing) = 0;
    game().control(ca::kMapMode) = 2;
    XMAP(game());
    EXPECT_EQ(input_.waits(), 0);
    return screen();
  }
  // Any call: the map setting, the map key flag, the map mode and test play as given; the
  // screen as the player sees it, at the wait when there is one.
  const platform::Screen& DrawMap(int map_display_mode, int map_key, int map_mode, int test_play) {
    screen().Clear();
    input_.Reset();
    tables().initial_shop_stock.Cell(0) = static_cast<Number>(map_display_mode);
    game().control(ca::kMapKeyDrawing) = static_cast<Number>(map_key);
    game().control(ca::kMapMode) = static_cast<Number>(map_mode);
    game().control(ca::kTestPlay) = static_cast<Number>(test_play);
    XMAP(game());
    return input_.at_wait() ? *input_.at_wait() : screen();
  }
  const platform::Screen& TestPlayMap() {
    input_.Reset();
    game().control(ca::kMapKeyDrawing) = 0;
    game().control(ca::kTestPlay) = 3;
    XMAP(game());
    return screen();
  }

  // Whether a text was drawn on the plane at (x, y), in colour 13 at magnification 1.
  static bool HasLetter(const platform::Screen& shown, int x, int y, const std::string& letter) {
    const auto& texts = shown.PlaneTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const platform::PlaneText& t) {
      return t.x == x && t.y == y && t.text == letter && t.colour == 13 && t.mx == 1 && t.my == 1;
    });
  }

  // Row r of the text grid from column c on.
  static std::string GridFrom(const platform::Screen& shown, int column, int row) {
    const std::string line = shown.GridRow(row);
    return line.size() > static_cast<std::size_t>(column) ? line.substr(static_cast<std::size_t>(column)) : "";
  }
};

// The map's edge marks. Cell (x, y) has its base point at (16 x, 18 (21 - y)).
TEST_F(XmapTest, EdgesAreDrawnFromBothCellsWithTheirMarks) {
  SetWest(5, 5, 1);    // base (80, 288)
  SetSouth(3, 3, 2);   // base (48, 324); its southern neighbour (48, 342)
  SetWest(10, 10, 3);  // base (160, 198)
  SetWest(12, 12, 9);  // base (192, 162): passable westwards
  SetWest(0, 7, 1);    // on the seam between columns 19 and 0
  SetSouth(4, 0, 1);   // on the seam between rows 0 and 19
  SetWest(14, 3, 5);   // base (224, 324): a door passable westwards
  SetWest(16, 3, 16);  // transparent both ways: nothing
  SetSouth(16, 9, 40);  // no such code: a wall

  const std::vector<Pixel> both_views{
      {99, 296, kWhite},  {98, 296, kWhite},                      // wall, both sides
      {71, 340, kWhite},  {75, 339, kWhite},  {71, 343, kWhite},  // door from both cells
      {75, 344, kWhite},  {68, 341, kWhite},  {83, 342, kWhite},
      {179, 206, kWhite}, {178, 206, kWhite},                     // secret door lines
      {19, 260, kWhite},  {338, 260, kWhite},                     // the column seam
      {90, 395, kWhite},  {90, 36, kWhite},                       // the row seam
      {243, 330, kWhite}, {245, 330, kWhite}, {242, 330, kWhite},  // one-way door: box east
      {240, 330, kBlack},                                          // and none to the west
      {275, 330, kBlack}, {274, 330, kBlack},                     // transparent both ways
      {280, 233, kWhite}, {280, 234, kWhite},                     // code 40 is a wall
  };
  ExpectPixels(ContinuousMap(), both_views, "continuous map");
  ExpectPixels(screen(),
               {{180, 206, kBlack}, {177, 206, kBlack},  // the plain view hides secrets
                {211, 170, kBlack}, {210, 170, kWhite}},  // one-way opening: line on closed side
               "continuous map, plain view");

  screen().Clear();
  ExpectPixels(TestPlayMap(), both_views, "test play");
  ExpectPixels(screen(),
               {{180, 206, kWhite}, {177, 206, kWhite},  // the true view shows them
                {211, 170, kWhite}, {211, 164, kBlack},  // the one-way mark on the open side
                {212, 170, kWhite}, {210, 170, kBlack}},
               "test play, true view");
}

TEST_F(XmapTest, ALightOfKindThreeGivesTheTrueViewInPlay) {
  SetWest(10, 10, 3);
  tables().party.Set(party_field::kLight, 34);
  ExpectPixels(ContinuousMap(), {{180, 206, kWhite}}, "kind 3");
  tables().party.Set(party_field::kLight, 24);
  screen().Clear();
  ExpectPixels(ContinuousMap(), {{180, 206, kBlack}}, "kind 2");
}

TEST_F(XmapTest, VisitedMarksAndUnvisitedCellsByDetail) {
  SetWest(5, 5, 1);
  MarkVisited(1, 4, 5);  // base (64, 288): its east side is the wall
  MarkVisited(2, 5, 5);  // another floor's digit
  // Detail 2 (the walked part): the unvisited cell is skipped, its visited neighbour shows
  // the wall from its own side and its white point.
  tables().initial_shop_stock.Cell(0) = 1;
  const platform::Screen& walked = MapKey();
  ExpectPixels(walked,
               {{98, 296, kWhite}, {99, 296, kBlack}, {91, 297, kWhite}, {92, 298, kWhite},
                {90, 297, kBlack}},
               "walked part");
}

TEST_F(XmapTest, EveryCellAtDetailThreeAndNoPointsOnTheContinuousMap) {
  SetWest(5, 5, 1);
  MarkVisited(1, 4, 5);
  tables().initial_shop_stock.Cell(0) = 2;
  ExpectPixels(MapKey(), {{98, 296, kWhite}, {99, 296, kWhite}, {91, 297, kWhite}}, "detail 3");
  screen().Clear();
  ExpectPixels(ContinuousMap(), {{99, 296, kWhite}, {91, 297, kBlack}}, "continuous");
  screen().Clear();
  game().control(ca::kMapMode) = 0;
  ExpectPixels(TestPlayMap(), {{90, 296, kMagenta}, {91, 297, kMagenta}, {92, 297, kBlack}},
               "test play");
}

TEST_F(XmapTest, DarkCellsAreHiddenOnlyWithoutALightUnderTheSpellAndTheContinuousMap) {
  SetFeature(6, 6, 0, 6);  // base (96, 270)
  SetWest(6, 6, 1);
  struct Case {
    const char* what;
    int map_key, light, second_light;
    int colour;
  };
  const Case cases[] = {
      {"map spell, no light", 0, 0, 0, kBlack},
      {"map spell, light of kind 3", 0, 31, 0, kBlack},
      {"map spell, light of kind 2", 0, 21, 0, kWhite},
      {"map spell, second light 15000", 0, 0, 15000, kBlack},
      {"map spell, second light 15001", 0, 0, 15001, kWhite},
      {"map key, no light", 1, 0, 0, kWhite},
  };
  for (const Case& c : cases) {
    input_.Reset();
    game().control(ca::kMapKeyDrawing) = static_cast<Number>(c.map_key);
    game().control(ca::kMapSpellDetail) = 3;
    tables().party.Set(party_field::kLight, c.light);
    tables().party.Set(party_field::kTimedLight, c.second_light);
    XMAP(game());
    ASSERT_TRUE(input_.at_wait().has_value()) << c.what;
    const platform::Screen& shown = *input_.at_wait();
    EXPECT_EQ(ColourAt(shown, 115, 275), c.colour) << c.what;
    EXPECT_EQ(ColourAt(shown, 114, 275), kWhite) << c.what << ": the neighbour's side";
    EXPECT_EQ(HasLetter(shown, 116, 270, "?"), c.colour == kWhite) << c.what;
  }
}

// Codes 2, 7 and 12 in the first slot and 32 in the second slot of cells on the top row.
TEST_F(XmapTest, FeatureLettersBySetAndSlot) {
  SetFeature(0, 19, 0, 2);   // base (0, 36)
  SetFeature(1, 19, 0, 12);  // base (16, 36)
  SetFeature(2, 19, 1, 32);  // base (32, 36): second slot only
  SetFeature(3, 19, 0, 7);   // base (48, 36), both slots
  SetFeature(3, 19, 1, 18);
  MarkVisited(1, 0, 19);
  MarkVisited(1, 1, 19);
  MarkVisited(1, 2, 19);
  MarkVisited(1, 3, 19);
  struct Case {
    const char* call;
    int map_display_mode, map_key, test_play;
    std::vector<const char*> letters;  // at (20, 36), (36, 36), (60, 36), (68, 36), (76, 36)
  };
  const std::vector<Case> cases{
      {"map key, complete map: reduced set", 4, 1, 0, {"E", "W", "W", "U", "W"}},
      {"map key, detail 4: core set", 3, 1, 0, {"E", "", "", "U", ""}},
      {"map spell: core set", 4, 0, 0, {"E", "", "", "U", ""}},
      {"test play's map view: full set", 4, 0, 3, {"E", "K", "", "U", "S"}},
      {"map key in test play: reduced set", 4, 1, 3, {"E", "W", "W", "U", "W"}},
  };
  const int xs[] = {20, 36, 60, 68, 76};
  const char* all[] = {"E", "W", "K", "U", "S"};
  for (const Case& c : cases) {
    const platform::Screen& shown = DrawMap(c.map_display_mode, c.map_key, 0, c.test_play);
    for (int i = 0; i < 5; ++i) {
      for (const char* letter : all) {
        EXPECT_EQ(HasLetter(shown, xs[i], 36, letter), std::string(c.letters[static_cast<std::size_t>(i)]) == letter)
            << c.call << ": letter " << letter << " at x " << xs[i];
      }
    }
  }
}

TEST_F(XmapTest, MapKeyShowsNoLettersOnUnvisitedCellsBelowDetailFour) {
  SetFeature(0, 19, 0, 8);
  tables().initial_shop_stock.Cell(0) = 2;  // detail 3
  EXPECT_FALSE(HasLetter(MapKey(), 20, 36, "D"));
  MarkVisited(1, 0, 19);
  EXPECT_TRUE(HasLetter(MapKey(), 20, 36, "D"));
}

TEST_F(XmapTest, LegendLabelsTheAltarWithTheAltarsWord) {
  const platform::Screen& shown = MapKey();
  EXPECT_EQ(GridFrom(shown, 57, 1), "U  登り階段");
  EXPECT_EQ(GridFrom(shown, 57, 4), "?  暗黒地帯");
  EXPECT_EQ(GridFrom(shown, 57, 5), "W  ワープ");
  EXPECT_EQ(GridFrom(shown, 57, 18), "A  呪文封じ");
  EXPECT_EQ(GridFrom(shown, 57, 19), "I  アイテム");
  EXPECT_EQ(GridFrom(shown, 57, 20), "G  祭壇");
  EXPECT_EQ(GridFrom(shown, 57, 22), "M  モンスター");
  EXPECT_EQ(shown.GridColourAt(57, 20), 6);
  EXPECT_TRUE(HasLetter(shown, 456, 414, "N  泥沼"));

  state().terms[term::kAltar] = "神殿";
  EXPECT_EQ(GridFrom(MapKey(), 57, 20), "G  神殿");
}

TEST_F(XmapTest, LegendRowsByCaller) {
  struct Case {
    const char* call;
    int map_display_mode, map_key, map_mode;
    bool rows_1_to_3, row_4, row_20;
  };
  const Case cases[] = {
      {"map key, detail 4", 3, 1, 0, true, true, false},
      {"map key, complete", 4, 1, 0, true, true, true},
      {"map spell", 4, 0, 0, true, false, false},
      {"continuous map", 4, 0, 2, true, false, false},
  };
  for (const Case& c : cases) {
    const platform::Screen& shown = DrawMap(c.map_display_mode, c.map_key, c.map_mode, 0);
    EXPECT_EQ(GridFrom(shown, 57, 3) == "E  エレベーター", c.rows_1_to_3) << c.call;
    EXPECT_EQ(GridFrom(shown, 57, 4) == "?  暗黒地帯", c.row_4) << c.call;
    EXPECT_EQ(GridFrom(shown, 57, 20) == "G  祭壇", c.row_20) << c.call;
  }
}

TEST_F(XmapTest, PositionTextsAndMarker) {
  PlaceParty(0, 19, 3, 10);
  const platform::Screen& shown = MapKey();
  EXPECT_EQ(GridFrom(shown, 54, 8), "地下 10 階");
  EXPECT_EQ(GridFrom(shown, 54, 10), "北に 19");
  EXPECT_EQ(GridFrom(shown, 54, 11), "東に 0");
  EXPECT_EQ(GridFrom(shown, 62, 12), "の所にいます");
  EXPECT_EQ(GridFrom(shown, 54, 14), "西を向いています");
  EXPECT_TRUE(screen().GridRow(8).empty()) << "the one-off map clears the window after its wait";

  // The marker of cell (0, 19): x0 = 24, y0 = 42, the tip to the west.
  ExpectPixels(shown, {{24, 45, 11}, {30, 42, 11}, {30, 48, 11}, {24, 42, kBlack}, {24, 48, kBlack}},
               "facing west");
  struct Case {
    int facing;
    std::vector<Pixel> pixels;
  };
  const std::vector<Case> cases{
      {0, {{27, 42, 11}, {24, 48, 11}, {30, 48, 11}, {24, 42, kBlack}, {30, 42, kBlack}}},
      {1, {{30, 45, 11}, {24, 42, 11}, {24, 48, 11}, {30, 42, kBlack}, {30, 48, kBlack}}},
      {2, {{24, 42, 11}, {27, 48, 11}, {30, 42, 11}, {24, 48, kBlack}, {30, 48, kBlack}}},
  };
  for (const Case& c : cases) {
    PlaceParty(0, 19, c.facing, 10);
    ExpectPixels(MapKey(), c.pixels, "facing " + std::to_string(c.facing));
  }
}

TEST_F(XmapTest, ContinuousMapStaysWithItsTextsLowerAndTheEffectRow) {
  PlaceParty(5, 12, 1, 3);
  tables().party.Set(party_field::kProtection, 3004);
  const platform::Screen& shown = ContinuousMap();
  EXPECT_EQ(GridFrom(shown, 54, 17), "地下 3 階");
  EXPECT_EQ(GridFrom(shown, 34, 22), "");
  const std::string effects = GridFrom(shown, 49, 1);
  EXPECT_EQ(effects.substr(0, 4), "    ");
  EXPECT_EQ(GridFrom(shown, 55, 1).substr(0, 6), "防御");
  EXPECT_EQ(effects.find("照明"), std::string::npos);
  EXPECT_EQ(effects.find("識別"), std::string::npos);
  EXPECT_EQ(shown.GridColourAt(55, 1), 6);
  EXPECT_EQ(shown.GridRow(2).substr(0, 2), "  ") << "no grid numbers on the continuous map";
  EXPECT_EQ(ToInteger(game().control(ca::kMapMode)), 2);
}

TEST_F(XmapTest, TestPlayMapKeepsTheRestOfTheWindowAndRestoresTheMapMode) {
  game().control(ca::kMapMode) = 0;
  screen().FillBox(0, 0, 639, 431, 4);
  TestPlayMap();
  EXPECT_EQ(ColourAt(19, 36), kBlack);
  EXPECT_EQ(ColourAt(400, 300), 4);
  EXPECT_EQ(ToInteger(game().control(ca::kMapMode)), 0);
  EXPECT_EQ(input_.waits(), 0);
  EXPECT_EQ(screen().GridRow(2).substr(0, 2), "19");
  EXPECT_EQ(GridFrom(screen(), 43, 2).substr(0, 2), "  ");
  EXPECT_EQ(GridFrom(screen(), 0, 1).substr(0, 6), "   0 1");
  EXPECT_EQ(GridFrom(screen(), 54, 17), "地下 1 階");

  // In the wire-frame test play the right-hand numbers are printed too.
  game().control(ca::kTestPlay) = 2;
  XMAP(game());
  EXPECT_EQ(GridFrom(screen(), 43, 2).substr(0, 2), "19");
}

TEST_F(XmapTest, LocatingRulesAndTheCoordinatesOnlyView) {
  PlaceParty(5, 12, 1, 3);
  tables().floor_settings[floor_setting::kLocating] = 2;
  screen().FillBox(0, 0, 10, 10, 4);
  game().control(ca::kMapMode) = 7;
  XMAP(game());
  EXPECT_EQ(input_.waits(), 0);
  EXPECT_EQ(ColourAt(5, 5), 4) << "no locating at all: nothing is drawn or cleared";
  EXPECT_EQ(ToInteger(game().control(ca::kMapMode)), 7);

  for (int rule_or_detail : {1, 0}) {
    tables().floor_settings[floor_setting::kLocating] = static_cast<Number>(rule_or_detail);
    tables().initial_shop_stock.Cell(0) = rule_or_detail == 1 ? 4 : 5;  // detail 5, or coordinates only
    game().control(ca::kMapSpellDetail) = 3;
    game().control(ca::kMapMode) = 0;
    if (rule_or_detail == 0) game().control(ca::kMapSpellDetail) = 1;
    input_.Reset();
    XMAP(game());
    ASSERT_TRUE(input_.at_wait().has_value());
    const platform::Screen& shown = *input_.at_wait();
    EXPECT_EQ(GridFrom(shown, 34, 16), "地下 3 階") << rule_or_detail;
    EXPECT_EQ(GridFrom(shown, 42, 20), "の所にいます") << rule_or_detail;
    EXPECT_EQ(GridFrom(shown, 34, 22), "東を向いています") << rule_or_detail;
    EXPECT_EQ(shown.GridRow(1), "") << rule_or_detail;
    EXPECT_TRUE(screen().GridRow(16).empty());
  }

  // A test play draws the whole map all the same, then waits and clears without the marker.
  tables().floor_settings[floor_setting::kLocating] = 2;
  input_.Reset();
  game().control(ca::kTestPlay) = 3;
  XMAP(game());
  ASSERT_TRUE(input_.at_wait().has_value());
  EXPECT_EQ(GridFrom(*input_.at_wait(), 54, 17), "地下 3 階");
  EXPECT_EQ(ColourAt(*input_.at_wait(), 16 * 5 + 27, 18 * 9 + 9), kBlack) << "no marker";
}

}  // namespace
}  // namespace tavro::view
