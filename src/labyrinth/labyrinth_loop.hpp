// The labyrinth's square loop: the places it goes on at, the command input, the camp key.
#pragma once

#include "camp/camp.hpp"
#include "places/place.hpp"

namespace tavro {

struct Game;

// Where the square loop goes on. Every routine of the loop returns the next one instead of
// jumping to it; the last six leave the labyrinth.
enum class LabyrinthNext {
  kClearAndResumeLabyrinth,  // clears the window, then kResumeLabyrinth
  kResumeLabyrinth,          // party panel, labyrinth music, then kProcessSquareArrival
  kProcessSquareArrival,     // drops typed keys, then the active slot of the party's square
  kProcessFeatureSlot,       // the active slot of the party's square, keys kept
  kTestRandomEncounter,      // the encounter test at the rate of a step
  kFinishSquareEvents,       // the square's second slot, or the command input
  kRedrawAndFinishSquareEvents,
  kReadLabyrinthCommand,
  kEnterTown,           // the town; the labyrinth music is closed and KIKAN done
  kPartyWipe,           // HandlePartyWipe
  kStuckInRock,         // HandleStuckInRock
  kBackToMaker,         // test play ends in the maker
  kEndProgram,          // the camp's save and suspend
  kEndAtOnce,           // the camp's quit without saving
};

// Runs the square loop from an entry until the party leaves the labyrinth; returns the
// main program's next place.
Place RunSquareLoop(Game& game, LabyrinthNext entry);

// The continue point after the events of one feature slot: on current-layout scenarios the
// square's second slot, else the command input.
LabyrinthNext FinishSquareEvents(Game& game);
// RedrawLabyrinthScreen, then FinishSquareEvents.
LabyrinthNext RedrawAndFinishSquareEvents(Game& game);
// Reads the player's next command, a key or a click, and carries it out up to the next
// entry of the loop; drives the straight-on walk.
LabyrinthNext ReadLabyrinthCommand(Game& game);
// The way to the camp and back: ends the short party effects, runs the camp, clears the
// window. Returns false when the camp left for good (disband, wipe, maker, end): `away`
// then tells where.
bool LeaveForCamp(Game& game, LabyrinthNext& away);

// Where the square loop goes when the camp has left the labyrinth for good.
LabyrinthNext AwayFromCamp(CampExit exit);

// Defined with the labyrinth's entry and its arrival processing; the loop calls them.
LabyrinthNext ClearAndResumeLabyrinth(Game& game);
LabyrinthNext ResumeLabyrinth(Game& game);
LabyrinthNext ProcessSquareArrival(Game& game);
LabyrinthNext ProcessFeatureSlot(Game& game);
LabyrinthNext TestRandomEncounter(Game& game);

}  // namespace tavro
