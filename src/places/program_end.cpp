// The ways the main program ends: the closing notice, the plain end, the unrecoverable
// error screen, and the save before the camp leaves.
#include "places/program_end.hpp"

#include "common/music.hpp"
#include "common/wait.hpp"
#include "data_files/character_file.hpp"
#include "platform/error.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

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

bool RosterHasLevelFiveOrMore(const CharacterRecords& records) {
  for (int r = 0; r < kCharacterCount; ++r) {
    if (records.Get(r, character_field::kLevel) > 4) return true;
  }
  return false;
}

Place EndProgram(Game& game) {
  if (RosterHasLevelFiveOrMore(game.state.tables.characters)) return Place::kTerminateProgram;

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
  const std::string numbers = NumberText(error_number) + NumberText(step);
  // Written again and again over whatever else shows, until the window is closed; the
  // window shows it again only when something else has drawn over it.
  for (;;) {
    screen.Locate(26, 10);
    screen.Print("回復不可能なエラーが発生しました");
    screen.Locate(28, 12);
    screen.Print("ウィンドウを閉じてください");
    screen.Locate(30, 15);
    screen.Print(numbers);
    // Keys and clicks do nothing here: a key is read only to be dropped.
    game.input().PollKey();
    game.input().IdleWhileWaiting(platform::kNoTimeLimit);
  }
}

void DissolvePartyAndSave(Game& game) {
  constexpr int kLastClearedElement = 18;
  for (int e = 0; e <= kLastClearedElement; ++e) game.state.tables.party.Cell(e) = 0;
  SaveCharacters(game);
}

void SaveCharacters(Game& game) { CHWRT(game); }

}  // namespace tavro
