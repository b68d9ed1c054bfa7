// The labyrinth's square loop: runs its routines one after the other until the party leaves.
#include "labyrinth/labyrinth_loop.hpp"

#include "camp/party_wipe.hpp"

namespace tavro {

// Each routine returns the next one to run and the loop dispatches on it; only the values that
// name a place outside the labyrinth end the loop, returning that place.
Place RunSquareLoop(Game& game, LabyrinthNext next) {
  for (;;) {
    switch (next) {
      case LabyrinthNext::kClearAndResumeLabyrinth:
        next = ClearAndResumeLabyrinth(game);
        break;
      case LabyrinthNext::kResumeLabyrinth:
        next = ResumeLabyrinth(game);
        break;
      // The arrival drops typed keys first; the feature-slot entry skips that for the second slot.
      case LabyrinthNext::kProcessSquareArrival:
        next = ProcessSquareArrival(game);
        break;
      case LabyrinthNext::kProcessFeatureSlot:
        next = ProcessFeatureSlot(game);
        break;
      case LabyrinthNext::kTestRandomEncounter:
        next = TestRandomEncounter(game);
        break;
      case LabyrinthNext::kFinishSquareEvents:
        next = FinishSquareEvents(game);
        break;
      case LabyrinthNext::kRedrawAndFinishSquareEvents:
        next = RedrawAndFinishSquareEvents(game);
        break;
      case LabyrinthNext::kReadLabyrinthCommand:
        next = ReadLabyrinthCommand(game);
        break;
      case LabyrinthNext::kEnterTown:
        return Place::kEnterTown;
      // A party wipe or a party stuck in rock is handed to its own handler, whose result is the
      // place the game goes to next.
      case LabyrinthNext::kPartyWipe:
        return HandlePartyWipe(game);
      case LabyrinthNext::kStuckInRock:
        return HandleStuckInRock(game);
      case LabyrinthNext::kBackToMaker:
        return Place::kEnterScenarioEditor;
      case LabyrinthNext::kEndProgram:
        return Place::kEndProgram;
      case LabyrinthNext::kEndAtOnce:
        return Place::kTerminateProgram;
    }
  }
}

}  // namespace tavro
