// TITLE: the title banner across the top of the window, and the scenario's name line.
#pragma once

namespace tavro {

struct Game;

// Draws the banner from y 5 to about y 143 over whatever is there; changes no state.
void TITLE(Game& game);

// The line "シナリオ名   " + the scenario's name, centred on column 33 of a text row, in the
// text colour in force; the name (Terms 0) is first cut to its first `longest` bytes in the
// table itself. An empty name shows no line.
void ShowScenarioNameLine(Game& game, int longest, int row);

}  // namespace tavro
