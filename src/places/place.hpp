// The main program's places: each is a function that returns the next place.
#pragma once

namespace tavro {

// The numbers are fixed: the unrecoverable-error screen shows the place where an error
// arose as its step number.
enum class Place {
  kStartProgram = 1,        // seeds the generator once, then restarts
  kRestartProgram = 2,      // RestartProgram: title, slot scan, built-in tables
  kFirstMenu = 3,           // ShowFirstMenu
  kChooseScenarioSlot = 4,  // ChooseScenarioSlot
  kEnterScenarioEditor = 5, // EnterScenarioEditor: the maker and its result
  kLoadScenario = 6,        // ReadSystemFile: the load of the chosen scenario for play
  kLoadConversions = 7,     // the load-time conversions and the floor files (test play)
  kEnterTown = 8,           // EnterTown
  kEnterLabyrinth = 9,      // EnterLabyrinth
  kEndProgram = 10,         // EndProgram: the closing notice
  kTerminateProgram = 11,   // TerminateProgram
  // The load's recovery points, where the main error trap lets the load go on.
  kReadSystemFile = 12,           // the scenario file again, without the title picture
  kFinishOldSystemFile = 13,      // the scenario file ended after its core items
  kTryOldCharacterFileName = 14,  // the previous-layout character file
  kFinishCharacterFile = 15,      // the character file ended early: the checks follow
  kTryOldFloorFileName = 16,      // the previous-layout file of the floor being loaded
  kFinishFloorFile = 17,          // the floor file ended early: the next floor follows
  kContinueWithNextFloor = 18,    // the floor is missing: the next floor follows
  // The town's entries at the end of a load.
  kEnterTownAfterLoad = 19,  // WAT over the load screen, then the town
  kReportDataMismatch = 20,  // the character file does not belong: a restart
  // The town: its menu without the screen behind it, and the ways out of its menu.
  kShowTownMenu = 40,       // ShowTownMenu: the party wipe's way into the town
  kEnterTavern = 41,        // EnterTavern
  kEnterShop = 42,          // EnterShop
  kEnterInn = 43,           // EnterInn
  kEnterTemple = 44,        // EnterTemple
  kEnterCastle = 45,        // EnterCastle
  // A fresh descent into the labyrinth (town choice 7).
  kEnterLabyrinthAtStart = 50,  // EnterLabyrinthAtStart
};

}  // namespace tavro
