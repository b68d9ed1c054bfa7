// The scene music of the town and its facilities: start, stop, and the town's search for a
// playable kind.
#pragma once

#include "common/music.hpp"

namespace tavro {

struct Game;

// Closes the current kind's piece, whether music is on or off.
void StopSceneMusic(Game& game);
// The town's piece in the current kind, else once in the other of MIDI and WAVE; music is
// switched off when neither exists, otherwise the piece found is started.
void FindTownMusic(Game& game);

}  // namespace tavro
