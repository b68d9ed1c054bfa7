// The main program's error trap: its ordered rows and the recovery points they lead to.
#include "places/error_trap.hpp"

#include <stdexcept>

#include "common/wait.hpp"
#include "places/load_road.hpp"
#include "places/program_end.hpp"
#include "places/slots.hpp"
#include "platform/error.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Values of LoadStage that the rows test.
constexpr Number kLoadingPicture = 3;
// The stage values are compared as they stand. Rows that change LoadStage do so to keep a later
// error from matching the same row again.
constexpr Number kLoadingTitlePicture = 99;
constexpr Number kLoadAfterTitle = 98;
constexpr Number kLoadingCharacterFile = 75;
constexpr Number kLoadingOldCharacterFile = 77;
constexpr Number kLoadingMessageFile = 5;
constexpr Number kLoadNothing = 0;

// Values of ControlArray element 21.
constexpr Number kScenarioFileAfterItem19 = 9;
constexpr Number kFloorFileCurrentName = 2;
constexpr Number kFloorFilePreviousName = 3;

// Only these four errors, while the title picture is loading, let the loader go on without it. Any
// other error falls through to the later rows.
bool TitlePictureError(int error) {
  return error == err::kFileNotFound || error == err::kDriveNotReady ||
         error == err::kPictureMissing || error == err::kPictureUnreadable;
}

}  // namespace

// The first row that matches wins, so the order matters. At load stage 5, a read past the end
// skips the row at 445 and returns kEndMessageFileText. At stage 75, a read past the end passes
// the not-found row and returns kFinishCharacterFile.
RecoveryPoint MainErrorTrap(GameState& state, int error, ErrorTrap entry) {
  MainScalars& main = state.main;
  // The file stage is read once, before any row writes to the state.
  const Number file_stage = state.control[ca::kFileStage];
  const bool not_found = error == err::kFileNotFound;
  const bool past_end = error == err::kReadPastEnd;

  // Only the kMain entry can match the slot-scan rows. Any other entry begins with the picture
  // row.
  if (entry == ErrorTrap::kMain) {
    if (main.slot_probe_stage == slot::kProbingCurrentName) return RecoveryPoint::kTryOldSystemFileName;
    if (main.slot_probe_stage == slot::kProbingPreviousName) return RecoveryPoint::kMarkSlotEmpty;
  }
  // While a picture is loading, any error at all skips it.
  if (main.load_stage == kLoadingPicture) return RecoveryPoint::kEndPictureSquare;
  if (main.load_stage == kLoadingTitlePicture && TitlePictureError(error)) {
    // LoadStage is cleared so that an error while reading the system file is not taken for the
    // title picture again.
    main.load_stage = kLoadNothing;
    return RecoveryPoint::kReadSystemFile;
  }
  if (main.load_stage == kLoadingCharacterFile && not_found) {
    // Moving to stage 77 means that a second not-found, under the older name, passes this row and
    // ends in kReportMissingScenarioData, unless a floor-file row matches first.
    main.load_stage = kLoadingOldCharacterFile;
    return RecoveryPoint::kTryOldCharacterFileName;
  }
  // A message file that cannot be read for any reason is reported like a missing one: the
  // square's notice is shown and play goes on, rather than ending without a save.
  if (!past_end && main.load_stage == kLoadingMessageFile) {
    return RecoveryPoint::kReportMissingMessageFile;
  }
  if (past_end && main.load_stage == kLoadingMessageFile) return RecoveryPoint::kEndMessageFileText;
  if (main.load_stage == kLoadingCharacterFile && past_end) return RecoveryPoint::kFinishCharacterFile;
  if (file_stage == kScenarioFileAfterItem19 && past_end) return RecoveryPoint::kFinishOldSystemFile;
  if (file_stage == kFloorFilePreviousName && not_found) {
    // All three floor-file rows set LoadStage to kLoadAfterTitle before their recovery point.
    main.load_stage = kLoadAfterTitle;
    return RecoveryPoint::kMarkFloorMissing;
  }
  if (file_stage == kFloorFileCurrentName && not_found) {
    main.load_stage = kLoadAfterTitle;
    return RecoveryPoint::kTryOldFloorFileName;
  }
  if (file_stage == kFloorFileCurrentName && past_end) {
    main.load_stage = kLoadAfterTitle;
    return RecoveryPoint::kFinishFloorFile;
  }
  // An unmatched error that is not file-not-found is unrecoverable. An unmatched file-not-found
  // reports missing scenario data.
  if (!not_found) return RecoveryPoint::kShowUnrecoverableError;
  return RecoveryPoint::kReportMissingScenarioData;
}

Place ResumeAtRecoveryPoint(Game& game, RecoveryPoint point, int error_number, Place where) {
  switch (point) {
    case RecoveryPoint::kShowUnrecoverableError:
      ShowUnrecoverableError(game, error_number, static_cast<int>(where));
    case RecoveryPoint::kReportMissingScenarioData:
      return ReportMissingScenarioData(game);
    case RecoveryPoint::kTryOldSystemFileName:
    case RecoveryPoint::kMarkSlotEmpty:
      // These two points belong to the slot scan alone. Reaching them here throws
      // std::logic_error.
      throw std::logic_error("the slot scan resumes at its own recovery points");
    default:
      return ResumeAtLoadingRecoveryPoint(game, point);
  }
}

Place ReportMissingScenarioData(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  screen.Locate(30, 13);
  screen.Print("シナリオデータがありません");
  game.control(ca::kClickFlag) = ca::kClickArmed;
  game.input().EnableClick(true);
  game.state.main.wait_prompt_row = 15;
  WaitClickOrKeyAtRow(game);
  // Click input is switched off again only while the flag still reads armed after the wait.
  if (game.control(ca::kClickFlag) == ca::kClickArmed) game.input().EnableClick(false);
  return Place::kRestartProgram;
}

}  // namespace tavro
