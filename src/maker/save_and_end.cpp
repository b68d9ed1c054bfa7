// The maker's save-and-end.
#include "maker/save_and_end.hpp"

#include <optional>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "maker/maker_screen.hpp"
#include "places/maker_save.hpp"
#include "places/program_end.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// The values match both the key digit and the box order from the top, so Choose can return either
// one as it is; kEndProgram is reached only through the default case.
enum Choice { kFirstMenu = 1, kTestPlay = 2, kEditAgain = 3, kEndProgram = 4 };

// Box k (1-4) spans rows 190 + 54(k-1) to that + 34. Box 3, for example, covers rows 298-332,
// which leaves a 20-row gap between boxes.
constexpr int kBoxLeft = 204;
constexpr int kBoxRight = 451;
constexpr int kFirstBoxTop = 190;
constexpr int kBoxPitch = 54;
constexpr int kBoxHeight = 34;

void DrawChoices(Game& game) {
  DrawMakerScreen(game);
  auto& screen = game.screen();
  screen.SetTextColour(7);
  PrintAt(screen, 34, 8, "どうしますか ?");
  for (int i = 0; i < 4; ++i) {
    const int top = kFirstBoxTop + kBoxPitch * i;
    DrawFramedBox(screen, kBoxLeft, top, kBoxRight, top + kBoxHeight);
  }
  screen.SetTextColour(6);
  PrintAt(screen, 24, 11, "1   ＭＡＩＮ ＭＥＮＵ に戻る");
  PrintAt(screen, 24, 14, "2   今のシナリオのテストプレイ");
  PrintAt(screen, 24, 17, "3   今のシナリオを再修正する");
  PrintAt(screen, 24, 20, "4   プログラムを終了する");
}

// A click at (300, 310) misses box 4 (rows 352-386) and falls in box 3 (rows 298-332), so it gives
// 3.
std::optional<int> ChoiceAtClick(Number x, Number y) {
  if (x < kBoxLeft || x > kBoxRight) return std::nullopt;
  // The boxes are tested from the bottom one up; the gaps between them choose nothing.
  for (int choice = 4; choice >= 1; --choice) {
    const int top = kFirstBoxTop + kBoxPitch * (choice - 1);
    if (y >= top && y <= top + kBoxHeight) return choice;
  }
  return std::nullopt;
}

// Only a click inside a box, or a single key from 1 to 4, ends the wait. Every other key and click
// is ignored.
int Choose(Game& game) {
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      if (auto choice = ChoiceAtClick(game.control(ca::kClickX), game.control(ca::kClickY))) return *choice;
    } else if (answer.key.size() == 1 && answer.key[0] >= '1' && answer.key[0] <= '4') {
      return answer.key[0] - '0';
    }
  }
}

}  // namespace

// The files are written before the menu is drawn, so every choice, including ending the program,
// leaves them saved.
MakerPlace SaveAndEndEditing(Game& game) {
  SaveScenarioFiles(game);
  game.state.maker.edits_pending = 0;
  DrawChoices(game);
  switch (Choose(game)) {
    case kFirstMenu:
      game.state.scenario_pin = 0;
      return LeaveMakerForFirstMenu(game);
    case kTestPlay:
      // EnterScenarioEditor reads this code after the maker returns and sends play to the test
      // play.
      game.control(ca::kMenuChoice) = ca::kMakerTestPlay;
      DrawTestPlayScreen(game);
      // Only 0 is raised. EnterScenarioEditor then turns 1 into 2 once the maker has returned.
      if (game.control(ca::kTestPlay) == 0) game.control(ca::kTestPlay) = 1;
      return MakerPlace::kLeave;
    case kEditAgain:
      return MakerPlace::kShowEditorMainMenu;
    default:
      // Step one has written everything there is to save; the closing notice is not shown.
      TerminateProgram(game);
  }
}

}  // namespace tavro
