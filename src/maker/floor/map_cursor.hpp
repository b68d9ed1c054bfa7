// The floor editor's map cursor, its moves, and the two overlays of the map: room marks and
// feature letters.
#pragma once

#include <string>

#include "common/wait.hpp"

namespace tavro {

struct Game;

// The cursor cell and its marker's pixel corner, nothing drawn.
void PlaceCursorAt(Game& game, int x, int y);
// The cursor cell (0, 0) at its pixel corner, where every floor's editing starts.
void PlaceCursorAtOrigin(Game& game);

// The cursor square in cyan, unless the wall editor's walk view is shown.
void DrawCursorSquare(Game& game);
// The cursor square blanked, then what the running editor shows in the cursor cell: the
// feature letters (features) or a room's "+" (rooms).
void EraseCursorSquare(Game& game);

// Room marks removed from the map's text area; the cursor square drawn (also in the walk view).
void ClearMapMarks(Game& game);
// ClearMapMarks, then the feature letters of every cell.
void ShowFeatureMarks(Game& game);
// ClearMapMarks, then the room mark of every cell.
void ShowRoomMarks(Game& game);
// The room mark of one cell at its text cell: "+" for a room, a blank for a corridor.
void WriteRoomMark(Game& game, int x, int y);

// The cell line of the cursor cell, then the cursor square.
void RefreshCellLineAndCursor(Game& game);
// The cursor one cell south, wrapping from row 0 to row 19.
void StepCursorSouth(Game& game);

// Whether a key is a digit or the cursor key (platform::key) that stands for the same move.
bool IsDigitOrCursorKey(const std::string& key, char digit, char cursor_key);

// One key or click of a floor editor: the cursor moves by "8" "6" "4" "2", the cursor keys
// and clicks into the map (wrapping at the edges); the input is handed back in every case.
WaitOutcome MoveMapCursor(Game& game);

}  // namespace tavro
