// EditorErrorHandler: the maker's error trap, in force while the maker runs.
#pragma once

#include "places/maker_place.hpp"
#include "platform/exit_codes.hpp"

namespace tavro {

struct Game;

// Takes an error that arose in a maker place and returns where the maker goes on: a load
// whose file ends early at its recovery point; a missing scenario or character file at the
// load with "ＤＡＴＡがありません" back to the first menu (nothing is written); a floor file
// missing under both names, or unreadable under its previous name, with the offer of an empty
// floor; a drive not ready or a write-protected disk with its message, "Hit Any Key" and the
// failed place again (a build from its first screen); a file that exists deleted (the one
// EditorFileName names) and the place again. A full disk shows its message and ends the
// program after a second; any other error ends it at once.
MakerPlace EditorErrorHandler(Game& game, int error_number, MakerPlace failed);

// The trap's end of the program: the trap off, the window cleared, exit kExitEditorError.
[[noreturn]] void EndProgramFromEditor(Game& game);

}  // namespace tavro
