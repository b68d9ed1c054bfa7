// Stand-ins for the parts of the program that are not built yet; each one is where its
// real routine or table is wired in when it lands.
#pragma once

namespace tavro {

struct Game;

// TRAIN, the training grounds (not built yet): for now the player leaves them at once.
void TRAIN(Game& game);

}  // namespace tavro
