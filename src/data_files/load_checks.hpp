// The load's unscrambling of the scenario and character files and the checks that tie them
// together.
#pragma once

namespace tavro {

struct GameState;

// Lowers every table the two files filled (the scenario key from SystemSettings element 0,
// which keeps it; the character key from the loader's words), rebuilds ClassExpFactor from
// its parts, then compares the character file's identity and state check with the scenario.
// Returns false on a mismatch; the tables are plain either way. The PinWords stay keyed.
bool UnscrambleAndCheckLoadedFiles(GameState& state);

}  // namespace tavro
