// The maker's slot screen for a new scenario.
#include "maker/slot_choice.hpp"

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "maker/maker_screen.hpp"
#include "places/slots.hpp"

namespace tavro {

namespace {

// 35 slots in 9 columns fill three rows and 8 places of the fourth. That leaves column 8 of row 3
// (position 35) for the back box.
constexpr int kColumns = 9;
constexpr int kNamedSlots = 35;
constexpr int kEmptySlotColour = 13;
constexpr int kOccupiedColour = 4;

// Each slot's box is 55 by 45 pixels, on a pitch of 64 by 50 from (37, 195). Slot 10 (column 1,
// row 1) spans 101,245 to 156,290. The back box at 549,345 sits in the 36th cell.
void DrawSlotScreen(Game& game) {
  DrawMakerScreen(game);
  auto& screen = game.screen();
  for (int i = 0; i < kNamedSlots; ++i) {
    const int c = i % kColumns;
    const int r = i / kColumns;
    const bool occupied = game.state.scenario_slots[static_cast<std::size_t>(i)] > slot::kEmpty;
    const int left = 64 * c + 37;
    const int top = 50 * r + 195;
    if (occupied) {
      screen.Box(left, top, left + 55, top + 45, kOccupiedColour);
    } else {
      DrawFramedBox(screen, left, top, left + 55, top + 45);
    }
    screen.DrawText(64 * c + 50, 50 * r + 200, 4, 2, occupied ? kOccupiedColour : kEmptySlotColour, SlotPrefix(i));
  }
  DrawFramedBox(screen, 549, 345, 604, 390);
  screen.DrawText(560, 359, 1, 1, kEmptySlotColour, "戻る");
  screen.SetTextColour(7);
  PrintAt(screen, 30, 9, "作成するシナリオは ?");
}

}  // namespace

std::optional<int> EditorSlotAtClick(int x, int y) {
  // The test on x accepts 64c+37 to 64c+92, which is exactly a box's width. A click in a gap
  // between columns fails every c and gives nothing. A click at (600, 360) is in column 8 and row
  // 3, which is position 35, the back box.
  if (y < 195 || y > 390 || x < 37 || x > 604) return std::nullopt;
  for (int c = 0; c < kColumns; ++c) {
    if (x <= 64 * c + 36 || x >= 64 * c + 93) continue;
    // Of the pixel rows between two rows of boxes, the upper two count for the row above.
    const int row = y > 342 ? 3 : y > 292 ? 2 : y > 242 ? 1 : 0;
    return c + kColumns * row;
  }
  return std::nullopt;
}

std::optional<int> EditorSlotForKey(const std::string& key) {
  if (key.size() != 1) return std::nullopt;
  const char k = key[0];
  if (k == '0') return kBackPosition;
  // Letters give positions 9-34 without regard to case: 'C' or 'c' gives 11. Digits 1-9 give 0-8.
  if (k >= 'A' && k <= 'Z') return 9 + (k - 'A');
  if (k >= 'a' && k <= 'z') return 9 + (k - 'a');
  if (k >= '1' && k <= '9') return k - '1';
  return std::nullopt;
}

MakerPlace ChooseEditorSlot(Game& game) {
  // The file attempt is cleared each time this screen is entered, before any slot is chosen.
  game.state.maker.editor_file_attempt = file_attempt::kNone;
  DrawSlotScreen(game);
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    const std::optional<int> position =
        answer.click ? EditorSlotAtClick(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)))
                     : EditorSlotForKey(answer.key);
    if (!position) continue;
    if (*position == kBackPosition) return LeaveMakerForFirstMenu(game);
    // A slot that holds a scenario, in either layout, is refused without a message.
    if (game.state.scenario_slots[static_cast<std::size_t>(*position)] > slot::kEmpty) continue;
    // The prefix is all that the kind screen receives from this choice.
    game.state.scenario_prefix = SlotPrefix(*position);
    return MakerPlace::kChooseScenarioKind;
  }
}

}  // namespace tavro
