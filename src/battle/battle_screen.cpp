// The battle screen's shared pieces.
#include "battle/battle_screen.hpp"

#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "common/party_order.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {
constexpr int kMessageFirstRow = 7;
constexpr int kMessageLastRow = 15;
constexpr int kMessageColumn = 12;
constexpr int kMessageWidth = 56;
}  // namespace

// BlankRows is given the first and last rows and a start column with a width, so the 56 columns
// from column 12 end at column 67.
void BlankBattleMessageArea(Game& game) {
  BlankRows(game.screen(), kMessageFirstRow, kMessageLastRow, kMessageColumn, kMessageWidth);
}

void RedrawPartyPanel(Game& game) {
  Number& mode = game.control(ca::kDisplayMode);
  // Only pictures-first is changed to the once-only mode; every other display mode reaches CCHEC2
  // as it stands.
  if (mode == display_mode::kPicturesFirst) mode = display_mode::kPanelOnce;
  CCHEC2(game);
}

}  // namespace tavro
