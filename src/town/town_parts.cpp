// Small pieces the town's facilities share: their colours, a centred title, the hall a facility
// draws around its member choice and its choice labels.
#include "town/town_parts.hpp"

#include <algorithm>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "platform/cp932.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kTitleCentre = 38;
constexpr int kHallTitleRow = 2;

}  // namespace

int CentredColumn(std::string_view text) {
  return std::max(0, kTitleCentre - platform::Cp932Length(text) / 2);
}

void PrintCentred(Game& game, int row, std::string_view text) {
  PrintAt(game.screen(), CentredColumn(text), row, text);
}

void DrawFacilityHall(Game& game, int border_colour, int name_term) {
  auto& screen = game.screen();
  screen.Clear();
  screen.FillBox(0, 0, 639, 431, border_colour);
  screen.FillBox(20, 20, 619, 419, town_colour::kBlack);
  screen.SetTextColour(town_colour::kYellowText);
  PrintCentred(game, kHallTitleRow, game.state.terms[static_cast<std::size_t>(name_term)]);
}

void DrawChoice(Game& game, const ClickBox& box, int label_x, int label_y,
                const std::string& label, bool available) {
  auto& screen = game.screen();
  if (available) DrawFramedBox(screen, box);
  screen.DrawText(label_x, label_y, 1, 1, available ? town_colour::kYellow : town_colour::kRed,
                  label);
}

}  // namespace tavro
