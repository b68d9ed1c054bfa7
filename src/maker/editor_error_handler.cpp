// The maker's error trap.
#include "maker/editor_error_handler.hpp"

#include "common/grid_text.hpp"
#include "platform/error.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kOneSecond = 100;

// The disk messages stand on the row that the wait blanks after the key.
void ShowDiskMessage(Game& game, const char* message) { PrintAt(game.screen(), 24, 11, message); }

// "Hit Any Key", then only a key ends the wait; the failed place runs again after it.
MakerPlace WaitForKeyAndRetry(Game& game, MakerPlace failed) {
  PrintAt(game.screen(), 24, 15, "Hit Any Key");
  while (game.input().PollKey().empty()) game.input().IdleWhileWaiting(platform::kNoTimeLimit);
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
  // The empty floor is offered only for the floor file being read under its previous name:
  // judged by the step being taken, not by a name tried earlier, so that a failed save never
  // empties the edited floor.
  const bool reading_previous_floor_name = step == file_step::kReadingFloorFile &&
                                           state.maker.editor_file_attempt == file_attempt::kPreviousFloorName;
  // A floor file that ends early, or that is missing under its current name, is taken care of
  // by the floor read itself.
  switch (error_number) {
    case err::kReadPastEnd:
      if (step == file_step::kReadingCoreAndCharacterFile) return MakerPlace::kFinishCharacterFileInEditor;
      if (step == file_step::kReadingScenarioFileAfterCore) return MakerPlace::kFinishOldSystemFileInEditor;
      break;
    case err::kFileNotFound:
      if (reading_previous_floor_name) {
        game.screen().Clear();
        PrintAt(game.screen(), 20, 8, "ＭＡＰ ＤＡＴＡ がありません");
        return MakerPlace::kOfferEmptyFloor;
      }
      if (state.maker.editor_file_attempt == file_attempt::kNone) return ReportMissingEditorData(game);
      break;
    case err::kFileExists:
      game.files().Delete(state.maker.file_name);
      return failed;
    case err::kWriteProtected:
      ShowDiskMessage(game, "ＤＩＳＫが書き込み禁止です　");
      return reading_previous_floor_name ? MakerPlace::kOfferEmptyFloor : WaitForKeyAndRetry(game, failed);
    case err::kDriveNotReady:
      ShowDiskMessage(game, "ＤＩＳＫがセットされてません");
      return reading_previous_floor_name ? MakerPlace::kOfferEmptyFloor : WaitForKeyAndRetry(game, failed);
    case err::kDiskFull:
      ShowDiskMessage(game, "ＤＩＳＫにスペースがないです");
      game.clock().Sleep(kOneSecond);
      EndProgramFromEditor(game);
    default:
      break;
  }
  EndProgramFromEditor(game);
}

}  // namespace tavro
