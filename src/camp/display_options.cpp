// The display mode and the monster picture count of the settings menu.
#include <string>

#include "camp/settings_parts.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// -1 tells WaitForOption that the input gave no choice, so it keeps waiting.
constexpr int kNoChoice = -1;
constexpr int kLabelColour = 13;

int ClickedMode(int x, int y) {
  // Mode boxes span y 361-383, 385-407 and 409-431; y 384 counts as mode 1 and y 408 too; there is
  // no lower bound, so y 500 counts as mode 2.
  if (x < 196 || x > 492 || y < 361) return kNoChoice;
  // The rows between the boxes count for the middle one.
  if (y < 384) return 0;
  return y > 408 ? 2 : 1;
}

int ClickedPictureCount(int x, int y) {
  // Digit boxes span x 70d+96 to 70d+134: x 240 lies in 236-274 and gives 2; x 210 falls in a gap
  // and gives no choice; x 446-534 is the "0" box.
  if (x < 96 || x > 534 || y < 398) return kNoChoice;
  if (x > 445) return 0;
  for (int d = 1; d <= 4; ++d) {
    if (x > 70 * d + 95 && x < 70 * d + 135) return d;
  }
  return kNoChoice;
}

// Waits until a key or a click gives a choice.
template <typename Click, typename Key>
int WaitForOption(Game& game, Click clicked, Key keyed) {
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(game);
    // A click is read from the ControlArray click coordinates, a key from the outcome itself.
    const int choice = got.click ? clicked(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)))
                                 : keyed(got.key);
    if (choice != kNoChoice) return choice;
  }
}

}  // namespace

void ChooseDisplayMode(Game& game) {
  auto& screen = game.screen();
  const auto& terms = game.state.terms;
  PrintAt(screen, 20, 19, 7, "画面表示モードはどれにしますか ?");
  // Modes 0 and 1 have their own text; any other value reads as labyrinth priority.
  const int mode = ToInteger(game.control(ca::kDisplayMode));
  const std::string now = mode == 0   ? "重ね合わせ"
                          : mode == 1 ? terms[term::kParty] + "優先"
                                      : terms[term::kLabyrinth] + "優先";
  PrintAt(screen, 56, 19, 6, "(現在は" + now + ")");
  const std::string labels[] = {"1   重ね合わせ表示", "2   " + terms[term::kParty] + "の状態を優先して表示",
                                "3   " + terms[term::kLabyrinth] + "のグラフィックを優先して表示"};
  for (int m = 0; m < 3; ++m) {
    DrawFramedBox(screen, 196, 361 + 24 * m, 492, 383 + 24 * m);
    screen.DrawText(184, 363 + 24 * m, 1, 1, kLabelColour, labels[m]);
  }
  // Keys 1-3 store modes 0-2; clicks give 0-2 directly.
  game.control(ca::kDisplayMode) = WaitForOption(game, ClickedMode, [&](const std::string& key) {
    const int value = KeyValue(key);
    return value >= 1 && value <= 3 ? value - 1 : kNoChoice;
  });
  screen.FillBox(184, 361, 492, 431, 0);
}

void ChooseMonsterPictureCount(Game& game) {
  auto& screen = game.screen();
  PrintAt(screen, 19, 20, 7, "何番目までの" + game.state.terms[term::kMonster] + "のグラフィックを表示しますか ?");
  const Number count = game.control(ca::kMonsterPictures);
  // A count of 0 or below reads as pictures not shown.
  PrintAt(screen, 29, 21, 6, "( 現在は" + (count > 0 ? NumberText(count) + ")" : std::string("表示しない )")));
  for (int d = 1; d <= 4; ++d) {
    DrawFramedBox(screen, 70 * d + 96, 398, 70 * d + 134, 431);
    screen.DrawText(70 * d + 84, 406, 1, 1, kLabelColour, std::to_string(d));
    screen.DrawText(70 * d + 108, 406, 2, 1, kLabelColour, std::to_string(d));
  }
  DrawFramedBox(screen, 446, 398, 534, 431);
  screen.DrawText(434, 406, 1, 1, kLabelColour, "0 表示しない");
  // Key "0" stores 0 and keys 1-4 store themselves; other keys wait on.
  game.control(ca::kMonsterPictures) = WaitForOption(game, ClickedPictureCount, [](const std::string& key) {
    if (key == "0") return 0;
    const int value = KeyValue(key);
    return value >= 1 && value <= 4 ? value : kNoChoice;
  });
  screen.FillBox(84, 398, 534, 431, 0);
}

}  // namespace tavro
