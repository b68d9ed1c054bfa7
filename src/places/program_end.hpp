// The ways the main program ends: the closing notice, the plain end, the unrecoverable
// error screen, and the save before the camp leaves.
#pragma once

#include "places/place.hpp"
#include "scenario/characters.hpp"

namespace tavro {

struct Game;

// True when some roster record's level is 5 or more, whatever its condition: the program
// then ends without the closing notice.
bool RosterHasLevelFiveOrMore(const CharacterRecords& records);

// EndProgram: the closing notice (unless the roster has a level-5 character), ended only
// by a click inside its box "閉じる"; then TerminateProgram.
Place EndProgram(Game& game);

// TerminateProgram: clears the window, switches the main error trap off, ends with 0.
[[noreturn]] void TerminateProgram(Game& game);

// The unrecoverable-error screen, over whatever the window shows, until the window is
// closed. `step` is the number of the place in which the error arose.
[[noreturn]] void ShowUnrecoverableError(Game& game, int error_number, int step);

// The main program's save subroutine, entered by the camp before it leaves.
void DissolvePartyAndSave(Game& game);
void SaveCharacters(Game& game);

}  // namespace tavro
