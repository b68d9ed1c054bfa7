// Music files and the media commands that open, play and close them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavro {

struct Game;
struct GameState;

// The scene words of the music files.
namespace scene {
inline constexpr std::string_view kTown = "CITY";
inline constexpr std::string_view kGuild = "GUILD";
inline constexpr std::string_view kTavern = "PUB";
inline constexpr std::string_view kShop = "SHOP";
inline constexpr std::string_view kCastle = "CASTLE";
inline constexpr std::string_view kTemple = "GOD";
inline constexpr std::string_view kInn = "HOTEL";
inline constexpr std::string_view kLabyrinth = "DUNGEO";
inline constexpr std::string_view kCamp = "CAMP";
}  // namespace scene

// The longest music file name the existence test takes, in bytes.
inline constexpr std::size_t kLongestMusicFileName = 260;

// The music file of a scene in the kind of ControlArray element 40:
// MusicPrefix + "-" + scene word + "." + extension, e.g. "1-CITY.MID".
std::string MusicFileName(const GameState& state, std::string_view scene);

// Each command is written into FileCommand as the text the game has always sent
// ("OPEN SEQUENCER!1-CITY.MID ALIAS MIDI1"); the media service gets the file and the
// alias as separate values. A music kind outside 0-2 sends nothing, like a failed command.
void OpenMusic(Game& game, std::string_view scene);
void PlayMusic(Game& game);
void CloseMusic(Game& game);

// Opens and plays the scene's piece while music is on (ControlArray element 39 not 1).
void StartSceneMusic(Game& game, std::string_view scene_word);

// Whether a music file is there: a name longer than the file service takes counts as missing.
bool MusicFileExists(Game& game, const std::string& name);

}  // namespace tavro
