// The view panel: the half-size view from the party, from the editor cursor with and without
// darkness, the greyed panel in darkness, and what it leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/view_tables.hpp"
#include "view/views.hpp"
#include "view_fixture.hpp"

namespace tavro::view {
namespace {

class Xmap2Test : public ViewTest {
 protected:
  void Panel(int map_mode) {
    game().control(ca::kMapMode) = static_cast<Number>(map_mode);
    screen().Clear();
    XMAP2(game());
  }
  void PutCursor(int x, int y, int facing) {
    state().editor[ep::kCursorX] = static_cast<Number>(x);
    state().editor[ep::kCursorY] = static_cast<Number>(y);
    state().editor[ep::kCursorFacing] = static_cast<Number>(facing);
  }};

TEST_F(Xmap2Test, PartyViewInTheCorridorFromEveryFacing) {
  BuildCorridors();
  struct Viewer {
    int x, y, facing;
  };
  for (const Viewer& v : {Viewer{5, 2, 0}, Viewer{2, 12, 1}, Viewer{5, 5, 2}, Viewer{5, 12, 3}}) {
    PlaceParty(v.x, v.y, v.facing);
    tables().party.Set(party_field::kLight, 0);
    Panel(2);
    ExpectPixels({{351, 98, kWhite}, {639, 292, kWhite}, {423, 200, kWhite}, {410, 110, kWhite},
                  {459, 195, kWhite}, {531, 195, kWhite}, {477, 195, kBlack}, {495, 195, kBlack}},
                 "no light, facing " + std::to_string(v.facing));
    tables().party.Set(party_field::kLight, 23);
    Panel(2);
    ExpectPixels({{477, 195, kWhite}, {486, 195, kWhite}, {495, 186, kWhite}, {495, 204, kWhite}},
                 "range 3, facing " + std::to_string(v.facing));
  }
}

TEST_F(Xmap2Test, DarknessGreysThePanelOrTheSquaresAheadByViewer) {
  BuildCorridors();
  SetFeature(5, 3, 0, 6);   // the square ahead of (5, 2) facing north
  SetFeature(12, 12, 0, 6);  // a dark square to stand on
  SetFeature(13, 12, 1, 6);  // dark in the second slot only
  struct Case {
    const char* what;
    int map_mode;
    int x, y, facing;  // the party, or the cursor in the cursor views
    int light;
    std::vector<Pixel> pixels;
  };
  const std::vector<Case> cases{
      {"party, dark ahead", 2, 5, 2, 0, 0, {{495, 195, kGrey}, {423, 200, kWhite}}},
      {"party on a dark square", 2, 12, 12, 0, 0, {{495, 195, kGrey}, {353, 100, kGrey}, {351, 98, kWhite}}},
      {"party on a dark square with a light of kind 3", 2, 12, 12, 0, 31, {{353, 100, kBlack}}},
      {"party on a dark square with a light of kind 2", 2, 12, 12, 0, 21, {{353, 100, kBlack}}},
      {"cursor view sees through darkness", 0, 5, 2, 0, 0,
       {{495, 195, kBlack}, {459, 195, kWhite}, {477, 195, kWhite}, {486, 195, kWhite}, {495, 186, kWhite}}},
      {"darkness cursor view keeps it dark even with the party's light", 99, 5, 2, 0, 24,
       {{495, 195, kGrey}, {459, 195, kGrey}}},
      {"darkness cursor view on a dark square", 99, 12, 12, 0, 0, {{353, 100, kGrey}}},
      {"darkness cursor view on second-slot darkness draws the view", 99, 13, 12, 1, 0,
       {{353, 100, kBlack}}},
  };
  for (const Case& c : cases) {
    PlaceParty(c.map_mode == 2 ? c.x : 17, c.map_mode == 2 ? c.y : 17, c.map_mode == 2 ? c.facing : 1);
    PutCursor(c.x, c.y, c.facing);
    tables().party.Set(party_field::kLight, c.light);
    Panel(c.map_mode);
    ExpectPixels(c.pixels, c.what);
    EXPECT_EQ(ToInteger(game().control(ca::kMapMode)), c.map_mode) << c.what;
  }
  // The darkness cursor view puts the party back where it stood.
  EXPECT_EQ(tables().party.Get(party_field::kFloorFacing), 101);
  EXPECT_EQ(tables().party.Get(party_field::kSquare), 1717);
}

TEST_F(Xmap2Test, EffectsEndAfterTheNearDepthsAndTheSecondLightStays) {
  BuildCorridors();
  SetWest(5, 2, 3);  // a secret door on the left side of depth 0
  SetWest(5, 4, 3);  // and one on the left side of depth 2
  PlaceParty(5, 2, 0);
  tables().characters.Set(0, character_field::kStatus, 11);  // the caster, record 0, is asleep
  tables().party.Set(party_field::kLight, 33);                  // kind 3, range 3
  tables().party.Set(party_field::kTimedLight, 22500);
  Panel(2);
  EXPECT_EQ(tables().party.Get(party_field::kLight), 0);
  EXPECT_EQ(tables().party.Get(party_field::kTimedLight), 22500);
  // Secret doors follow the light as it stood at entry, at every depth drawn.
  ExpectPixels({{369, 200, kWhite}, {463, 195, kWhite}}, "secret doors");
  // Depth 3 needs range 3, which ended with the light; the second light's range 2 reaches
  // depth 2 only.
  ExpectPixels({{477, 195, kWhite}, {486, 195, kBlack}}, "depths");
}

TEST_F(Xmap2Test, TestPlayDrawsThePartyViewAndItsCaption) {
  BuildCorridors();
  PlaceParty(5, 2, 0);
  PutCursor(12, 12, 0);
  game().control(ca::kTestPlay) = 3;
  screen().SetTextColour(6);
  Panel(0);
  ExpectPixels({{423, 200, kWhite}}, "the party's view");
  EXPECT_EQ(ToInteger(game().control(ca::kMapMode)), 0);
  EXPECT_EQ(screen().GridRow(0),
            std::string(9, ' ') + "テストプレイ　　　　　　　　　　　　３キーで３Ｄ表示画面に戻ります");
  EXPECT_EQ(screen().GridColourAt(9, 0), 6);

  // In the maker after a test play the cursor view is drawn and no caption.
  game().control(ca::kTestPlay) = 1;
  PutCursor(5, 2, 0);
  Panel(0);
  EXPECT_EQ(screen().GridRow(0), "");
  ExpectPixels({{423, 200, kWhite}}, "the cursor's view");
}

TEST_F(Xmap2Test, OuterEdgeFiguresAtHalfSize) {
  // A secret door at slot 11 seen through the front path only, the light showing it.
  SetSouth(14, 18, 3);
  SetWest(15, 16, 1);  // closes the side path of slot 11 (slot 8)
  PlaceParty(15, 15, 0);
  tables().party.Set(party_field::kLight, 32);
  Panel(2);
  ExpectPixels({{468, 177, kWhite}, {477, 195, kWhite}, {465, 183, kWhite}, {471, 200, kWhite},
                {450, 177, kBlack}},
               "front part with its door");
  // Slot 11 open onto darkness with only the side path's edges open.
  tables().map_cells = MapCells{};
  SetFeature(14, 18, 0, 6);
  SetWest(15, 17, 1);  // slot 13 closed: the front path's edges are not all open
  Panel(2);
  ExpectPixels({{442, 178, kGrey}, {458, 212, kGrey}, {460, 195, kBlack}}, "side part fill");
}

}  // namespace
}  // namespace tavro::view
