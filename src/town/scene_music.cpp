// The scene music of the town and its facilities: start, stop, and the town's search for a
// playable kind.
#include "town/scene_music.hpp"

#include "common/music.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kMusicOn = 0;
constexpr int kMusicOffValue = 1;
constexpr int kMidi = 0;
constexpr int kWave = 1;

}  // namespace

void StopSceneMusic(Game& game) { CloseMusic(game); }

void FindTownMusic(Game& game) {
  bool first_try = true;
  for (;;) {
    if (MusicFileExists(game, MusicFileName(game.state, scene::kTown))) break;
    const int kind = ToInteger(game.control(ca::kMusicKind));
    if (first_try && (kind == kMidi || kind == kWave)) {
      game.control(ca::kMusicKind) = static_cast<Number>(kind == kMidi ? kWave : kMidi);
      first_try = false;
      continue;
    }
    game.control(ca::kMusicOff) = kMusicOffValue;
    return;
  }
  game.control(ca::kMusicOff) = kMusicOn;
  OpenMusic(game, scene::kTown);
  PlayMusic(game);
}

}  // namespace tavro
