// Stand-ins for the parts of the program that are not built yet; each one is where its
// real routine or table is wired in when it lands.
#include "scenario/seams.hpp"

#include <stdexcept>

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

void DIVAVEV(Game& game) { game.control(ca::kMenuChoice) = ca::kMakerBackToFirstMenu; }

Place LoadScenarioForPlay(Game&) { return Place::kFirstMenu; }

// Reached only from a test play or a loaded scenario, which need the maker or the loader.
Place RunLoadConversions(Game&) {
  throw std::logic_error("the load-time conversions are not built yet");
}
Place EnterTownPlace(Game&) { throw std::logic_error("the town is not built yet"); }
Place EnterLabyrinthPlace(Game&) { throw std::logic_error("the labyrinth is not built yet"); }

// Reached only through stage values that the loader and the labyrinth set.
Place ResumeAtLoadingRecoveryPoint(Game&, RecoveryPoint) {
  throw std::logic_error("the loader's recovery points are not built yet");
}

void CHWRT(Game&) { throw std::logic_error("the character-file saver is not built yet"); }

}  // namespace tavro
