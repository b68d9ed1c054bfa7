// KIKAN: the party's return from the labyrinth to town.
#pragma once

namespace tavro {

struct Game;

// Ends the party's place and effects, puts every member in town, cures what the temple would
// cure for nothing, and sends every member who is then not well out of the party.
void KIKAN(Game& game);

}  // namespace tavro
