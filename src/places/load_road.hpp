// The load of a scenario for play: the title picture, the scenario file, the character file,
// the checks and conversions, each stage a place where the main error trap can resume.
#pragma once

#include "places/error_trap.hpp"
#include "places/place.hpp"

namespace tavro {

struct Game;

// The slot grid's choice to play: the title picture, then the scenario file.
Place LoadScenarioForPlay(Game& game);
// The scenario file from its beginning (also after a failed title picture).
Place ReadSystemFile(Game& game);
// The end of the scenario file, normal or after its core items: the derived names, then the
// character file under its current name.
Place FinishOldSystemFile(Game& game);
// The character file under its previous name, items 1-7.
Place TryOldCharacterFileName(Game& game);
// The end of the character file: the unscrambling and checks, the conversions and the floors.
Place FinishCharacterFile(Game& game);
// A test play whose floors are not current: the conversions on the maker's tables, then the
// floor files.
Place RunLoadConversions(Game& game);

// Where the main error trap lets the load go on; the labyrinth's points go to the labyrinth.
Place ResumeAtLoadingRecoveryPoint(Game& game, RecoveryPoint point);

}  // namespace tavro
