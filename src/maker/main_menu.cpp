// The maker's main menu and its test play.
#include "maker/main_menu.hpp"

#include <array>
#include <string_view>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "maker/maker_screen.hpp"
#include "places/title.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Counts all seven menu rows; kChoicePlaces below holds only the first six, since the seventh
// row's destination depends on edits_pending.
constexpr int kChoices = 7;
constexpr int kTestPlayChoice = 7;
constexpr int kTestPlayBackground = 10;  // teal

constexpr std::array<MakerPlace, kChoices - 1> kChoicePlaces = {
    MakerPlace::kRunSystemSettingsEditor, MakerPlace::kChooseEditFloor, MakerPlace::kRunMonsterEditor,
    MakerPlace::kRunItemEditor,           MakerPlace::kShowMakerRoster, MakerPlace::kChangePin};

void DrawMainMenu(Game& game) {
  static constexpr std::array<std::string_view, kChoices - 1> kLabels = {
      "ＳＹＳＴＥＭ", "ＭＡＰ", "ＭＯＮＳＴＥＲ", "ＩＴＥＭ", "ＣＨＡＲＡＣＴＥＲ", "暗証番号の変更"};
  auto& screen = game.screen();
  DrawMakerScreen(game);
  screen.SetTextColour(7);
  PrintAt(screen, 27, 8, "どれを変更しますか ?");
  screen.SetTextColour(6);
  // Box n spans y 136 + 36n to 170 + 36n, so row 1 covers 172-206 and row 7 covers 388-422;
  // MainMenuChoiceAt tests the same band with exclusive bounds one pixel wider.
  for (int n = 1; n <= kChoices; ++n) {
    DrawFramedBox(screen, 80, 136 + 36 * n, 580, 170 + 36 * n);
    // The seventh label offers a test play only while edits_pending is 0, matching the branch in
    // ShowEditorMainMenu.
    const std::string_view label = n < kChoices ? kLabels[static_cast<std::size_t>(n - 1)]
                                   : game.state.maker.edits_pending == 0 ? "テストプレイ（ＳＡＶＥはしない）"
                                                                         : "ＳＡＶＥ(ＭＡＰ以外) および ＥＤＩＴ 終了";
    PrintAt(screen, 30, 8 + 2 * n, label);
  }
  for (int n = 1; n <= kChoices; ++n) PrintAt(screen, 7, 8 + 2 * n, NumberText(static_cast<Number>(n)));
}

// The maker hands the tables in memory to a test play, on a teal screen with the banner.
MakerPlace StartTestPlay(Game& game) {
  game.control(ca::kMenuChoice) = ca::kMakerTestPlay;
  game.screen().Clear();
  game.screen().FillBox(0, 0, 639, 431, kTestPlayBackground);
  TITLE(game);
  Number& test_play = game.control(ca::kTestPlay);
  // The order keeps each call to one step: 1 becomes 2, then 0 becomes 1; swapped, a 0 would go
  // straight to 2. Any other value is left alone.
  if (test_play == 1) test_play = 2;
  if (test_play == 0) test_play = 1;
  return MakerPlace::kLeave;
}

}  // namespace

std::optional<int> MainMenuChoiceAt(int x, int y) {
  if (x < 80 || x > 580) return std::nullopt;
  for (int n = 1; n <= kChoices; ++n) {
    // A click at y 200 falls in 171 < y < 207 and picks row 1.
    if (y > 135 + 36 * n && y < 171 + 36 * n) return n;
  }
  return std::nullopt;
}

MakerPlace ShowEditorMainMenu(Game& game) {
  DrawMainMenu(game);
  std::optional<int> choice;
  while (!choice) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      choice = MainMenuChoiceAt(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)));
    } else if (const int n = KeyValue(input.key); n >= 1 && n <= kChoices) {
      choice = n;
    }
  }
  MakerState& maker = game.state.maker;
  // The test play is taken only before any edit; once edits_pending is set, the same choice saves
  // and ends instead.
  if (*choice == kTestPlayChoice && maker.edits_pending == 0) return StartTestPlay(game);
  maker.edits_pending = 1;
  if (*choice == kTestPlayChoice) return MakerPlace::kSaveAndEndEditing;
  // Choices here are 1-6, so the index runs 0-5.
  return kChoicePlaces[static_cast<std::size_t>(*choice - 1)];
}

}  // namespace tavro
