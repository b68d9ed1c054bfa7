// Stand-ins for the battle, the camp and the party's two ends.
#include "labyrinth/later_seams.hpp"

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/music.hpp"

namespace tavro {

void FIGHT(Game& game) {
  game.control(ca::kBattleOutcome) = 0;
  game.control(ca::kAlarmFlag) = 0;
}

CampExit RunCamp(Game& game) {
  game.screen().Clear();
  CloseMusic(game);
  return CampExit::kBackToLabyrinth;
}

Place HandlePartyWipe(Game& game) {
  game.screen().Clear();
  return Place::kShowTownMenu;
}

Place HandleStuckInRock(Game& game) { return HandlePartyWipe(game); }

}  // namespace tavro
