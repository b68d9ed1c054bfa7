// The labyrinth's command input: keys and click regions, the straight-on walk, the camp and
// map keys, and the test play's direct move and view switch.
#include "labyrinth/labyrinth_loop.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

#include "camp/camp.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/music.hpp"
#include "common/wait.hpp"
#include "labyrinth/labyrinth_screen.hpp"
#include "labyrinth/movement.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "view/views.hpp"

namespace tavro {

namespace {

// ca::kTestPlay value for the map test view. Any value above 1 counts as test play in InTestPlay.
constexpr int kMapTestView = 3;  // ControlArray element 42
constexpr int kCurrentLayout = 1;  // element 53 above this: two feature slots per square
// The map test view's "直接移動" box.
constexpr ClickBox kDirectMoveBox{362, 46, 434, 78};
// Character codes for the direction keys. Code() turns each into a one-character string so
// RunCommand can compare it with the letter keys.
constexpr int kKeyRight = 28;
constexpr int kKeyLeft = 29;
constexpr int kKeyUp = 30;
constexpr int kKeyDown = 31;

// What a click stands for: a key, or one of the test play's commands, or nothing.
enum class ClickMeaning { kKey, kDirectMove, kToggleTestView, kWaitAgain };
// key is filled only when meaning is kKey. The test-play meanings leave it empty.
struct Click {
  ClickMeaning meaning = ClickMeaning::kKey;
  std::string key;
};

bool OneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  for (std::string_view k : keys) {
    if (key == k) return true;
  }
  return false;
}

std::string Code(int code) { return std::string(1, static_cast<char>(code)); }

bool InTestPlay(Game& game) { return game.control(ca::kTestPlay) > 1; }
bool InMapTestView(Game& game) { return game.control(ca::kTestPlay) == kMapTestView; }

// The click regions of the window, tested in order; the central rectangle is split by its
// diagonals, and a point on a diagonal goes with the triangle above it.
Click ClassifyClick(Game& game, int x, int y) {
  // The window is cut at x 199/441 and y 139/291 into a three-by-three grid. Edge bands and
  // corners map straight to keys, and the centre is split into four triangles.
  const bool left = x <= 199;
  const bool right = x >= 441;
  const bool top = y <= 139;
  const bool bottom = y >= 291;
  if (InMapTestView(game) && kDirectMoveBox.Contains(x, y)) {
    return {ClickMeaning::kDirectMove, {}};
  }
  if (!left && !right && !top && !bottom) {
    // k is 5x/8 in integer maths, giving the lines y = k + 15 and y = 415 - k. At x 320, k is 200
    // and both lines are at 215, so y 150 is above both (8) and y 250 is below both (2). At x 240,
    // k is 150, so y 200 is below 165 and above 265, giving 4.
    const int k = x * 5 / 8;
    const bool above_falling = y <= k + 15;
    const bool above_rising = y <= 415 - k;
    if (above_falling && above_rising) return {ClickMeaning::kKey, "8"};
    if (above_falling) return {ClickMeaning::kKey, "6"};
    if (above_rising) return {ClickMeaning::kKey, "4"};
    return {ClickMeaning::kKey, "2"};
  }
  // The middle top and bottom bands mean forward and turn around. The middle left and right bands
  // mean the turns.
  if (!left && !right) return {ClickMeaning::kKey, top ? "8" : "2"};
  if (!top && !bottom) return {ClickMeaning::kKey, right ? "6" : "4"};
  // Top corners: left is G (straight-on walk), right is P (door).
  if (top) return {ClickMeaning::kKey, left ? "G" : "P"};
  if (left) return {ClickMeaning::kKey, "Z"};
  // Only the bottom-right corner is left here. In test play it toggles the view; otherwise it is V
  // from map level 2, and below that the click is dropped and the wait repeats.
  if (InTestPlay(game)) return {ClickMeaning::kToggleTestView, {}};
  if (game.state.main.map_display_level < 2) return {ClickMeaning::kWaitAgain, {}};
  return {ClickMeaning::kKey, "V"};
}

// Draws the label on row y 206 and then sleeps for the given ticks, so the label is visible before
// the move is processed.
void ShowLabel(Game& game, int x, std::string_view label, int ticks) {
  game.screen().DrawText(x, 206, 1, 1, 13, label);
  game.clock().Sleep(ticks);
}

// The test play's redraw after a switch of view or a direct move.
LabyrinthNext RedrawTestPlayView(Game& game) {
  // The map test view is cleared and rebuilt through XMAP then XMAP2. Any other view gets the
  // normal view and party panel.
  if (InMapTestView(game)) {
    game.screen().Clear();
    XMAP(game);
    XMAP2(game);
  } else {
    DrawViewAndPartyPanel(game);
  }
  return LabyrinthNext::kFinishSquareEvents;
}

LabyrinthNext ToggleTestView(Game& game) {
  // 5 minus the mode maps 3 to 2 and 2 to 3. It is reached only while InTestPlay holds.
  game.control(ca::kTestPlay) = 5 - game.control(ca::kTestPlay);
  return RedrawTestPlayView(game);
}

// Puts the party on the square clicked on the map; its events wait for the next arrival.
LabyrinthNext DirectMove(Game& game) {
  auto& screen = game.screen();
  // Blanks rows 18 to 23 from column 50 and fills over the button before showing the prompt.
  for (int row = 18; row <= 23; ++row) PrintBlanksAt(screen, 50, row, 28);
  screen.FillBox(kDirectMoveBox.x1, kDirectMoveBox.y1, kDirectMoveBox.x2, kDirectMoveBox.y2, 0);
  PrintAt(screen, 50, 20, "マップ上の行きたい所を");
  PrintAt(screen, 50, 21, "左クリックしてください");
  int x = 0;
  int y = 0;
  do {
    // Keys typed meanwhile are dropped, as every wait that takes clicks only drops them.
    WaitKeyOrClick(game, WaitFor::kClickOnly);
    x = ToInteger(game.control(ca::kClickX));
    y = ToInteger(game.control(ca::kClickY));
  } while (x < 19 || x > 338 || y < 37 || y > 395);
  // The column is (x - 19) / 16, and the row counts down from 19 as y grows. A click at (51, 72)
  // gives x 32/16 = 2 and y 19 - 36/18 = 17. The bounds keep both in 0 to 19.
  game.state.tables.party.Set(party_field::kSquare,
                              SquareCode((x - 19) / 16, 19 - (y - 36) / 18));
  // Only the square field changes here. Floor and facing stay, and the redraw returns
  // kFinishSquareEvents, so no arrival processing runs for the new square.
  return RedrawTestPlayView(game);
}

LabyrinthNext ShowMapByKey(Game& game) {
  // ca::kMapKeyDrawing is 1 only around the XMAP call. The spell-detail flag is cleared
  // afterwards.
  game.control(ca::kMapKeyDrawing) = 1;
  XMAP(game);
  game.control(ca::kMapKeyDrawing) = 0;
  game.control(ca::kMapSpellDetail) = 0;
  if (!RedrawLabyrinthScreen(game)) return LabyrinthNext::kPartyWipe;
  return LabyrinthNext::kResumeLabyrinth;
}

LabyrinthNext Turn(Game& game, int quarter_turns, int label_x, std::string_view label) {
  PartyState& party = game.state.tables.party;
  const int floor_facing = party.Get(party_field::kFloorFacing);
  // Facing wraps mod 4: right adds 1, left adds 3 and around adds 2. For example, facing 3 turned
  // left gives (3 + 3) % 4 = 2, and the floor part is kept.
  party.Set(party_field::kFloorFacing,
            FloorFacing(FloorOf(floor_facing), (FacingOf(floor_facing) + quarter_turns) % 4));
  AfterTurnUpkeep(game);
  // The turn label shows only in normal map mode and outside the map test view.
  if (game.control(ca::kMapMode) == 0 && !InMapTestView(game)) ShowLabel(game, label_x, label, 10);
  // A turn resets active_slot to 0 before asking for square arrival processing.
  game.state.labyrinth.active_slot = 0;
  return LabyrinthNext::kProcessSquareArrival;
}

// Carries out one command key (or the key a click stands for).
LabyrinthNext RunCommand(Game& game, const std::string& key) {
  LabyrinthScalars& lab = game.state.labyrinth;
  // Cleared on every command and set again here only by the door keys, so a value from an earlier
  // command does not carry over.
  game.control(ca::kGuardedBattle) = 0;
  const bool normal_mode = game.control(ca::kMapMode) == 0;
  if (OneOf(key, {"8", Code(kKeyUp), "F", "f"})) {
    // The forward step sets only arrived_by_step. The straight-on walk below also sets
    // walk_on_state to 1, which makes ReadLabyrinthCommand repeat "8" without waiting.
    lab.arrived_by_step = 1;
    if (normal_mode && !InMapTestView(game)) ShowLabel(game, 297, "  Go  ", 6);
    return StepForward(game);
  }
  if (OneOf(key, {"6", Code(kKeyRight), "R", "r"})) return Turn(game, 1, 293, " Right ");
  if (OneOf(key, {"4", Code(kKeyLeft), "L", "l"})) return Turn(game, 3, 297, " Left ");
  if (OneOf(key, {"2", Code(kKeyDown), "B", "b", "A", "a"})) return Turn(game, 2, 297, "Around");
  if (OneOf(key, {"7", "G", "g", "/"})) {
    // This label is gated only on normal map mode, so it also shows in the map test view, unlike
    // the forward step's label.
    if (normal_mode) ShowLabel(game, 297, "  Go  ", 6);
    lab.arrived_by_step = 1;
    lab.walk_on_state = 1;
    return StepForward(game);
  }
  if (OneOf(key, {"9", "P", "Q", "O", "K", "p", "q", "o", "k", "*"})) {
    game.control(ca::kGuardedBattle) = 1;
    lab.arrived_by_step = 1;
    return TryDoor(game);
  }
  // Camp keys. If the camp ends away from the labyrinth, away holds where play goes next and is
  // returned as is.
  if (OneOf(key, {"1", "Z", "X", "C", "S", "D", "z", "x", "c", "s", "d", "="})) {
    LabyrinthNext away = LabyrinthNext::kResumeLabyrinth;
    if (!LeaveForCamp(game, away)) return away;
    lab.active_slot = 0;
    return LabyrinthNext::kResumeLabyrinth;
  }
  // In test play "3" toggles the view before the map-level check. Outside test play "3" only opens
  // the map, and only from map level 2 in normal map mode.
  if (key == "3" && InTestPlay(game)) return ToggleTestView(game);
  // Unmatched keys, and map keys below map level 2, end as kFinishSquareEvents without any action.
  if (game.state.main.map_display_level < 2) return LabyrinthNext::kFinishSquareEvents;
  if (OneOf(key, {"3", "V", "v"}) && normal_mode) return ShowMapByKey(game);
  return LabyrinthNext::kFinishSquareEvents;
}

}  // namespace

// With a file layout above kCurrentLayout and slot 0 just finished, the second slot is processed
// before the next command. After slot 1, the command is read.
LabyrinthNext FinishSquareEvents(Game& game) {
  LabyrinthScalars& lab = game.state.labyrinth;
  if (lab.active_slot == 0 && game.control(ca::kFileLayout) > kCurrentLayout) {
    lab.active_slot = 1;
    return LabyrinthNext::kProcessFeatureSlot;
  }
  return LabyrinthNext::kReadLabyrinthCommand;
}

LabyrinthNext RedrawAndFinishSquareEvents(Game& game) {
  if (!RedrawLabyrinthScreen(game)) return LabyrinthNext::kPartyWipe;
  return FinishSquareEvents(game);
}

// Clears the picture and transfer counters at the start of each command read.
LabyrinthNext ReadLabyrinthCommand(Game& game) {
  LabyrinthScalars& lab = game.state.labyrinth;
  lab.picture_on_screen = 0;
  lab.transfers_in_arrival = 0;
  // Only the upper-case "Z" and "=" typed ahead open the camp; any other key is dropped.
  const std::string typed = game.input().PollKey();
  // The polled key is stored in key_string whether or not it is acted on.
  game.state.main.key_string = typed;
  if (typed == "Z" || typed == "=") {
    lab.walk_on_state = 0;
    LabyrinthNext away = LabyrinthNext::kResumeLabyrinth;
    if (!LeaveForCamp(game, away)) return away;
    return LabyrinthNext::kResumeLabyrinth;
  }
  // While walk_on_state is 1, each pass steps forward as "8" with no wait, until something else
  // changes walk_on_state.
  if (lab.walk_on_state == 1) return RunCommand(game, "8");
  // Any mode of 3 or more draws the direct-move button before the wait.
  if (game.control(ca::kTestPlay) >= kMapTestView) {
    auto& screen = game.screen();
    DrawFramedBox(screen, kDirectMoveBox);
    screen.DrawText(366, 54, 1, 1, 13, "直接移動");
  }
  // Loops only for kWaitAgain clicks. Every key and every other click meaning returns.
  for (;;) {
    const WaitOutcome outcome = WaitKeyOrClick(game);
    if (!outcome.click) return RunCommand(game, outcome.key);
    const Click click = ClassifyClick(game, ToInteger(game.control(ca::kClickX)),
                                      ToInteger(game.control(ca::kClickY)));
    switch (click.meaning) {
      case ClickMeaning::kKey:
        return RunCommand(game, click.key);
      case ClickMeaning::kDirectMove:
        return DirectMove(game);
      case ClickMeaning::kToggleTestView:
        return ToggleTestView(game);
      case ClickMeaning::kWaitAgain:
        break;
    }
  }
}

// kBackToLabyrinth, and any value not listed, resumes the labyrinth.
LabyrinthNext AwayFromCamp(CampExit exit) {
  switch (exit) {
    case CampExit::kTown: return LabyrinthNext::kEnterTown;
    case CampExit::kPartyWipe: return LabyrinthNext::kPartyWipe;
    case CampExit::kStuckInRock: return LabyrinthNext::kStuckInRock;
    case CampExit::kMaker: return LabyrinthNext::kBackToMaker;
    case CampExit::kEndProgram: return LabyrinthNext::kEndProgram;
    case CampExit::kEndAtOnce: return LabyrinthNext::kEndAtOnce;
    case CampExit::kBackToLabyrinth: break;
  }
  return LabyrinthNext::kResumeLabyrinth;
}

// Returns true after clearing the screen when the camp hands back to the labyrinth. Otherwise it
// writes the destination into away and returns false without clearing.
bool LeaveForCamp(Game& game, LabyrinthNext& away) {
  game.state.labyrinth.arrived_by_step = 1;
  CloseMusic(game);
  PartyState& party = game.state.tables.party;
  for (const PartyField effect : {party_field::kFloating, party_field::kInvisible}) {
    // Values below 3 end when the camp opens: 1 or 2 become 0, while 3 or more stay.
    if (party.Cell(effect.cell) < 3) party.Cell(effect.cell) = 0;
  }
  // Map mode 1 is reset to 0 before the camp. Other map mode values stay.
  if (game.control(ca::kMapMode) == 1) game.control(ca::kMapMode) = 0;
  const CampExit exit = RunCamp(game);
  if (exit != CampExit::kBackToLabyrinth) {
    away = AwayFromCamp(exit);
    return false;
  }
  game.screen().Clear();
  return true;
}

}  // namespace tavro
