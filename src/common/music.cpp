// Music files and the media commands that open, play and close them.
#include "common/music.hpp"

#include <optional>

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// For kind k, the extension is SoundFileKinds element k, the alias is element k + 3 and the device
// prefix is element k + 6.
constexpr int kMusicKinds = 3;
constexpr int kAliasOffset = 3;
constexpr int kDevicePrefixOffset = 6;

// A ControlArray value outside 0-2 gives nothing. Every caller then skips its command.
std::optional<int> MusicKind(const GameState& state) {
  const int kind = ToInteger(state.control[ca::kMusicKind]);
  if (kind < 0 || kind >= kMusicKinds) return std::nullopt;
  return kind;
}

const std::string& SoundFileKind(const GameState& state, int element) {
  return state.names.sound_file_kinds[static_cast<std::size_t>(element)];
}

// PLAY and CLOSE: the verb and the alias of the current kind.
void SendAliasCommand(Game& game, std::string_view verb,
                      void (platform::Media::*send)(const std::string& alias)) {
  const auto kind = MusicKind(game.state);
  // For an invalid kind, file_command keeps whatever text it held before.
  if (!kind) return;
  const std::string& alias = SoundFileKind(game.state, *kind + kAliasOffset);
  game.state.main.file_command = std::string(verb) + alias;
  (game.media().*send)(alias);
}

}  // namespace

std::string MusicFileName(const GameState& state, std::string_view scene) {
  // An invalid kind falls back to kind 0's extension here, though OpenMusic returns before it can
  // reach this.
  const int kind = MusicKind(state).value_or(0);
  return state.music_prefix + "-" + std::string(scene) + "." + SoundFileKind(state, kind);
}

void OpenMusic(Game& game, std::string_view scene) {
  const auto kind = MusicKind(game.state);
  if (!kind) return;
  const std::string file = MusicFileName(game.state, scene);
  const std::string& alias = SoundFileKind(game.state, *kind + kAliasOffset);
  // No space is put between the device prefix and the file name.
  game.state.main.file_command =
      "OPEN " + SoundFileKind(game.state, *kind + kDevicePrefixOffset) + file + " ALIAS " + alias;
  game.media().Open(file, alias);
}

void PlayMusic(Game& game) { SendAliasCommand(game, "PLAY ", &platform::Media::Play); }

void CloseMusic(Game& game) { SendAliasCommand(game, "CLOSE ", &platform::Media::Close); }

void StartSceneMusic(Game& game, std::string_view scene_word) {
  constexpr int kMusicOffValue = 1;
  // Only the value 1 turns music off. Every other value, 0 included, opens and plays.
  if (game.control(ca::kMusicOff) == kMusicOffValue) return;
  OpenMusic(game, scene_word);
  PlayMusic(game);
}

bool MusicFileExists(Game& game, const std::string& name) {
  // The length is tested first, so Exists is never asked about a name longer than 260 bytes.
  return name.size() <= kLongestMusicFileName && game.files().Exists(name);
}

}  // namespace tavro
