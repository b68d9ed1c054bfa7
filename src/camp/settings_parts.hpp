// The screens of the settings menu: each says which one follows it.
#pragma once

#include <string>

namespace tavro {

struct Game;

enum class SettingsScreen { kMenu, kMusicKind, kMusicFileName, kMusicDrive, kReturn };

// The menu itself: its choice 0 returns, the others run their screen.
SettingsScreen ChooseSetting(Game& game);
void ChooseDisplayMode(Game& game);
void ChooseMonsterPictureCount(Game& game);
SettingsScreen ChooseMusicKind(Game& game);
SettingsScreen ChooseMusicFileName(Game& game);
// The drive grid, then the folder on that drive (its root, its RPGBGM or a typed folder).
SettingsScreen ChooseMusicDrive(Game& game);

// MusicPrefix taken apart: the folder part (empty, or ending in "\") and the set character
// (none when the prefix is empty or ends in "\").
std::string MusicFolderPart(const std::string& prefix);
std::string MusicSetCharacter(const std::string& prefix);
// The set character of a choice 0-35 of the file-name grid: "1"-"9", "A"-"Z", none for 35.
std::string SetCharacterOf(int index);
// The extension of the current music kind ("MID", "WAV" or "MP3").
const std::string& MusicExtension(const Game& game);
// The town music file of a prefix in the current music kind.
std::string TownMusicOf(const Game& game, const std::string& prefix);

}  // namespace tavro
