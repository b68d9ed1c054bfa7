// Stand-ins for the parts of the program that are not built yet; each one is where its
// real routine or table is wired in when it lands.
#include "scenario/seams.hpp"

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

void DIVAVEV(Game& game) { game.control(ca::kMenuChoice) = ca::kMakerBackToFirstMenu; }

}  // namespace tavro
