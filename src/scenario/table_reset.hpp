// The blank state of the tables that the scenario file and the character file carry.
#pragma once

namespace tavro {

struct GameState;

// Nothing of an earlier scenario stays behind: every table that the file fills goes back to
// its blank value (numbers 0, names empty, the vocabulary at its start-up words). A load does
// this before it reads, so what a shorter layout leaves out is 0, as every reader takes it,
// and is never lowered twice; a new scenario does it before its own values are written.
void ClearScenarioFileTables(GameState& state);
void ClearCharacterFileTables(GameState& state);

}  // namespace tavro
