// ChooseMusicDrive and the music folder: where the music files lie. The drive grid, then the
// drive's root, its RPGBGM folder or a typed folder; the set character of MusicPrefix stays.
#include <string>

#include "camp/settings_parts.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/music.hpp"
#include "common/typed_reply.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

constexpr int kDriveCount = 26;
constexpr int kNoChoice = -1;
constexpr int kLabelColour = 13;

void DrawDrives(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  for (int i = 0; i < kDriveCount; ++i) {
    const int c = i % 9;
    const int r = i / 9;
    DrawFramedBox(screen, 64 * c + 37, 50 * r + 195, 64 * c + 92, 50 * r + 240);
    screen.DrawText(64 * c + 50, 50 * r + 200, 4, 2, kLabelColour, std::string(1, static_cast<char>('A' + i)));
  }
  PrintAt(screen, 24, 7, 7, "どのドライブにしますか ?");
}

int ClickedDrive(int x, int y) {
  if (y < 195 || y > 340 || x < 37 || x > 604) return kNoChoice;
  int column = kNoChoice;
  for (int c = 0; c < 9 && column == kNoChoice; ++c) {
    if (x > 64 * c + 36 && x < 64 * c + 93) column = c;
  }
  if (column == kNoChoice) return kNoChoice;
  const int row = y > 292 ? 2 : y > 242 ? 1 : 0;
  const int i = 9 * row + column;
  return i < kDriveCount ? i : kNoChoice;
}

int KeyedDrive(const std::string& key) {
  if (key.size() != 1) return kNoChoice;
  const char c = key[0];
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a';
  return kNoChoice;
}

// The drive letter: there is no way back without one.
std::string ChooseDriveLetter(Game& game) {
  DrawDrives(game);
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(game);
    const int i =
        got.click ? ClickedDrive(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY))) : KeyedDrive(got.key);
    if (i != kNoChoice) return std::string(1, static_cast<char>('A' + i));
  }
}

// The folder screen's choice 1-3: there is no way back here either.
int ChooseFolderKind(Game& game, const std::string& drive) {
  auto& screen = game.screen();
  screen.Clear();
  struct FolderBox {
    int y;
    int text_x;
    std::string text;
  };
  const FolderBox boxes[] = {{195, 88, drive + ":\\"}, {245, 88, drive + ":\\RPGBGM"}, {295, 72, "自分で指定する"}};
  for (int k = 0; k < 3; ++k) {
    const FolderBox& b = boxes[k];
    DrawFramedBox(screen, 64, b.y, 532, b.y + 45);
    screen.DrawText(50, b.y + 13, 1, 1, kLabelColour, std::to_string(k + 1));
    screen.DrawText(b.text_x, b.y + 5, 4, 2, kLabelColour, b.text);
  }
  PrintAt(screen, 14, 7, 7, "サウンドデータがあるのは、どのフォルダですか ?");
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(game);
    if (!got.click) {
      const int value = KeyValue(got.key);
      if (value >= 1 && value <= 3) return value;
      continue;
    }
    const int x = ToInteger(game.control(ca::kClickX));
    const int y = ToInteger(game.control(ca::kClickY));
    if (y < 195 || y > 340 || x < 64 || x > 532) continue;
    return y < 243 ? 1 : y > 292 ? 3 : 2;
  }
}

// A typed folder on the drive, asked again until the player confirms it.
std::string TypedFolderPrefix(Game& game, const std::string& drive, const std::string& set) {
  auto& screen = game.screen();
  for (;;) {
    screen.Clear();
    PrintAt(screen, 20, 8, 7, "フォルダ名は何にしますか ?  ");
    const std::string name = ReadTypedReply(game);
    PrintBlanksAt(screen, 20, 8, 40);
    const std::string candidate = drive + ":\\" + name + "\\" + set;
    screen.DrawText(50, 150, 2, 2, kLabelColour, candidate + "-????." + MusicExtension(game));
    PrintAt(screen, 30, 15, 7, "よろしいですか ?");
    if (AskYesNo(game, {{215, 320, 293, 358}, {303, 320, 381, 358}, 330})) return candidate;
  }
}

}  // namespace

SettingsScreen ChooseMusicDrive(Game& game) {
  const std::string drive = ChooseDriveLetter(game);
  const int folder = ChooseFolderKind(game, drive);
  std::string& prefix = game.state.music_prefix;
  // The set character stays; an unnamed set has none, so no second "\" is added.
  const std::string set = MusicSetCharacter(prefix);
  if (folder == 1) {
    prefix = drive + ":\\" + set;
  } else if (folder == 2) {
    prefix = drive + ":\\RPGBGM\\" + set;
  } else {
    prefix = TypedFolderPrefix(game, drive, set);
  }
  CloseMusic(game);
  return SettingsScreen::kMusicFileName;
}

}  // namespace tavro
