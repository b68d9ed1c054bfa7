// The elevator dialog: the floors an elevator serves.
#include "common/click_box.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"

#include <algorithm>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "maker/floor/dialogs/dialog_parts.hpp"
#include "maker/floor/side_panel.hpp"
#include "scenario/game.hpp"
#include "scenario/settings.hpp"

namespace tavro {

namespace {

constexpr int kLabelColour = 13;

// Floor f's box at its fixed place in a grid of five a row.
ClickBox FloorBoxOf(int f) {
  const int c = (f - 1) % 5;
  const int r = (f - 1) / 5;
  return {363 + 58 * c, 75 + 60 * r, 403 + 58 * c, 130 + 60 * r};
}

// The boxes of floors first..last.
void DrawFloorBoxes(Game& game, int first, int last) {
  auto& screen = game.screen();
  for (int f = first; f <= last; ++f) {
    const int c = (f - 1) % 5;
    const int r = (f - 1) / 5;
    DrawFramedBox(screen, FloorBoxOf(f));
    if (f <= 9) {
      screen.DrawText(346 + 58 * c, 96 + 60 * r, 1, 1, kLabelColour, JoinedNumberText(f));
      screen.DrawText(360 + 58 * c, 87 + 60 * r, 2, 2, kLabelColour, JoinedNumberText(f));
    } else {
      screen.DrawText(354 + 58 * c, 96 + 60 * r, 1, 1, kLabelColour, std::string(1, static_cast<char>(55 + f)));
      screen.DrawText(352 + 58 * c, 87 + 60 * r, 2, 2, kLabelColour, JoinedNumberText(f));
    }
  }
}

// Waits until a key or a click names one of the floors first..last; the letters stop at
// last_letter_floor ("T" on the first screen, "U" on the second).
int ChooseFloor(Game& game, int first, int last, int last_letter_floor) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    int floor = 0;
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      if (x < 363 || y < 75) continue;
      for (int f = first; f <= last && floor == 0; ++f) {
        if (FloorBoxOf(f).Contains(x, y)) floor = f;
      }
    } else if (input.key.size() == 1) {
      const char k = input.key[0];
      if (k >= '1' && k <= '9') floor = k - '0';
      if (k >= 'A' && k <= 'Z') floor = 10 + (k - 'A');
      if (k >= 'a' && k <= 'z') floor = 10 + (k - 'a');
      if (floor > last_letter_floor) floor = 0;
    }
    if (floor >= first && floor <= last) return floor;
  }
}

}  // namespace

MakerPlace EditElevatorSquare(Game& game) {
  auto& screen = game.screen();
  const int floors = FloorCount(game.state.tables.settings);
  const int here = game.state.maker.edit_floor;
  ClearSidePanel(game);
  screen.FillBox(346, 75, 639, 430, 0);
  // The top floor leaves at least one floor below it: an elevator whose top is the last
  // floor would have no floor to go to.
  const int highest_top = std::min({floors - 1, here, 29});
  DrawFloorBoxes(game, 1, highest_top);
  screen.SetTextColour(7);
  PrintAt(screen, 47, 2, "地下何階から  ?");
  const int top = ChooseFloor(game, 1, highest_top, 29);
  SlotLayer(game, 0) = static_cast<Number>(top * 100 + feature::kElevator);
  screen.FillBox(346, 75, 639, 430, 0);
  const int lowest = std::max(top + 1, here);
  DrawFloorBoxes(game, lowest, floors);
  PrintAt(screen, 47, 2, "地下何階まで  ?");
  const int bottom = ChooseFloor(game, lowest, floors, 30);
  WriteSlotParameter(game, 1, bottom);
  ClearSlotParameter(game, 2);
  ClearSlotParameter(game, 3);
  return MakerPlace::kReturnToFeatureEditor;
}

}  // namespace tavro
