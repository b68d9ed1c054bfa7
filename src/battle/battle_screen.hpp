// The battle screen's shared pieces: its text colour, its message area and the party panel.
#pragma once

namespace tavro {

struct Game;

// The battle's usual text colour, in which its lists and messages are written.
inline constexpr int kBattleTextColour = 6;

// Blanks the battle's message area: columns 12-67 of text rows 7-15.
void BlankBattleMessageArea(Game& game);

// Calls CCHEC2 so that it draws the party panel also when the player shows the labyrinth
// picture first (display mode 2 asks for the panel once).
void RedrawPartyPanel(Game& game);

}  // namespace tavro
