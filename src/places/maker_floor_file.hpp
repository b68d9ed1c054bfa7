// The maker's floor files: one floor read into the working floor for editing, and the
// working floor saved as its floor's file.
#pragma once

namespace tavro {

struct Game;

// ReadFloorFile: floor EditFloor, under "-nF2.DAT", else "-nF.DAT" (EditorFileAttempt 99,
// then 2), into MapCells, FloorSettings and FloorMessageCodes, lowered, with FloorMessages
// rebuilt as 28 bytes each (byte p the code of position p, 0 included). A file of the
// previous layout, or one that ends early, leaves what it lacks 0. Returns true when the
// file belongs to this scenario and to this floor. A file of another scenario or floor, one
// whose values cannot be read, or one with message codes outside 0-255 shows
// "  ＤＡＴＡが違います  " for a second and returns false with the working floor and every
// other table as they were. With both names missing, error 63 goes on to the maker's trap.
bool ReadFloorFile(Game& game);

// SaveFloorFile: the working floor as floor EditorParams element 8's file under a fresh key;
// FloorMessageCodes formed from FloorMessages (their first 28 bytes, 0 after a message's end).
// The working floor stays plain.
void SaveFloorFile(Game& game);

}  // namespace tavro
