// The exit codes of the two programs: one for each way a run can end, so that a script can
// tell them apart. 0 is a normal end: the program ended itself, the window was closed, or a
// headless script was used up.
#pragma once

namespace tavro {

// An error no trap handles, a missing font table, or a display that cannot be opened.
inline constexpr int kExitFatalError = 1;
// The headless runner's arguments, or an item of its script, cannot be read.
inline constexpr int kExitBadArguments = 2;
// The run ended on the unrecoverable-error screen.
inline constexpr int kExitUnrecoverableError = 3;
// Saving the character file failed.
inline constexpr int kExitSaveFailed = 4;
// The headless runner stopped a loop that drew its constant draw on and on.
inline constexpr int kExitEndlessConstantDraws = 5;
// The maker's error trap ended the program.
inline constexpr int kExitEditorError = 6;

}  // namespace tavro
