// The labyrinth screen with its darkness rule and party display, and the message box of the
// square events with its yes/no question.
#pragma once

namespace tavro {

struct Game;

// Redraws the labyrinth screen for the party's square. Returns false without drawing the
// view when nobody in the party can act: the caller then continues at the party wipe.
[[nodiscard]] bool RedrawLabyrinthScreen(Game& game);

// A fresh window with the first-person view, its frame and the party panel, whatever the
// darkness and the display mode.
void DrawViewAndPartyPanel(Game& game);

// The empty message box (200,135)-(440,242) in the middle of the view.
void OpenMessageBox(Game& game);
// The party panel below row 15, then the box; leaves text colour 6.
void OpenMessageBoxWithPanel(Game& game);
// The text band that CloseMessageBox erases: rows 8-13, columns 19-68.
inline constexpr int kMessageBandFirstRow = 8;
inline constexpr int kMessageBandLastRow = 13;
inline constexpr int kMessageBandFirstColumn = 19;
inline constexpr int kMessageBandLastColumn = 68;

// Erases the box and its text band.
void CloseMessageBox(Game& game);
// Waits for a key or a click with the prompt blinking on row 12 inside the box.
void WaitAfterSquareMessage(Game& game);

// The YES and NO boxes of the square events inside the open box and their wait: true for
// yes ("5", "+", "Y", "y" or the yes box), false for no ("0", "-", "N", "n" or the no box).
bool AskYesNo(Game& game);

}  // namespace tavro
