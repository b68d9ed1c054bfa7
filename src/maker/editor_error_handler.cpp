// The maker's error trap.
#include "maker/editor_error_handler.hpp"

#include "common/grid_text.hpp"
#include "platform/error.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kOneSecond = 100;

// "Hit Any Key", then only a key ends the wait; the failed place runs again after it.
MakerPlace WaitForKeyAndRetry(Game& game, MakerPlace failed) {
  PrintAt(game.screen(), 24, 15, "Hit Any Key");
  while (game.input().PollKey().empty()) game.input().IdleWhileWaiting();
  PrintBlanksAt(game.screen(), 24, 11, 40);
  PrintBlanksAt(game.screen(), 24, 15, 30);
  return failed;
}

// A scenario or character file missing at the load: the slot's files stay as they are and
// the maker goes back to the first menu, instead of making a new scenario over them.
MakerPlace ReportMissingEditorData(Game& game) {
  PrintAt(game.screen(), 30, 15, "ＤＡＴＡがありません");
  game.clock().Sleep(kOneSecond);
  return LeaveMakerForFirstMenu(game);
}

}  // namespace

void EndProgramFromEditor(Game& game) {
  game.state.main.installed_trap = ErrorTrap::kOff;
  game.screen().Clear();
  throw ProgramExit{kExitEditorError};
}

MakerPlace EditorErrorHandler(Game& game, int error_number, MakerPlace failed) {
  GameState& state = game.state;
  PrintBlanksAt(game.screen(), 23, 11, 50);
  PrintBlanksAt(game.screen(), 23, 15, 40);
  const Number step = state.editor[ep::kFileStage];
  switch (error_number) {
    case err::kReadPastEnd:
      if (step == file_step::kReadingCoreAndCharacterFile) return MakerPlace::kFinishCharacterFileInEditor;
      if (step == file_step::kReadingScenarioFileAfterCore) return MakerPlace::kFinishOldSystemFileInEditor;
      break;
    case err::kFileNotFound:
      if (state.maker.editor_file_attempt == file_attempt::kNone) return ReportMissingEditorData(game);
      break;
    case err::kFileExists:
      game.files().Delete(state.maker.file_name);
      return failed;
    // The disk messages stand where the trap has just blanked, on row 11 from column 23.
    case err::kWriteProtected:
      PrintAt(game.screen(), 23, 11, "ＤＩＳＫが書き込み禁止です　");
      return WaitForKeyAndRetry(game, failed);
    case err::kDriveNotReady:
      PrintAt(game.screen(), 23, 11, "ＤＩＳＫがセットされてません");
      return WaitForKeyAndRetry(game, failed);
    case err::kDiskFull:
      PrintAt(game.screen(), 23, 11, "ＤＩＳＫにスペースがないです");
      game.clock().Sleep(kOneSecond);
      EndProgramFromEditor(game);
    default:
      break;
  }
  EndProgramFromEditor(game);
}

}  // namespace tavro
