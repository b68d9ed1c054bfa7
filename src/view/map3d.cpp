// MAP3D: the first-person wire-frame view, its effect indicator row, the party panel
// background and the position line or the test-play labels.
#include <cstdint>
#include <string>

#include "common/plane_row.hpp"
#include "view/number_field.hpp"
#include "view/party_sight.hpp"
#include "view/view_drawing.hpp"
#include "view/view_tables.hpp"
#include "view/views.hpp"

namespace tavro {
namespace {

// The display mode in which the party's state is shown first, over a black panel.
constexpr int kPartyStateFirst = 1;
// The map setting under which the position is always shown.
constexpr int kCoordinatesOnly = 5;
// The locating rule that forbids any locating.
constexpr int kNoLocating = 2;

void DrawPartyPanelBackground(Game& game) {
  const std::int64_t limit = game.state.tables.settings.Get(setting::kPartySize);
  game.screen().FillBox(63, 287, 638, PlaneRow(18 * limit + 286), 0);
  game.screen().Box(62, 286, 639, PlaneRow(18 * limit + 287), 13);
}

// "##@##@##@@@": floor, "階 北", y, " 東", x, " ", facing name, "向".
void PrintPositionLine(Game& game) {
  const GameState& state = game.state;
  const int floor_facing = state.tables.party.Get(party_field::kFloorFacing);
  const int square = state.tables.party.Get(party_field::kSquare);
  const std::string& facing =
      state.names.direction_names[static_cast<std::size_t>(PartyFacing(state.tables.party))];
  game.screen().Locate(61, 0);
  game.screen().Print(view::TwoDigitField(FloorOf(floor_facing)) + "階 北" +
                      view::TwoDigitField(SquareY(square)) + " 東" +
                      view::TwoDigitField(SquareX(square)) + " " + facing + "向");
}

}  // namespace

void MAP3D(Game& game) {
  ScenarioTables& tables = game.state.tables;
  view::EndEffectsOfFallenCasters(tables, true);
  const view::ViewPass pass{game, view::kFullViewFigures, view::ClassifyFromParty, true,
                            view::SecretDoorsShown(tables)};
  view::DrawNearDepths(pass);
  view::DrawFarDepths(pass, view::SightDepth(tables, PartyNightVision(tables)));

  view::PrintEffectIndicators(game, 0, 20, 9);
  if (game.control(ca::kDisplayMode) == kPartyStateFirst) DrawPartyPanelBackground(game);

  platform::Screen& screen = game.screen();
  if (game.control(ca::kTestPlay) > 0) {
    screen.Locate(0, 0);
    screen.Print("テストプレイ");
    screen.Locate(64, 0);
    screen.Print("３キーで２Ｄ表示");
    return;
  }
  if (MapDisplayMode(tables) == kCoordinatesOnly &&
      tables.floor_settings[floor_setting::kLocating] != kNoLocating) {
    PrintPositionLine(game);
  }
}

}  // namespace tavro
