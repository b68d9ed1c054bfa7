// TRAIN: the training grounds behind the town's guild.
#pragma once

namespace tavro {

struct Game;

// The guild's menu: create characters (with a typed or a provisional name), manage the
// roster, read the experience table, delete every character, start the game anew or read the
// scenario's settings. Every activity comes back to the menu; choice 0 returns to the town.
// Nothing is written to a file: the changes reach disk with the next character save.
void TRAIN(Game& game);

}  // namespace tavro
