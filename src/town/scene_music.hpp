// The scene music of the town and its facilities: start, stop, and the town's search for a
// playable kind.
#pragma once

#include <string_view>

namespace tavro {

struct Game;

// Opens and plays the scene's piece while music is on (ControlArray element 39 not 1).
void StartSceneMusic(Game& game, std::string_view scene_word);
// Closes the current kind's piece, whether music is on or off.
void StopSceneMusic(Game& game);
// The town's piece in the current kind, else once in the other of MIDI and WAVE; music is
// switched off when neither exists, otherwise the piece found is started.
void FindTownMusic(Game& game);

namespace scene {
inline constexpr std::string_view kTown = "CITY";
inline constexpr std::string_view kGuild = "GUILD";
inline constexpr std::string_view kTavern = "PUB";
inline constexpr std::string_view kShop = "SHOP";
inline constexpr std::string_view kCastle = "CASTLE";
inline constexpr std::string_view kTemple = "GOD";
inline constexpr std::string_view kInn = "HOTEL";
inline constexpr std::string_view kLabyrinth = "DUNGEO";
}  // namespace scene

}  // namespace tavro
