// The maker's way back to the first menu.
#include "places/maker_place.hpp"

#include "scenario/game.hpp"

namespace tavro {

MakerPlace LeaveMakerForFirstMenu(Game& game) {
  game.control(ca::kMenuChoice) = ca::kMakerBackToFirstMenu;
  game.control(ca::kTestPlay) = 0;
  game.control(ca::kFloorsCurrent) = 0;
  return MakerPlace::kLeave;
}

}  // namespace tavro
