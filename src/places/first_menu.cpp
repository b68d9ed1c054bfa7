// The first menu, the scenario slot grid and the hand-over to the maker.
#include "places/first_menu.hpp"

#include <array>

#include "common/click_box.hpp"
#include "common/wait.hpp"
#include "places/slots.hpp"
#include "places/title.hpp"
#include "platform/input.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Each box has its choice value, the top and bottom of its click band, and the y positions of its
// key digit and its label.
struct ChoiceBox {
  int choice;
  int top;
  int bottom;
  int key_y;
  int label_y;
  const char* label;
};

// The first box is taller than the others; the gaps between boxes take no click.
constexpr std::array<ChoiceBox, 4> kFirstMenuBoxes = {{
    {ca::kChoicePlay, 175, 241, 199, 190, "シナリオをプレイする"},
    {ca::kChoiceCreate, 245, 291, 259, 250, "シナリオを新規作成する"},
    {ca::kChoiceModify, 295, 341, 309, 300, "既成シナリオを修正する"},
    {0, 345, 391, 359, 350, "プログラムを終了する"},
}};
// All four boxes share this horizontal span.
constexpr int kBoxLeft = 150;
constexpr int kBoxRight = 555;

// Slot boxes of 55 by 49 pixels sit in cells of 64 by 54 from (35, 200), 9 to a row. The grid is
// four rows deep, down to y 411.
constexpr int kGridColumns = 9;
constexpr int kGridLeft = 35;
constexpr int kGridTop = 200;
constexpr int kGridBottom = 411;
constexpr int kGridRight = 602;
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 54;
constexpr int kBoxWidth = 55;
constexpr int kBoxHeight = 49;

// The screen is cleared and filled in the given colour, and then TITLE draws over it.
void DrawBackground(Game& game, int colour) {
  auto& screen = game.screen();
  screen.Clear();
  screen.FillBox(0, 0, 639, 431, colour);
  TITLE(game);
}

void DrawFirstMenu(Game& game) {
  DrawBackground(game, 8);
  auto& screen = game.screen();
  screen.DrawText(264, 145, 1, 1, 15, "どれにしますか ?");
  for (const ChoiceBox& box : kFirstMenuBoxes) {
    screen.Box(kBoxLeft, box.top, kBoxRight, box.bottom, 15);
    screen.FillBox(kBoxLeft + 1, box.top + 1, kBoxRight - 1, box.bottom - 1, 1);
    // The choice digit is drawn left of its box. The end box shows 0.
    screen.DrawText(138, box.key_y, 1, 1, 13, std::to_string(box.choice));
    screen.DrawText(180, box.label_y, 2, 2, 13, box.label);
  }
  screen.DrawText(100, 408, 1, 1, 13,
                  "｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 3 Key｣");
}

// The choice of a click, or nothing outside the boxes.
std::optional<int> FirstMenuChoiceAt(Number x, Number y) {
  // A click at (300, 243) falls between box 1 (175-241) and box 2 (245-291) and gives nothing.
  if (x < kBoxLeft || x > kBoxRight) return std::nullopt;
  for (const ChoiceBox& box : kFirstMenuBoxes) {
    if (y >= box.top && y <= box.bottom) return box.choice;
  }
  return std::nullopt;
}

// Only create enters the maker at once. Play and modify both go to the slot grid, which tells them
// apart by kMenuChoice.
Place FirstMenuPlace(int choice) {
  return choice == ca::kChoiceCreate ? Place::kEnterScenarioEditor : Place::kChooseScenarioSlot;
}

void DrawSlotGrid(Game& game, bool playing) {
  // The background colour marks the mode: 10 for play, 6 for modify.
  DrawBackground(game, playing ? 10 : 6);
  auto& screen = game.screen();
  // The codes are printed in white (no other text colour is in force at this point).
  screen.SetTextColour(7);
  for (int i = 0; i < kSlotCount; ++i) {
    const int c = i % kGridColumns;
    const int r = i / kGridColumns;
    const int x = kCellWidth * c + kGridLeft;
    const int y = kCellHeight * r + kGridTop;
    // A used slot's code, which the legend below explains as 1 or 2, is printed at text column
    // 8c+9, row 3r+13.
    const int code = ToInteger(game.state.scenario_slots[i]);
    const bool used = code > slot::kEmpty;
    screen.Box(x, y, x + kBoxWidth, y + kBoxHeight, used ? 15 : 4);
    if (used) screen.FillBox(x + 1, y + 1, x + kBoxWidth - 1, y + kBoxHeight - 1, 1);
    // The unnamed slot's box is drawn without a prefix.
    if (i != slot::kUnnamed) screen.DrawText(x + 12, y + 7, 4, 2, used ? 13 : 4, SlotPrefix(i));
    if (used) {
      screen.Locate(8 * c + 9, 3 * r + 13);
      screen.Print(NumberText(code));
    }
  }
  screen.Box(483, 151, 602, 191, 15);
  screen.FillBox(484, 152, 601, 190, 1);
  screen.SetTextColour(6);
  screen.Locate(59, 9);
  screen.Print("0　　戻　る");
  // The note on which samples can be changed appears only when modifying.
  if (!playing) {
    screen.Locate(8, 23);
    screen.Print("（サンプルシナリオ 1 , 2 , 3 , W , X のうち変更できるのは 3 だけです）");
  }
  screen.Locate(0, 8);
  screen.Print("右下の数字の意味は");
  screen.Locate(0, 9);
  screen.Print("1　Ver.7未満のプログラムで作成したシナリオ");
  screen.Locate(0, 10);
  screen.Print("2　Ver.7以降のプログラムで作成したシナリオ");
  screen.SetTextColour(7);
  screen.Locate(30, 7);
  screen.Print(std::string(playing ? "プレイ" : "変更") + "するシナリオは ?");
}

// The back box's click area starts one row below its outline.
constexpr ClickBox kBackBox{483, 152, 602, 191};

}  // namespace

// A click on the end box returns at once, without writing kMenuChoice.
Place ShowFirstMenu(Game& game) {
  DrawFirstMenu(game);
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const auto choice = FirstMenuChoiceAt(game.control(ca::kClickX), game.control(ca::kClickY));
      if (!choice) continue;
      if (*choice == 0) return Place::kEndProgram;
      game.control(ca::kMenuChoice) = static_cast<Number>(*choice);
      return FirstMenuPlace(*choice);
    }
    if (answer.key == "0") return Place::kEndProgram;
    // Any other key is stored as its value first, then refused unless it is 1-3.
    const int choice = KeyValue(answer.key);
    game.control(ca::kMenuChoice) = static_cast<Number>(choice);
    if (choice >= ca::kChoicePlay && choice <= ca::kChoiceModify) return FirstMenuPlace(choice);
  }
}

// A click in a cell but right of its box is refused. x 100 gives column 1, since 100 is at most
// 154. x 95 gives column 0 but is past 90, so it gives nothing. Row 3 runs from y 360 to the
// grid's bottom at 411.
std::optional<int> SlotAtClick(int x, int y) {
  if (y < kGridTop || y > kGridBottom || x < kGridLeft || x > kGridRight) return std::nullopt;
  const int c = (x - kGridLeft) / kCellWidth;
  if (x > kCellWidth * c + kGridLeft + kBoxWidth) return std::nullopt;
  // A click between two rows counts for the upper row up to its threshold.
  const int row = y > 359 ? 3 : y > 305 ? 2 : y > 251 ? 1 : 0;
  return c + kGridColumns * row;
}

std::optional<int> SlotForKey(const std::string& key) {
  if (key.size() != 1) return std::nullopt;
  const char k = key[0];
  // Enter picks the unnamed slot. Key 0 is handled by the caller before this is called.
  if (k == platform::key::kEnter) return slot::kUnnamed;
  if (k >= 'A' && k <= 'Z') return 9 + (k - 'A');
  if (k >= 'a' && k <= 'z') return 9 + (k - 'a');
  if (k >= '1' && k <= '9') return k - '1';
  return std::nullopt;
}

Place ChooseScenarioSlot(Game& game) {
  // ShowFirstMenu has left play or modify in kMenuChoice.
  const bool playing = game.control(ca::kMenuChoice) == ca::kChoicePlay;
  DrawSlotGrid(game, playing);
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    std::optional<int> chosen;
    if (answer.click) {
      const Number x = game.control(ca::kClickX);
      const Number y = game.control(ca::kClickY);
      // The back box lies above the grid's top row, so the back box and the grid never overlap.
      if (kBackBox.Contains(x, y)) return Place::kFirstMenu;
      chosen = SlotAtClick(ToInteger(x), ToInteger(y));
    } else {
      if (answer.key == "0") return Place::kFirstMenu;
      chosen = SlotForKey(answer.key);
    }
    if (!chosen) continue;
    const Number code = game.state.scenario_slots[*chosen];
    // An empty slot is refused without a message.
    if (code == slot::kEmpty) continue;
    // The slot's code goes into the file-layout element unchanged, so later loads know the layout.
    game.control(ca::kFileLayout) = code;
    game.state.scenario_prefix = SlotPrefix(*chosen);
    // Music files share the scenario's prefix.
    game.state.music_prefix = game.state.scenario_prefix;
    return playing ? Place::kLoadScenario : Place::kEnterScenarioEditor;
  }
}

// A test-play value above 1 is brought down to 1 before the maker runs, and 1 becomes 2 after it.
// So a value of 2 before a test play is 2 again when play begins.
Place EnterScenarioEditor(Game& game, MakerProcedure maker) {
  if (game.control(ca::kTestPlay) > 1) game.control(ca::kTestPlay) = 1;
  maker(game);
  // The main trap is installed again, whichever one the maker left in force.
  game.state.main.installed_trap = ErrorTrap::kMain;
  if (game.control(ca::kTestPlay) == 1) game.control(ca::kTestPlay) = 2;
  const Number result = game.control(ca::kMenuChoice);
  if (result == ca::kMakerBackToFirstMenu) return Place::kFirstMenu;
  if (result == ca::kMakerTestPlay) {
    // With no floors in kFloorsCurrent the test play starts at the conversions load. Otherwise the
    // party's floor decides: above 0 it enters the labyrinth, else the town.
    if (game.control(ca::kFloorsCurrent) == 0) return Place::kLoadConversions;
    const int floor = FloorOf(game.state.tables.party.Get(party_field::kFloorFacing));
    return floor > 0 ? Place::kEnterLabyrinth : Place::kEnterTown;
  }
  // Any other result code loads the scenario from its files.
  return Place::kLoadScenario;
}

}  // namespace tavro
