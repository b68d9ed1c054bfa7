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

LabyrinthNext AwayFromCamp(CampExit exit) {
  switch (exit) {
    case CampExit::kTown: return LabyrinthNext::kEnterTown;
    case CampExit::kPartyWipe: return LabyrinthNext::kPartyWipe;
    case CampExit::kStuckInRock: return LabyrinthNext::kStuckInRock;
    case CampExit::kMaker: return LabyrinthNext::kBackToMaker;
    case CampExit::kEndProgram: return LabyrinthNext::kEndProgram;
    case CampExit::kBackToLabyrinth: break;
  }
  return LabyrinthNext::kResumeLabyrinth;
}

Place HandlePartyWipe(Game& game) {
  game.screen().Clear();
  return Place::kShowTownMenu;
}

Place HandleStuckInRock(Game& game) { return HandlePartyWipe(game); }

}  // namespace tavro
