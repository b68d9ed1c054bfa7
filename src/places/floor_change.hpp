// FLREAD: the floor change of play, which rebuilds the working floor from the dungeon store.
#pragma once

namespace tavro {

struct Game;

// Makes the floor of PartyState element 9 the working floor: lowers its stored cells,
// settings and messages into MapCells, FloorSettings and FloorMessageCodes, copies layer 3
// into RoomMap, ends the effects that last until the floor changes, and shows its notice
// unless ControlArray element 1 is above 999. A floor whose file was missing is never
// entered, silent call or not: the missing-floor dialog offers the save and ends the program.
void FLREAD(Game& game);

}  // namespace tavro
