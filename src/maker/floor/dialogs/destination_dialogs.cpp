// The stairs, warp and chute dialogs with the floor grid and the square choosers they share.
#include "maker/floor/dialogs/destination_dialogs.hpp"

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "maker/floor/dialogs/dialog_parts.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"
#include "maker/floor/side_panel.hpp"
#include "maker/floor_map.hpp"
#include "scenario/game.hpp"
#include "scenario/settings.hpp"

namespace tavro {

namespace {

constexpr int kYellow = 13;
constexpr int kTown = 0;

// The floor boxes of the grid, five a row under the town box.
constexpr int kFloorBoxLeft = 363;
constexpr int kFloorBoxTop = 120;
constexpr int kFloorPitchX = 58;
constexpr int kFloorPitchY = 52;
// The town's hit area runs on past its box to the window's right edge.
constexpr ClickBox kTownHitArea{363, 68, 639, 118};

// Floor f's box (1..30).
ClickBox FloorBoxOf(int f) {
  const int left = kFloorBoxLeft + kFloorPitchX * ((f - 1) % 5);
  const int top = kFloorBoxTop + kFloorPitchY * ((f - 1) / 5);
  return {left, top, left + 40, top + 50};
}

// The square boxes, four a row.
constexpr int kSquareBoxLeft = 384;
constexpr int kSquareBoxTop = 125;
constexpr int kSquarePitchX = 66;
constexpr int kSquarePitchY = 60;

// Square box i (0..19).
ClickBox SquareBoxOf(int i) {
  const int left = kSquareBoxLeft + kSquarePitchX * (i % 4);
  const int top = kSquareBoxTop + kSquarePitchY * (i / 4);
  return {left, top, left + 50, top + 55};
}

// The key of a floor or a square: its digit, or from 10 on the letter "A", "B", ...
std::string KeyLabel(int n) { return std::string(1, static_cast<char>(n < 10 ? '0' + n : n + 55)); }

void DrawFloorGrid(Game& game) {
  auto& screen = game.screen();
  const int floors = FloorCount(game.state.tables.settings);
  for (int f = 1; f <= floors; ++f) {
    const ClickBox box = FloorBoxOf(f);
    DrawFramedBox(screen, box);
    screen.DrawText(f < 10 ? box.x1 + 13 : box.x1 + 5, box.y1 + 9, 2, 2, kYellow, std::to_string(f));
    screen.DrawText(box.x1 - 9, box.y1 + 19, 1, 1, kYellow, KeyLabel(f));
  }
  DrawFramedBox(screen, 363, 68, 635, 118);
  screen.DrawText(354, 87, 1, 1, kYellow, "0");
  screen.DrawText(432, 77, 2, 2, kYellow, "街へ戻る");
}

// The floor (1..floors) or the town (0) a key or a click names, waiting until one does.
int ChooseFloorOrTown(Game& game) {
  const int floors = FloorCount(game.state.tables.settings);
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      if (kTownHitArea.Contains(x, y)) return kTown;
      if (x < kFloorBoxLeft || y < kFloorBoxTop) continue;
      for (int f = 1; f <= floors; ++f) {
        if (FloorBoxOf(f).Contains(x, y)) return f;
      }
      continue;
    }
    const char key = KeyUpper(input.key);
    if (key == '0') return kTown;
    int floor = 0;
    if (key >= '1' && key <= '9') floor = key - '0';
    if (key >= 'A' && key <= 'U') floor = 10 + (key - 'A');
    if (floor >= 1 && floor <= floors) return floor;
  }
}

int ChooseSquare(Game& game) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      if (const std::optional<int> box =
              TwentyBoxAt(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)))) {
        return *box;
      }
      continue;
    }
    const char key = KeyUpper(input.key);
    if (key == 'O') return 0;
    if (key >= '0' && key <= '9') return key - '0';
    if (key >= 'A' && key <= 'J') return 10 + (key - 'A');
  }
}

// Whether a code keeps its condition in p4 when a floor is chosen.
bool KeepsConditionInP4(int code) {
  using namespace feature;
  return code == kWarpWithoutItem || code == kWarpWithItem || code == kWarpForFee || code == kWarpByHighestLevel ||
         code == kWarpByLowestLevel;
}

// Down stairs from step 2 on, and up stairs below floor 1: only the square is asked.
MakerPlace AskStairsSquare(Game& game) {
  ClearSidePanel(game);
  PrintAt(game.screen(), 47, 1, 7, "次の階ではどこへ現れますか ?");
  WriteSlotParameter(game, 2, ChooseSquareNorth(game));
  const int east = ChooseSquareEast(game);
  game.screen().FillBox(372, 125, 639, 431, 0);
  WriteSlotParameter(game, 1, east);
  ClearSlotParameter(game, 3);
  return MakerPlace::kReturnToFeatureEditor;
}

// A warp, chute or party-size warp: its code, its two lines in yellow, then the floor grid.
MakerPlace SetTransfer(Game& game, int code, const char* first_line, const char* second_line) {
  auto& screen = game.screen();
  ClearSidePanel(game);
  SlotLayer(game, 0) = static_cast<Number>(code);
  screen.SetTextColour(6);
  PrintAt(screen, 47, 0, first_line);
  PrintAt(screen, 47, 1, second_line);
  return ChooseDestinationFloor(game, true);
}

}  // namespace

void DrawTwentyBoxes(Game& game) {
  for (int i = 0; i < 20; ++i) DrawFramedBox(game.screen(), SquareBoxOf(i));
}

std::optional<int> TwentyBoxAt(int x, int y) {
  if (x < kSquareBoxLeft || y < kSquareBoxTop || y > 420) return std::nullopt;
  for (int i = 0; i < 20; ++i) {
    if (SquareBoxOf(i).Contains(x, y)) return i;
  }
  return std::nullopt;
}

MakerPlace SetUpStairs(Game& game) {
  SlotLayer(game, 0) = static_cast<Number>(feature::kUpStairs);
  if (game.state.maker.edit_floor != 1) return AskStairsSquare(game);
  // Up stairs on the first floor lead out to the town: nothing to ask.
  for (int k = 1; k <= 3; ++k) ClearSlotParameter(game, k);
  return MakerPlace::kReturnToFeatureEditor;
}

MakerPlace SetDownStairs(Game& game) {
  // The palette never opens this on the deepest floor; should it come here all the same, the
  // cell stays as it was and the editor is shown again.
  if (game.state.maker.edit_floor >= FloorCount(game.state.tables.settings)) return MakerPlace::kEditFeatures;
  SlotLayer(game, 0) = static_cast<Number>(feature::kDownStairs);
  return AskStairsSquare(game);
}

MakerPlace SetWarp(Game& game) { return SetTransfer(game, feature::kWarp, "", "ワープ先を指定してください"); }

MakerPlace SetChute(Game& game) {
  return SetTransfer(game, feature::kChute, "", "シュートの出口を指定してください");
}

MakerPlace SetPartySizeWarp(Game& game) {
  return SetTransfer(game, feature::kWarpIfTwoOrMore, "条件を満たさない場合の", "ワープ先を指定してください");
}

MakerPlace ChooseDestinationFloor(Game& game, bool with_question) {
  auto& screen = game.screen();
  if (with_question) PrintAt(screen, 47, 2, 7, "地下何階に出現しますか ?");
  screen.FillBox(346, 68, 639, 430, 0);
  DrawFloorGrid(game);
  const int floor = ChooseFloorOrTown(game);
  if (floor == kTown) {
    // p1 is 0 already: the code was stored bare. A condition kept in p4 stays.
    ClearSlotParameter(game, 1);
    ClearSlotParameter(game, 2);
    DrawFloorMap(game);
    return MakerPlace::kReturnToFeatureEditor;
  }
  WriteSlotParameter(game, 0, floor);
  WriteSlotParameter(game, 2, ChooseSquareNorth(game));
  const int east = ChooseSquareEast(game);
  screen.FillBox(346, 68, 639, 430, 0);
  WriteSlotParameter(game, 1, east);
  if (!KeepsConditionInP4(Mod(SlotLayer(game, 0), 100))) ClearSlotParameter(game, 3);
  return MakerPlace::kReturnToFeatureEditor;
}

int ChooseSquareNorth(Game& game) {
  auto& screen = game.screen();
  screen.FillBox(346, 68, 639, 430, 0);
  DrawTwentyBoxes(game);
  for (int k = 0; k < 20; ++k) {
    const int c = k % 4;
    const int r = k / 4;
    const int left = kSquareBoxLeft + kSquarePitchX * c;
    screen.DrawText(k < 10 ? left + 12 : left, 137 + kSquarePitchY * r, 3, 2, kYellow, std::to_string(k));
    screen.DrawText(left - 10, 146 + kSquarePitchY * r, 1, 1, kYellow, KeyLabel(k));
  }
  PrintBlanksAt(screen, 47, 2, 32);
  PrintAt(screen, 47, 2, 7, "北にいくつの所ですか ?");
  return ChooseSquare(game);
}

int ChooseSquareEast(Game& game) {
  PrintAt(game.screen(), 47, 2, 7, "東にいくつの所ですか ?");
  return ChooseSquare(game);
}

}  // namespace tavro
