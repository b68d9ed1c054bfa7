// ChooseMusicFileName: which set of music files in the music folder plays.
#include <string>

#include "camp/settings_parts.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/music.hpp"
#include "common/wait.hpp"
#include "platform/input.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Sets 0-8 are "1"-"9", 9-34 are "A"-"Z", and 35 is the set without a character.
constexpr int kSetCount = 36;
constexpr int kUnnamedSet = 35;
// The negative codes never clash with set indexes 0-35.
constexpr int kBack = -2;
constexpr int kDrive = -3;
constexpr int kNoChoice = -1;
constexpr int kLabelColour = 13;
constexpr int kMissingColour = 4;
constexpr ClickBox kBackBox{364, 151, 540, 190};
constexpr ClickBox kDriveBox{197, 401, 400, 431};

// Nine boxes per row: set 10 is drawn at x 101, y 245.
int BoxX(int i) { return (i % 9) * 64 + 37; }
int BoxY(int i) { return 50 * (i / 9) + 195; }

void DrawSets(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  const std::string folder = MusicFolderPart(game.state.music_prefix);
  for (int i = 0; i < kSetCount; ++i) {
    const int x0 = BoxX(i);
    const int y0 = BoxY(i);
    const std::string set = SetCharacterOf(i);
    // A set counts as present when its town music file exists.
    const bool available = MusicFileExists(game, TownMusicOf(game, folder + set));
    if (available) {
      DrawFramedBox(screen, x0, y0, x0 + 55, y0 + 45);
    } else {
      // A missing set is drawn with a colour 4 outline; clicking it is still read, then refused in
      // ChooseMusicFileName.
      screen.Box(x0, y0, x0 + 55, y0 + 45, kMissingColour);
    }
    // The unnamed set's box carries no label.
    if (!set.empty()) screen.DrawText(x0 + 13, y0 + 5, 4, 2, available ? kLabelColour : kMissingColour, set);
  }
  if (game.control(ca::kMusicOff) == 0) {
    PrintAt(screen, 52, 6, 5, game.state.music_prefix + "-????." + MusicExtension(game));
  } else {
    PrintAt(screen, 52, 6, 3, "現在は使用しない");
  }
  DrawFramedBox(screen, kBackBox);
  PrintAt(screen, 44, 9, 6, "0     戻る");
  PrintAt(screen, 16, 6, 7, "どのファイルにしますか ?");
}

int ClickedSet(int x, int y) {
  // The back and drive boxes are tested before the grid bounds.
  if (kBackBox.Contains(x, y)) return kBack;
  if (kDriveBox.Contains(x, y)) return kDrive;
  if (x < 37 || x > 604 || y < 195 || y > 390) return kNoChoice;
  int column = kNoChoice;
  for (int c = 0; c < 9; ++c) {
    // A column spans x 64c+37 to 64c+92; x 95 lies in a gap and gives no choice.
    if (x >= 64 * c + 37 && x <= 64 * c + 92) column = c;
  }
  if (column == kNoChoice) return kNoChoice;
  // Between two rows a click counts for the nearer one.
  const int row = y >= 343 ? 3 : y >= 293 ? 2 : y >= 243 ? 1 : 0;
  return 9 * row + column;
}

int KeyedSet(const std::string& key) {
  if (key == "0") return kBack;
  if (key.size() != 1) return kNoChoice;
  const char c = key[0];
  // Enter picks the unnamed set.
  if (c == platform::key::kEnter) return kUnnamedSet;
  if (c >= '1' && c <= '9') return c - '1';
  // Letters of either case map to sets 9-34: "A" and "a" both give 9.
  if (c >= 'A' && c <= 'Z') return c - 'A' + 9;
  if (c >= 'a' && c <= 'z') return c - 'a' + 9;
  return kNoChoice;
}

}  // namespace

std::string MusicFolderPart(const std::string& prefix) {
  // A prefix ending in "\" has no set character and is kept whole; otherwise its last character is
  // dropped.
  if (prefix.empty() || prefix.back() == '\\') return prefix;
  return prefix.substr(0, prefix.size() - 1);
}

std::string MusicSetCharacter(const std::string& prefix) {
  // The set character is the prefix's last character, or "" when the prefix ends in "\".
  if (prefix.empty() || prefix.back() == '\\') return "";
  return prefix.substr(prefix.size() - 1);
}

std::string SetCharacterOf(int index) {
  // Index 0 gives "1", 9 gives "A", 34 gives "Z", and 35 or above gives "".
  if (index < 9) return std::string(1, static_cast<char>('1' + index));
  if (index < kUnnamedSet) return std::string(1, static_cast<char>('A' + index - 9));
  return "";
}

const std::string& MusicExtension(const Game& game) {
  const int kind = ToInteger(game.state.control[ca::kMusicKind]);
  // A kind outside 0-2 falls back to entry 0.
  return game.state.names.sound_file_kinds[static_cast<std::size_t>(kind >= 0 && kind <= 2 ? kind : 0)];
}

std::string TownMusicOf(const Game& game, const std::string& prefix) {
  // A prefix of "D:\RPGBGM\3" gives "D:\RPGBGM\3-", the town scene name, "." and the extension.
  return prefix + "-" + std::string(scene::kTown) + "." + MusicExtension(game);
}

SettingsScreen ChooseMusicFileName(Game& game) {
  DrawSets(game);
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(game);
    const int choice =
        got.click ? ClickedSet(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY))) : KeyedSet(got.key);
    // The drive screen is returned to at once, without clearing.
    if (choice == kDrive) return SettingsScreen::kMusicDrive;
    if (choice == kBack) break;
    if (choice == kNoChoice) continue;
    // Tested afresh: a file may have come or gone since the grid was drawn.
    const std::string prefix = MusicFolderPart(game.state.music_prefix) + SetCharacterOf(choice);
    if (!MusicFileExists(game, TownMusicOf(game, prefix))) continue;
    // The prefix changes and music is turned on only when the chosen set's town file exists.
    game.state.music_prefix = prefix;
    game.control(ca::kMusicOff) = 0;
    break;
  }
  // Both going back and a successful choice clear the screen and lead to the music kind screen.
  game.screen().Clear();
  return SettingsScreen::kMusicKind;
}

}  // namespace tavro
