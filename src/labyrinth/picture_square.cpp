// The picture square: a picture file drawn over the view in one of four sizes.
#include <array>
#include <optional>

#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "data_files/value_line.hpp"
#include "labyrinth/square_event_parts.hpp"
#include "labyrinth/square_events.hpp"
#include "places/error_trap.hpp"
#include "platform/error.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr Number kLoadingPicture = 3;
constexpr Number kLoadingNothing = 0;
constexpr int kPromptRow = 0;

struct PictureRect {
  int x, y, width, height;
};
// By the size code p3; any other code draws the smallest.
constexpr std::array<PictureRect, 4> kPictureRects = {{
    {260, 155, 120, 120},
    {248, 143, 145, 145},
    {176, 71, 289, 289},
    {5, 17, 631, 397},
}};

PictureRect RectOfSize(int size_code) {
  const bool offered = size_code >= 0 && size_code < static_cast<int>(kPictureRects.size());
  return kPictureRects[static_cast<std::size_t>(offered ? size_code : 0)];
}

// Loads and draws the square's picture. A failure of either skips the picture, as the main
// error trap's row for pictures does, whatever the error.
void DrawSquarePicture(Game& game) {
  auto& main = game.state.main;
  std::optional<platform::Picture> picture;
  try {
    main.file_command = HexFileNumber(SlotParameter(game, 1)) + "G.BMP";
    picture = platform::LoadBmp(game.files(), main.file_command);
    const PictureRect r = RectOfSize(SlotParameter(game, 3));
    game.screen().DrawPicture(*picture, r.x, r.y, r.x + r.width - 1, r.y + r.height - 1);
    if (SquareHere(game).active_slot == 0) game.state.labyrinth.picture_on_screen = 1;
  } catch (const GameError& error) {
    if (MainErrorTrap(game.state, error.number(), main.installed_trap) !=
        RecoveryPoint::kEndPictureSquare) {
      throw;
    }
  }
}

// The first slot's wait under the prompt that blinks on row 0, with the prompt counter that
// every wait of the main program shares.
void WaitUnderPicture(Game& game) {
  auto& main = game.state.main;
  const int prompt_row = main.wait_prompt_row;
  game.control(ca::kClickFlag) = ca::kClickArmed;
  game.input().EnableClick(true);
  main.wait_prompt_row = kPromptRow;
  WaitClickOrKeyAtRow(game);
  main.wait_prompt_row = prompt_row;
  if (game.control(ca::kClickFlag) == ca::kClickArmed) game.input().EnableClick(false);
}

}  // namespace

LabyrinthNext ShowSquarePicture(Game& game) {
  auto& main = game.state.main;
  if (!MatchFacingMask(game)) return LabyrinthNext::kTestRandomEncounter;
  main.installed_trap = ErrorTrap::kMain;
  main.load_stage = kLoadingPicture;
  DrawSquarePicture(game);
  if (SquareHere(game).active_slot == 1) {
    main.load_stage = kLoadingNothing;
    return LabyrinthNext::kFinishSquareEvents;
  }
  WaitUnderPicture(game);
  main.load_stage = kLoadingNothing;
  PrintBlanksAt(game.screen(), 24, kPromptRow, 30);
  return LabyrinthNext::kFinishSquareEvents;
}

}  // namespace tavro
