// Stand-ins for the camp and the party's two ends.
#include "labyrinth/later_seams.hpp"

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/music.hpp"

namespace tavro {

CampExit RunCamp(Game& game) {
  const int size = PartySize(game.state.tables.party);
  // Each member's kLevelsLost in battle_members rows 0 to party size - 1 is zeroed before the camp
  // is left.
  for (int row = 0; row < size; ++row) game.state.battle_members.At(row, battle_field::kLevelsLost) = 0;
  game.screen().Clear();
  // The music is closed here. ResumeLabyrinth, which follows kBackToLabyrinth, starts the
  // labyrinth music again.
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
    // kBackToLabyrinth, and any value not listed, resumes the labyrinth.
    case CampExit::kBackToLabyrinth: break;
  }
  return LabyrinthNext::kResumeLabyrinth;
}

Place HandlePartyWipe(Game& game) {
  game.screen().Clear();
  return Place::kShowTownMenu;
}

// Being stuck in rock takes the same path as a party wipe.
Place HandleStuckInRock(Game& game) { return HandlePartyWipe(game); }

}  // namespace tavro
