// The floor chooser, the build of every floor, the floor loading and the edit-mode menu.
#include "maker/floor/floor_chooser.hpp"

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "generator/mapm.hpp"
#include "maker/floor/map_cursor.hpp"
#include "maker/floor/side_panel.hpp"
#include "maker/floor_map.hpp"
#include "places/maker_floor_file.hpp"
#include "scenario/game.hpp"
#include "scenario/settings.hpp"

namespace tavro {

namespace {

constexpr int kLabelColour = 13;
// The back box sits to the right of the prompt, on text row 5.
constexpr ClickBox kBackBox{381, 71, 542, 126};

int FloorCount(Game& game) { return tavro::FloorCount(game.state.tables.settings); }

// Floor n's box, five a row.
ClickBox FloorBoxOf(int n) {
  // Floors run five a row: floor 7 gives m 1 and r 1, a box of (189, 177)-(254, 212).
  const int m = (n - 1) % 5;
  const int r = (n - 1) / 5;
  return {96 * m + 93, 42 * r + 135, 96 * m + 158, 42 * r + 170};
}

void DrawChooser(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  screen.SetTextColour(6);
  screen.DrawText(150, 22, 2, 2, kLabelColour, "ＭＡＰ　ＥＤＩＴＯＲ");
  for (int n = 1; n <= FloorCount(game); ++n) {
    const int m = (n - 1) % 5;
    const int r = (n - 1) / 5;
    DrawFramedBox(screen, FloorBoxOf(n));
    // Floors 10 and above are keyed by letters: 55 + 10 is 'A', matching FloorOfChooserKey.
    const char key = n <= 9 ? static_cast<char>('0' + n) : static_cast<char>(55 + n);
    screen.DrawText(96 * m + 72, 42 * r + 144, 1, 1, kLabelColour, std::string(" ") + key);
    // A one-digit number is moved 8 pixels right to sit centred in its box.
    screen.DrawText(96 * m + 96 + (n <= 9 ? 8 : 0), 42 * r + 135, 2, 2, kLabelColour, JoinedNumberText(n));
  }
  DrawFramedBox(screen, 93, 393, 542, 431);
  screen.DrawText(80, 408, 1, 1, kLabelColour, "$");
  PrintAt(screen, 27, 22, "全ＭＡＰを自動作成する");
  PrintAt(screen, 17, 23, "(従来の ＭＡＰ ＤＡＴＡ はすべて削除されます)");
  DrawFramedBox(screen, kBackBox);
  PrintAt(screen, 46, 5, "0    ＭＥＮＵに戻る");
  screen.SetTextColour(7);
  PrintAt(screen, 17, 5, "地下何階を変更しますか ?");
}

enum class ChooserAnswer { kNone, kBuildAll, kBack, kFloor };

struct ChooserInput {
  ChooserAnswer answer = ChooserAnswer::kNone;
  int floor = 0;
};

ChooserInput ReadChooserInput(Game& game, const WaitOutcome& input) {
  const int floors = FloorCount(game);
  if (input.click) {
    const int x = ToInteger(game.control(ca::kClickX));
    const int y = ToInteger(game.control(ca::kClickY));
    // Any click below y 392 within x 93-542 builds all floors, the box's full width.
    if (x > 92 && x < 543 && y > 392) return {ChooserAnswer::kBuildAll};
    if (kBackBox.Contains(x, y)) return {ChooserAnswer::kBack};
    if (const std::optional<int> floor = FloorOfChooserClick(x, y, floors)) return {ChooserAnswer::kFloor, *floor};
    return {};
  }
  if (input.key == "0") return {ChooserAnswer::kBack};
  if (input.key == "$") return {ChooserAnswer::kBuildAll};
  const std::optional<int> floor = FloorOfChooserKey(input.key);
  // A key is checked against the floor count here; a click is checked inside FloorOfChooserClick.
  if (floor && *floor <= floors) return {ChooserAnswer::kFloor, *floor};
  return {};
}

}  // namespace

std::optional<int> FloorOfChooserKey(const std::string& key) {
  if (key.size() != 1) return std::nullopt;
  const char k = key[0];
  // Letters in either case give floors 10-30: "C" and "c" both give 12. "0" is not a floor and is
  // handled by the caller.
  if (k >= 'A' && k <= 'U') return 10 + (k - 'A');
  if (k >= 'a' && k <= 'u') return 10 + (k - 'a');
  if (k >= '1' && k <= '9') return k - '0';
  return std::nullopt;
}

std::optional<int> FloorOfChooserClick(int x, int y, int floors) {
  // y 380 is the bottom of the sixth row of boxes (42 * 5 + 170), so at most 30 floors can be hit.
  if (x < 93 || x > 542 || y < 135 || y > 380) return std::nullopt;
  for (int d = 0; d < floors; ++d) {
    if (FloorBoxOf(d + 1).Contains(x, y)) return d + 1;
  }
  return std::nullopt;
}

MakerPlace ChooseEditFloor(Game& game) {
  // The map cursor is reset before any floor is chosen, so each floor opens at the origin.
  PlaceCursorAtOrigin(game);
  DrawChooser(game);
  for (;;) {
    const ChooserInput choice = ReadChooserInput(game, WaitKeyOrClick(game));
    switch (choice.answer) {
      // Input that chooses nothing is read again.
      case ChooserAnswer::kNone: continue;
      case ChooserAnswer::kBuildAll: return MakerPlace::kBuildAllFloors;
      case ChooserAnswer::kBack: return MakerPlace::kShowEditorMainMenu;
      case ChooserAnswer::kFloor:
        // EditFloor holds the floor number from here on, so that a retry of the loading
        // after a disk error reads the same floor.
        game.state.maker.edit_floor = choice.floor;
        return MakerPlace::kLoadChosenFloor;
    }
  }
}

MakerPlace BuildAllFloors(Game& game) {
  GameState& state = game.state;
  const int floors = FloorCount(game);
  for (int f = 1; f <= floors; ++f) {
    // Each floor starts from empty messages and an empty map before MAPM builds it.
    for (std::string& message : state.maker.floor_messages) message.clear();
    state.tables.map_cells = MapCells{};
    // The floor number is set before MAPM and SaveFloorFile, as SaveEditedFloor does before its
    // save.
    state.editor[ep::kArgument] = static_cast<Number>(f);
    MAPM(game);
    SaveFloorFile(game);
    // The rebuilt floor has no rules: a stale access row would refuse in play what the
    // floor's own settings allow.
    state.tables.floor_access_rules.Cell(f - 1, 0) = 0;
    state.tables.floor_access_rules.Cell(f - 1, 1) = 0;
    // The next test play must read the new files.
    game.control(ca::kFloorsCurrent) = 0;
    // Marks the restrictions changed, so the next floor save also writes the scenario files.
    state.editor[ep::kFloorRuleChanged] = 1;
  }
  // Back to the chooser, redrawn from scratch.
  return MakerPlace::kChooseEditFloor;
}

MakerPlace LoadChosenFloor(Game& game) {
  auto& screen = game.screen();
  // Clears the chooser's text and boxes before the loading message.
  for (int row = 6; row <= 22; ++row) PrintBlanksAt(screen, 20, row, 50);
  screen.FillBox(1, 89, 639, 424, 0);
  screen.SetTextColour(7);
  PrintAt(screen, 26, 9, "ただいま地下" + NumberText(static_cast<Number>(game.state.maker.edit_floor)) + "階");
  PrintAt(screen, 26, 11, "ＭＡＰ ＤＡＴＡ読み込み中");
  // A file of another scenario or floor has been refused with its message: the tables in
  // memory are kept and another floor can be chosen.
  if (!ReadFloorFile(game)) return MakerPlace::kChooseEditFloor;
  return MakerPlace::kShowLoadedFloor;
}

MakerPlace ShowLoadedFloor(Game& game) {
  game.screen().Clear();
  DrawFloorMap(game);
  return MakerPlace::kShowFloorEditMenu;
}

MakerPlace ShowFloorEditMenu(Game& game) {
  auto& screen = game.screen();
  ClearSidePanel(game);
  screen.FillBox(34, 23, 40, 29, 0);
  screen.SetTextColour(7);
  PrintAt(screen, 55, 4, "どれにしますか ?");
  DrawFramedBox(screen, 462, 129, 562, 176);
  DrawFramedBox(screen, 462, 183, 562, 230);
  DrawFramedBox(screen, 462, 237, 562, 284);
  screen.SetTextColour(6);
  PrintAt(screen, 56, 8, "1  壁の変更");
  PrintAt(screen, 56, 11, "2  床の変更");
  PrintAt(screen, 56, 14, "3  部屋の変更");
  int mode = 0;
  // Mode 0 means nothing was chosen yet; clicks in the gaps between boxes leave it at 0.
  while (mode == 0) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      if (x < 462 || x > 562 || y < 129 || y > 284) continue;
      // The boxes are y 129-176, 183-230 and 237-284; y 179 matches none of these ranges and is
      // ignored.
      if (y < 177) {
        mode = 1;
      } else if (y > 182 && y < 231) {
        mode = 2;
      } else if (y > 236) {
        mode = 3;
      }
    } else if (input.key == "1" || input.key == "2" || input.key == "3") {
      // The key's digit is the mode: "2" gives 2.
      mode = input.key[0] - '0';
    }
  }
  // The mode is stored before leaving, so other code can tell which editor is running.
  game.state.maker.floor_edit_mode = mode;
  // Clears the three boxes before the chosen editor draws the side panel.
  screen.FillBox(462, 129, 562, 284, 0);
  if (mode == 1) return MakerPlace::kRunWallEditor;
  if (mode == 2) return MakerPlace::kEditFeatures;
  return MakerPlace::kEditRooms;
}

}  // namespace tavro
