// The labyrinth screen with its darkness rule and party display, and the message box.
#include "labyrinth/labyrinth_screen.hpp"

#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/numbers.hpp"
#include "view/views.hpp"

namespace tavro {

namespace {

constexpr int kDarkSquare = 6;       // a dark first layer as the floor editor stores it
constexpr int kMapTestView = 3;      // ControlArray element 42
constexpr int kViewTestPlay = 2;
// Display mode 2 ends the redraw right after the view, and mode 1 always shows the party panel.
constexpr int kGraphicsFirst = 2;    // display modes
constexpr int kPartyFirst = 1;
constexpr int kPanelRow = 15;
constexpr int kPromptRow = 12;

bool SquareIsDark(const Game& game) {
  const ScenarioTables& t = game.state.tables;
  // The party's square code is split into x and y. The square is dark when its cell at index 0 or
  // index 4 holds kDarkSquare.
  const int code = static_cast<int>(t.party.Get(party_field::kSquare));
  const int x = SquareX(code);
  const int y = SquareY(code);
  return t.map_cells.Cell(x, y, 0) == kDarkSquare || t.map_cells.Cell(x, y, 4) == kDarkSquare;
}

// Status 10 cannot occur, but the test has always let it through; a member who is only
// asleep (11) does not keep the party going.
bool CanAct(int status) { return status == 1 || status == 1001 || status == 1011 || status == 10; }

bool AnybodyCanAct(const Game& game) {
  const ScenarioTables& t = game.state.tables;
  const int size = PartySize(t.party);
  for (int i = 1; i <= size; ++i) {
    if (CanAct(t.characters.Get(MemberRecord(t.party, i), character_field::kStatus))) return true;
  }
  return false;
}

bool LightPiercesDarkness(const Game& game) {
  const PartyState& party = game.state.tables.party;
  // Light pierces when the tens digit of kLight is 2 or 4 (kLight 123 has tens digit 2). Timed
  // light pierces when its ten-thousands part is 2 or its value exceeds 39999.
  const int unlimited_kind = Mod(Int(party.Cell(party_field::kLight.cell) / 10), 10);
  const Number timed = party.Cell(party_field::kTimedLight.cell);
  return unlimited_kind == 2 || unlimited_kind == 4 || Int(timed / 10000) == 2 || timed > 39999;
}

void DrawDarkOutlines(Game& game) {
  // Five nested frames, each 50 pixels narrower on either side and 40 shorter: from
  // (7,22)-(633,408) down to (207,182)-(433,248).
  for (int i = 0; i <= 4; ++i) {
    game.screen().Box(7 + 50 * i, 22 + 40 * i, 633 - 50 * i, 408 - 40 * i, 1);
  }
}

void DrawHitPointGauges(Game& game) {
  const ScenarioTables& t = game.state.tables;
  auto& screen = game.screen();
  const int size = PartySize(t.party);
  for (int i = 1; i <= size; ++i) {
    const int record = MemberRecord(t.party, i);
    // Member rows are 18 pixels apart, so member 1 spans 287-304 and member 2 spans 305-322.
    const int top = 18 * i + 269;
    const int bottom = 18 * i + 286;
    const int status = t.characters.Get(record, character_field::kStatus);
    const int hp = t.characters.Get(record, character_field::kHitPoints);
    const int max = t.characters.Get(record, character_field::kMaxHitPoints);
    screen.FillBox(65, top, 85, bottom, 0);
    // A status above 19000 shows Ｘ instead of a bar.
    if (status > 19000) {
      screen.DrawText(67, top, 1, 1, 3, "Ｘ");
      continue;
    }
    // A member with status 1 at full hit points gets the whole box filled in colour 11.
    if (status == 1 && hp == max) {
      screen.FillBox(65, top, 85, bottom, 11);
      continue;
    }
    const int colour = status == 1 ? 13 : status == 1001 ? 7 : 5;
    // A level-up or a drain may leave a maximum below 1, which cannot be measured against:
    // such a member shows an empty bar, as on the status panel.
    const int filled = max >= 1 ? ToInteger(Int(Divide(hp * 20.0, max))) : 0;
    screen.FillBox(65, top, filled + 66, bottom, colour);
  }
}

}  // namespace

bool RedrawLabyrinthScreen(Game& game) {
  auto& screen = game.screen();
  ScenarioTables& t = game.state.tables;
  const Number test_play = game.control(ca::kTestPlay);
  const bool map_allowed = game.control(ca::kMapMode) > 0 &&
                           t.floor_settings[floor_setting::kLocating] == 0;
  // The map test view keeps the window instead of clearing it.
  if (test_play != kMapTestView) {
    screen.Clear();
    screen.Box(5, 17, 635, 413, 15);
  }
  // The check comes after the clear, so a wipe leaves the window empty or framed, with no view.
  if (!AnybodyCanAct(game)) return false;
  bool dark_picture = false;
  // On a dark square outside test play, when no light pierces, both lights are put out and the
  // label at column 20 of row 0 is blanked. An allowed map is still shown in place of the dark
  // picture.
  if (SquareIsDark(game) && test_play == 0 && !LightPiercesDarkness(game)) {
    t.party.Cell(party_field::kLight.cell) = 0;
    PrintBlanksAt(screen, 20, 0, 4);
    t.party.Cell(party_field::kTimedLight.cell) = 0;
    dark_picture = !map_allowed;
  }
  if (dark_picture) {
    DrawDarkOutlines(game);
    // The dark picture only classifies the edge ahead: CALC runs on view slot 0.
    game.control(ca::kViewSlot) = 0;
    CALC(game);
  } else if (test_play == kMapTestView || map_allowed) {
    XMAP(game);
    XMAP2(game);
  } else {
    MAP3D(game);
    // In the view test play, dark squares get the outlines drawn over the normal view.
    if (test_play == kViewTestPlay && SquareIsDark(game)) DrawDarkOutlines(game);
  }
  const Number display_mode = game.control(ca::kDisplayMode);
  if (display_mode == kGraphicsFirst) return true;
  if (test_play < kMapTestView || display_mode == kPartyFirst) {
    game.control(ca::kPartyListRow) = kPanelRow;
    HYOJI(game);
  }
  // The hit-point gauges are drawn only when the display mode is not 0 and the view is not the map
  // test view.
  if (display_mode == 0 || test_play == kMapTestView) return true;
  DrawHitPointGauges(game);
  return true;
}

void DrawViewAndPartyPanel(Game& game) {
  game.screen().Clear();
  MAP3D(game);
  game.screen().Box(5, 17, 635, 413, 15);
  game.control(ca::kPartyListRow) = kPanelRow;
  HYOJI(game);
}

void OpenMessageBox(Game& game) {
  game.screen().Box(200, 135, 440, 242, 13);
  game.screen().FillBox(201, 136, 439, 241, 0);
}

void OpenMessageBoxWithPanel(Game& game) {
  game.control(ca::kPartyListRow) = kPanelRow;
  HYOJI(game);
  OpenMessageBox(game);
}

void CloseMessageBox(Game& game) {
  auto& screen = game.screen();
  screen.FillBox(200, 135, 440, 242, 0);
  // Every row from 8 to 13 is blanked across columns 19-68, whatever text the event printed there.
  for (int row = kMessageBandFirstRow; row <= kMessageBandLastRow; ++row) {
    PrintBlanksAt(screen, kMessageBandFirstColumn, row, kMessageBandLastColumn - kMessageBandFirstColumn + 1);
  }
}

void WaitAfterSquareMessage(Game& game) { WaitAtPromptRow(game, kPromptRow, 6); }

bool AskYesNo(Game& game) {
  auto& screen = game.screen();
  DrawFramedBox(screen, 240, 210, 308, 238);
  screen.DrawText(250, 215, 1, 1, 13, "ＹＥＳ");
  DrawFramedBox(screen, 332, 210, 400, 238);
  screen.DrawText(350, 215, 1, 1, 13, "ＮＯ");
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const Number x = game.control(ca::kClickX);
      const Number y = game.control(ca::kClickY);
      // Clicks outside both boxes, or in the gap at x 309-331 between them, are ignored.
      if (x < 240 || x > 400 || y < 210 || y > 238) continue;
      if (x < 309) return true;
      if (x > 331) return false;
      continue;
    }
    const std::string& key = answer.key;
    // Any other key is ignored and the wait goes on.
    if (key == "5" || key == "+" || key == "Y" || key == "y") return true;
    if (key == "0" || key == "-" || key == "N" || key == "n") return false;
  }
}

}  // namespace tavro
