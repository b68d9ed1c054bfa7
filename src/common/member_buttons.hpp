// HYOJI5 and HYOJI4: the buttons from which the town and the treasure chest pick a member.
#pragma once

namespace tavro {

struct Game;

// The party as numbered lines on rows 8, 10, ... 22, each name framed by a button.
void HYOJI5(Game& game);
// Up to eight name buttons in two columns of four in the middle of the battle screen.
void HYOJI4(Game& game);

}  // namespace tavro
