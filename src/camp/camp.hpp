// RunCamp: the party's rest stop inside the labyrinth, and the ways it is left.
#pragma once

namespace tavro {

struct Game;

// How the camp was left: back to the labyrinth (the resume), or for good.
enum class CampExit {
  kBackToLabyrinth,
  kTown,         // disband, or the character menu brought the party home
  kPartyWipe,    // the character menu threw the party out above the surface
  kStuckInRock,  // the character menu's teleport ended inside rock
  kMaker,        // test play: back to the maker
  kEndProgram,   // save and suspend: the character file is written, the program-end path
  kEndAtOnce,    // quit without saving: nothing written, no closing notice
};

// The camp: its music, the roster and the menu, until the player resumes or leaves for good.
// Every service comes back to the camp's start (music commands and the whole screen anew).
CampExit RunCamp(Game& game);

}  // namespace tavro
