// ChooseMusicKind: music off, or MIDI, WAVE or MP3 among the kinds the music folder holds.
#include <array>
#include <string>

#include "camp/settings_parts.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/music.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Returned by the click and key readers for input that names no option; ChooseMusicKind keeps
// waiting while the choice holds this value.
constexpr int kNoChoice = -1;
constexpr int kMusicKinds = 3;
// The kMusicOff control equal to this means music is off; 0 is written when a kind is chosen,
// which turns music on.
constexpr int kMusicOffValue = 1;
constexpr int kLabelColour = 13;
// Used both for the outline of a missing kind's box and for its label, so a missing kind reads as
// dimmed.
constexpr int kMissingColour = 4;

using Availability = std::array<bool, kMusicKinds>;

// A box of the screen: white with a grey inside, or for a kind that is missing an outline alone.
void KindBox(Game& game, int x1, int y1, int x2, int y2, int label_x, const std::string& label, bool available) {
  auto& screen = game.screen();
  if (available) {
    DrawFramedBox(screen, x1, y1, x2, y2);
  } else {
    screen.Box(x1, y1, x2, y2, kMissingColour);
  }
  screen.DrawText(label_x, y1 + 2, 1, 1, available ? kLabelColour : kMissingColour, label);
}

// Closes the music before drawing, shows the setting in force, then tests each kind's town file so
// that the returned flags let the input readers accept only kinds whose file exists.
Availability DrawMusicKinds(Game& game) {
  auto& screen = game.screen();
  CloseMusic(game);
  PrintAt(screen, 20, 19, 7, "ＢＧＭサウンドはどれにしますか ?");
  static constexpr const char* kKindNames[] = {"ＭＩＤＩ", "ＷＡＶＥ", "ＭＰ３"};
  const int kind = ToInteger(game.control(ca::kMusicKind));
  // The off flag outranks the kind: with music off the kind is not named, and any kind other than
  // 0 or 1 is shown as the third name.
  const std::string now = game.control(ca::kMusicOff) == kMusicOffValue ? "使用しない"
                          : kind == 0                                  ? kKindNames[0]
                          : kind == 1                                  ? kKindNames[1]
                                                                       : kKindNames[2];
  PrintAt(screen, 56, 19, 6, "(現在は" + now + ")");

  DrawFramedBox(screen, 16, 363, 162, 431);
  screen.DrawText(4, 387, 1, 1, kLabelColour, "0   戻る");
  Availability available{};
  for (int k = 0; k < kMusicKinds; ++k) {
    // Only the town file decides whether a kind is offered: prefix, "-", the town scene, "." and
    // kind k's extension from sound_file_kinds.
    const std::string name = game.state.music_prefix + "-" + std::string(scene::kTown) + "." +
                             game.state.names.sound_file_kinds[static_cast<std::size_t>(k)];
    available[static_cast<std::size_t>(k)] = MusicFileExists(game, name);
    KindBox(game, 196, 361 + 24 * k, 452, 383 + 24 * k, 184,
            std::to_string(k + 1) + "   " + kKindNames[k] + "ファイルを使用", available[static_cast<std::size_t>(k)]);
  }
  static constexpr const char* kOthers[] = {"4   使用しない", "5   ファイル名変更", "6   ドライブ変更"};
  // The off, file-name and drive options are always drawn as available.
  for (int i = 0; i < 3; ++i) KindBox(game, 486, 361 + 24 * i, 638, 383 + 24 * i, 474, kOthers[i], true);
  return available;
}

// Maps a click to the same numbers the keys use: 0 back, 1-3 a kind, 4 off, 5 file name, 6 drive.
// A y of exactly 384 or 408 lies between rows and gives no choice. For example, x=300 and y=400 is
// the middle row, so it returns 2 only if WAVE was found.
int ClickedKind(int x, int y, const Availability& available) {
  if (y < 361) return kNoChoice;
  if (x < 163) return 0;
  if (x > 485) {
    if (y > 408) return 6;
    if (y < 384) return 4;
    if (y > 384 && y < 408) return 5;
    return kNoChoice;
  }
  if (y > 408 && available[2]) return 3;
  if (y < 384 && available[0]) return 1;
  if (y > 384 && y < 408 && available[1]) return 2;
  return kNoChoice;
}

// "0" is tested before KeyValue; 4-6 are always accepted, while 1-3 are accepted only if that
// kind's file was found.
int KeyedKind(const std::string& key, const Availability& available) {
  if (key == "0") return 0;
  const int value = KeyValue(key);
  if (value >= 4 && value <= 6) return value;
  if (value >= 1 && value <= 3 && available[static_cast<std::size_t>(value - 1)]) return value;
  return kNoChoice;
}

}  // namespace

SettingsScreen ChooseMusicKind(Game& game) {
  const Availability available = DrawMusicKinds(game);
  int choice = kNoChoice;
  while (choice == kNoChoice) {
    const WaitOutcome got = WaitKeyOrClick(game);
    choice = got.click ? ClickedKind(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)), available)
                       : KeyedKind(got.key, available);
  }
  // The file-name and drive screens are entered without changing a setting and without clearing
  // the lower area.
  if (choice == 5) return SettingsScreen::kMusicFileName;
  if (choice == 6) return SettingsScreen::kMusicDrive;
  if (choice >= 1 && choice <= 3) {
    game.control(ca::kMusicOff) = 0;
    // Kinds are stored from 0, so key 2 stores kind 1, WAVE.
    game.control(ca::kMusicKind) = choice - 1;
  } else if (choice == 4) {
    game.control(ca::kMusicOff) = kMusicOffValue;
  }
  // Back (0) and a changed setting both blank the band from y 361 to 431, so the menu redraws on
  // an empty area.
  game.screen().FillBox(1, 361, 638, 431, 0);
  return SettingsScreen::kMenu;
}

}  // namespace tavro
