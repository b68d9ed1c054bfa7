// MAPM: one random floor of the scenario being edited, for the floor editor's build of all floors.
#pragma once

namespace tavro {

struct Game;

// Replaces the working floor (MapCells, all eight layers, and FloorSettings) with a maze for
// floor EditorParams element 8: up stairs at (0, 0), down stairs at the first walk's end unless
// the floor is the scenario's last (SystemSettings element 28), doors in 12 % of the steps,
// no spinners or pits. The floor messages are the caller's.
void MAPM(Game& game);

}  // namespace tavro
