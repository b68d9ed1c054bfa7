// Stand-ins for the parts of the program that are not built yet; each one is where its
// real routine or table is wired in when it lands.
#include "scenario/seams.hpp"

#include <stdexcept>

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

void DIVAVEV(Game& game) { game.control(ca::kMenuChoice) = ca::kMakerBackToFirstMenu; }

void TRAIN(Game&) {}

// The picture and message-file squares put the trap in force around their own reads and
// resume at these points themselves, inside the square loop; the main loop never gets here.
Place ResumeAtLabyrinthRecoveryPoint(Game&, RecoveryPoint) {
  throw std::logic_error("the square events resume at their recovery points themselves");
}

}  // namespace tavro
