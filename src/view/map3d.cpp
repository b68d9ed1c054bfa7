// MAP3D: the first-person wire-frame view, its effect indicator row, the party panel
// background and the position line or the test-play labels.
#include <string>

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
  const int limit = ToInteger(view::SystemSetting(game.state, view::kPartyLimit));
  game.screen().FillBox(63, 287, 638, 18 * limit + 286, 0);
  game.screen().Box(62, 286, 639, 18 * limit + 287, 13);
}

// "##@##@##@@@": floor, "階 北", y, " 東", x, " ", facing name, "向".
void PrintPositionLine(Game& game) {
  GameState& state = game.state;
  const Number floor_facing = view::Party(state, view::kFloorFacing);
  const Number square = view::Party(state, view::kSquareCode);
  const std::string& facing =
      state.names.direction_names.at(static_cast<std::size_t>(Mod(floor_facing, 100)));
  game.screen().Locate(61, 0);
  game.screen().Print(view::TwoDigitField(ToInteger(Int(floor_facing / 100.0))) + "階 北" +
                      view::TwoDigitField(Mod(square, 100)) + " 東" +
                      view::TwoDigitField(ToInteger(Int(square / 100.0))) + " " + facing + "向");
}

}  // namespace

void MAP3D(Game& game) {
  GameState& state = game.state;
  const int night_vision = view::EndEffectsOfFallenCasters(state, true);
  const view::ViewPass pass{game, view::kFullViewFigures, view::ClassifyFromParty, true,
                            view::SecretDoorsShown(state)};
  view::DrawNearDepths(pass);
  view::DrawFarDepths(pass, view::SightDepth(state, night_vision));

  view::PrintEffectIndicators(game, 0, 20, 9);
  if (game.control(view::kDisplayMode) == kPartyStateFirst) DrawPartyPanelBackground(game);

  platform::Screen& screen = game.screen();
  if (game.control(ca::kTestPlay) > 0) {
    screen.Locate(0, 0);
    screen.Print("テストプレイ");
    screen.Locate(64, 0);
    screen.Print("３キーで２Ｄ表示");
    return;
  }
  if (view::MapDisplayMode(state) == kCoordinatesOnly &&
      view::FloorSetting(state, view::kLocatingRule) != kNoLocating) {
    PrintPositionLine(game);
  }
}

}  // namespace tavro
