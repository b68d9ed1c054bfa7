// The ways the main program ends: the closing notice, the plain end, the unrecoverable
// error screen, and the save before the camp leaves.
#include "scenario/program_end.hpp"

#include <algorithm>
#include <array>

#include "platform/error.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/music.hpp"
#include "scenario/seams.hpp"
#include "scenario/wait.hpp"

namespace tavro {

namespace {

constexpr int kLevelField = 2;

// The closing notice's box "閉じる": the bounds a click must lie strictly inside.
constexpr int kCloseLeftBound = 269;
constexpr int kCloseRightBound = 371;
constexpr int kCloseTopBound = 392;

void DrawClosingNotice(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  screen.FillBox(0, 0, 639, 431, 12);
  screen.DrawText(128, 48, 2, 2, 15, "バグに関する情報  および");
  screen.DrawText(96, 120, 2, 2, 15, "バージョンアップのお知らせは");
  screen.DrawText(96, 192, 2, 2, 15, "Orskelの");
  screen.DrawText(96, 264, 2, 2, 15, "ホームページをご覧ください");
  // The notice points to the document that comes with the program, not to a web address.
  screen.SetTextColour(7);
  screen.Locate(20, 19);
  screen.Print("README.md");
  screen.Box(270, 392, 370, 431, 15);
  screen.FillBox(271, 393, 369, 430, 1);
  screen.DrawText(296, 404, 1, 1, 13, "閉じる");
}

}  // namespace

bool RosterHasLevelFiveOrMore(std::span<const Number> level_fields) {
  return std::any_of(level_fields.begin(), level_fields.end(),
                     [](Number field) { return Mod(field, 1000) > 4; });
}

Place EndProgram(Game& game) {
  std::array<Number, kRosterSize> level_fields{};
  for (int r = 0; r < kRosterSize; ++r) level_fields[r] = CharacterRecordField(game, r, kLevelField);
  if (RosterHasLevelFiveOrMore(level_fields)) return Place::kTerminateProgram;

  DrawClosingNotice(game);
  CloseMusic(game);
  for (;;) {
    // Keys are not read here: only a click inside the box ends the program.
    WaitKeyOrClick(game, WaitFor::kClickOnly);
    const Number x = game.control(ca::kClickX);
    const Number y = game.control(ca::kClickY);
    if (x > kCloseLeftBound && x < kCloseRightBound && y > kCloseTopBound) {
      return Place::kTerminateProgram;
    }
  }
}

void TerminateProgram(Game& game) {
  game.screen().Clear();
  game.state.main.installed_trap = ErrorTrap::kOff;
  throw ProgramExit{0};
}

void ShowUnrecoverableError(Game& game, int error_number, int step) {
  CloseMusic(game);
  auto& screen = game.screen();
  screen.SetTextColour(6);
  game.state.main.unrecoverable_error_shown = true;
  // Written again and again over whatever else shows, until the window is closed.
  for (;;) {
    screen.Locate(26, 10);
    screen.Print("回復不可能なエラーが発生しました");
    screen.Locate(28, 12);
    screen.Print("ウィンドウを閉じてください");
    screen.Locate(30, 15);
    screen.Print(NumberText(error_number) + NumberText(step));
    // Keys and clicks do nothing here: a key is read only to be dropped.
    game.input().PollKey();
    game.input().IdleWhileWaiting();
  }
}

void DissolvePartyAndSave(Game& game) {
  ClearPartyMembersAndPosition(game);
  SaveCharacters(game);
}

void SaveCharacters(Game& game) { CHWRT(game); }

}  // namespace tavro
