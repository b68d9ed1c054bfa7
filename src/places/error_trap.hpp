// The main program's error trap: its ordered rows and the recovery points they lead to.
#pragma once

#include "places/place.hpp"
#include "scenario/state.hpp"

namespace tavro {

struct Game;

// Where the main program goes on after a trapped error.
enum class RecoveryPoint {
  kTryOldSystemFileName,      // slot scan: try the previous-layout name
  kMarkSlotEmpty,             // slot scan: the slot holds no scenario
  kEndPictureSquare,          // labyrinth: skip a square's picture
  kReadSystemFile,            // loader: read the scenario file without the title picture
  kTryOldCharacterFileName,   // loader: the previous-layout character file
  kReportMissingMessageFile,  // labyrinth: a message square's file is missing
  kEndMessageFileText,        // labyrinth: a message file ended early
  kFinishCharacterFile,       // loader: a character file that ends early is used as read
  kFinishOldSystemFile,       // loader: a scenario file ending after item 19 is used as read
  kMarkFloorMissing,          // floor loader: the floor is missing under both names
  kTryOldFloorFileName,       // floor loader: the previous-layout floor file
  kFinishFloorFile,           // floor loader: a floor file that ends early is used as read
  kShowUnrecoverableError,
  kReportMissingScenarioData,
};

// Tests the trap's rows in their order for an error of the given number and returns the
// recovery point of the first that matches, after making that row's writes. Files are
// read whole and closed at once, so no file is open here to close. The MainErrorTrap
// entry tests the two slot-scan rows first; MainErrorTrapNoScan begins after them.
RecoveryPoint MainErrorTrap(GameState& state, int error_number, ErrorTrap entry);

// Goes on at a recovery point outside the slot scan and returns the next place; `where`
// is the place in which the error arose (the unrecoverable-error screen shows it).
Place ResumeAtRecoveryPoint(Game& game, RecoveryPoint point, int error_number, Place where);

// "シナリオデータがありません", a wait for a key or a click, then a restart.
Place ReportMissingScenarioData(Game& game);

}  // namespace tavro
