// XMAP2: the first-person view at half size in the panel beside the map, from the party or
// from the floor editor's cursor.
#include "view/party_sight.hpp"
#include "view/saved_value.hpp"
#include "view/view_drawing.hpp"
#include "view/view_tables.hpp"
#include "view/views.hpp"

namespace tavro {
namespace {

// Panel modes, as ControlArray 41 holds them during the drawing.
constexpr int kCursorView = 0;
constexpr int kDarknessCursorView = view::kMapModeStoredDarkness;
// What a running test play puts into ControlArray 41 so that the party view is drawn.
constexpr int kTestPlayPartyView = 4;

constexpr int kWhite = 15;
constexpr int kGrey = 1;
constexpr int kBlack = 0;

void ClassifyFromCursor(Game& game, int slot) {
  game.state.editor[ep::kViewSlot] = static_cast<Number>(slot);
  CALC2(game);
}

// CALC sees from the party's place, so the cursor stands there for the one call.
void ClassifyFromCursorInDarkness(Game& game, int slot) {
  const EditorParams& editor = game.state.editor;
  PartyState& party = game.state.tables.party;
  game.control(ca::kViewSlot) = static_cast<Number>(slot);
  const view::SavedValue floor_facing(party.Cell(party_field::kFloorFacing.cell));
  const view::SavedValue square(party.Cell(party_field::kSquare.cell));
  party.Set(party_field::kFloorFacing, ToInteger(editor[ep::kCursorFacing]));
  party.Set(party_field::kSquare, SquareCode(ToInteger(editor[ep::kCursorX]),
                                             ToInteger(editor[ep::kCursorY])));
  CALC(game);
}

// Only the first feature slot of the viewer's own square is looked at here.
bool ViewerInDarkness(Game& game, int mode) {
  const ScenarioTables& tables = game.state.tables;
  const EditorParams& editor = game.state.editor;
  if (mode == kCursorView) return false;
  if (mode == kDarknessCursorView) {
    return FeatureCodeAt(tables.map_cells, ToInteger(editor[ep::kCursorX]),
                         ToInteger(editor[ep::kCursorY]), 0) == feature::kDark;
  }
  const int square = tables.party.Get(party_field::kSquare);
  return FeatureCodeAt(tables.map_cells, SquareX(square), SquareY(square), 0) == feature::kDark &&
         view::LightKind(tables) < 2 && tables.party.Get(party_field::kTimedLight) < 20000;
}

void DrawPanelView(Game& game, int mode) {
  ScenarioTables& tables = game.state.tables;
  if (ViewerInDarkness(game, mode)) {
    game.screen().FillBox(352, 99, 638, 291, kGrey);
    return;
  }
  auto classify = mode == kCursorView           ? ClassifyFromCursor
                  : mode == kDarknessCursorView ? ClassifyFromCursorInDarkness
                                                : view::ClassifyFromParty;
  // Secret doors follow the party's lights in every mode, as they stand at entry.
  const view::ViewPass pass{game, view::kPanelViewFigures, classify, mode != kCursorView,
                            view::SecretDoorsShown(tables)};
  view::DrawNearDepths(pass);
  // The cursor views see as far as the corridor is open; the party ends its fallen casters'
  // effects only now, so the far depths see by the lights that remain. The second light is
  // not ended here.
  int sight_depth = 3;
  if (mode != kCursorView && mode != kDarknessCursorView) {
    view::EndEffectsOfFallenCasters(tables, false);
    sight_depth = view::SightDepth(tables, PartyNightVision(tables));
  }
  view::DrawFarDepths(pass, sight_depth);
}

}  // namespace

void XMAP2(Game& game) {
  platform::Screen& screen = game.screen();
  screen.Box(351, 98, 639, 292, kWhite);
  screen.FillBox(352, 99, 638, 291, kBlack);

  const bool test_play_running = game.control(ca::kTestPlay) > 1;
  {
    const view::SavedValue map_mode(game.control(ca::kMapMode));
    if (test_play_running) game.control(ca::kMapMode) = kTestPlayPartyView;
    DrawPanelView(game, ToInteger(game.control(ca::kMapMode)));
  }

  if (test_play_running) {
    screen.Locate(9, 0);
    screen.Print("テストプレイ　　　　　　　　　　　　３キーで３Ｄ表示画面に戻ります");
  }
}

}  // namespace tavro
