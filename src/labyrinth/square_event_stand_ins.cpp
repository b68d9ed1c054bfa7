// Stand-ins for the square events until they are built: each leaves the party on its square.
#include "labyrinth/labyrinth_screen.hpp"
#include "labyrinth/square_events.hpp"

namespace tavro {

namespace {

LabyrinthNext Nothing(Game& game) {
  CloseMessageBox(game);
  return RedrawAndFinishSquareEvents(game);
}

}  // namespace

LabyrinthNext RunFeeSquare(Game& game) { return Nothing(game); }
LabyrinthNext ApplyTrapDamage(Game& game) { return Nothing(game); }
LabyrinthNext SearchItemSquare(Game& game) { return Nothing(game); }
LabyrinthNext RunMerchantSquare(Game& game) { return Nothing(game); }
LabyrinthNext RunAltarSquare(Game& game) { return Nothing(game); }
LabyrinthNext RunFountainSquare(Game& game) { return Nothing(game); }
LabyrinthNext ShowSquareText(Game& game) { return Nothing(game); }
LabyrinthNext ShowSquarePicture(Game& game) { return Nothing(game); }

}  // namespace tavro
