// How the square loop goes on after a square event: the event names the entry, the loop
// jumps there.
#include "labyrinth/square_event_jumps.hpp"

#include "labyrinth/encounter_test.hpp"
#include "labyrinth/transfers.hpp"
#include "scenario/game.hpp"

namespace tavro {

SquareAt SquareOf(const Game& game) {
  const auto& s = game.state.labyrinth;
  return {s.active_slot, s.party_x, s.party_y, s.square_feature, s.current_floor};
}

LabyrinthNext JumpAfterSquareEvent(Game& game, AfterSquareEvent after) {
  switch (after) {
    case AfterSquareEvent::kFinishSquareEvents: return LabyrinthNext::kFinishSquareEvents;
    case AfterSquareEvent::kTransferParty: return TransferParty(game);
    case AfterSquareEvent::kEncounterTestStepped: return TestRandomEncounter(game);
    case AfterSquareEvent::kResumeSquareLoop: return LabyrinthNext::kResumeLabyrinth;
    case AfterSquareEvent::kDrainKeysAndArrive: return LabyrinthNext::kProcessSquareArrival;
    case AfterSquareEvent::kPartyWipe: return LabyrinthNext::kPartyWipe;
  }
  return LabyrinthNext::kFinishSquareEvents;
}

}  // namespace tavro
