// RunSettingsMenu: the menu of the options of play and the loop over its screens.
#include "camp/settings_menu.hpp"

#include "camp/settings_parts.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/message_time.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// Returned by the readers for input that names no option, which keeps ChooseSetting waiting.
constexpr int kNoChoice = -1;
constexpr ClickBox kBackBox{30, 355, 89, 418};

// Option 4 exists only when this setting is 1; drawing, clicks and keys each test it, so a hidden
// option cannot be chosen.
bool MonsterPicturesOffered(const Game& game) {
  return game.state.tables.settings.Get(setting::kMonsterPictures) == 1;
}

void DrawSettingsMenu(Game& game) {
  auto& screen = game.screen();
  BlankRows(screen, 17, 23, 0, 79);
  PrintAt(screen, 27, 18, 7, "どれを変更しますか ?");
  DrawFramedBox(screen, 126, 355, 353, 382);
  DrawFramedBox(screen, 390, 355, 617, 382);
  PrintAt(screen, 14, 20, 6, "1  メッセージ表示時間            2  画面表示モード");
  DrawFramedBox(screen, 126, 391, 353, 418);
  PrintAt(screen, 14, 22, "3  ＢＧＭサウンド");
  if (MonsterPicturesOffered(game)) {
    DrawFramedBox(screen, 390, 391, 617, 418);
    PrintAt(screen, 47, 22, "4  " + game.state.terms[term::kMonster] + "グラフィック表示");
  }
  DrawFramedBox(screen, kBackBox);
  PrintAt(screen, 2, 21, "0  戻る");
}

// Bounds are strict so that they match the drawn boxes: the upper row is y 355-382 and the lower
// row is y 391-418. The back box is tested last.
int ClickedSetting(const Game& game, int x, int y) {
  const bool upper = y > 354 && y < 383;
  const bool lower = y > 390 && y < 419;
  if (x > 125 && x < 354 && upper) return 1;
  if (x > 125 && x < 354 && lower) return 3;
  if (x > 389 && x < 618 && upper) return 2;
  if (x > 389 && x < 618 && lower && MonsterPicturesOffered(game)) return 4;
  if (kBackBox.Contains(x, y)) return 0;
  return kNoChoice;
}

int KeyedSetting(const Game& game, const std::string& key) {
  if (key == "0") return 0;
  const int value = KeyValue(key);
  // Options 1-3 are always accepted by key.
  if (value >= 1 && value <= 3) return value;
  if (value == 4 && MonsterPicturesOffered(game)) return 4;
  return kNoChoice;
}

}  // namespace

// On 0 the menu is left as drawn; for any other choice the text rows and the option boxes are
// blanked before the option's screen runs.
SettingsScreen ChooseSetting(Game& game) {
  DrawSettingsMenu(game);
  int choice = kNoChoice;
  while (choice == kNoChoice) {
    const WaitOutcome got = WaitKeyOrClick(game);
    choice = got.click ? ClickedSetting(game, ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)))
                       : KeyedSetting(game, got.key);
  }
  if (choice == 0) return SettingsScreen::kReturn;
  BlankRows(game.screen(), 18, 23, 0, 79);
  game.screen().FillBox(30, 355, 618, 418, 0);
  switch (choice) {
    case 1: TWC(game); break;
    case 2: ChooseDisplayMode(game); break;
    case 4: ChooseMonsterPictureCount(game); break;
    // Choices here are 0-4 and 0 has already returned, so only 3 reaches this case and hands over
    // to the music screens.
    default: return SettingsScreen::kMusicKind;
  }
  // Options 1, 2 and 4 come back here, and the loop then redraws the menu.
  return SettingsScreen::kMenu;
}

// Each screen returns the one to run next, and the loop runs that one until kReturn.
void RunSettingsMenu(Game& game) {
  // The music screens lead to one another and back to the menu; only the menu's "0" returns.
  SettingsScreen screen = SettingsScreen::kMenu;
  for (;;) {
    switch (screen) {
      case SettingsScreen::kMenu: screen = ChooseSetting(game); break;
      case SettingsScreen::kMusicKind: screen = ChooseMusicKind(game); break;
      case SettingsScreen::kMusicFileName: screen = ChooseMusicFileName(game); break;
      case SettingsScreen::kMusicDrive: screen = ChooseMusicDrive(game); break;
      case SettingsScreen::kReturn: return;
    }
  }
}

}  // namespace tavro
