// Music files and the media commands that open, play and close them.
#pragma once

#include <string>
#include <string_view>

namespace tavro {

struct Game;
struct GameState;

// The music file of a scene in the kind of ControlArray element 40:
// MusicPrefix + "-" + scene word + "." + extension, e.g. "1-CITY.MID".
std::string MusicFileName(const GameState& state, std::string_view scene);

// Each command is written into FileCommand as the text the game has always sent
// ("OPEN SEQUENCER!1-CITY.MID ALIAS MIDI1"); the media service gets the file and the
// alias as separate values. A music kind outside 0-2 sends nothing, like a failed command.
void OpenMusic(Game& game, std::string_view scene);
void PlayMusic(Game& game);
void CloseMusic(Game& game);

}  // namespace tavro
