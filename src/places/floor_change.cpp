// FLREAD and its missing-floor dialog.
#include "places/floor_change.hpp"

#include <string>

#include "common/click_box.hpp"
#include "common/wait.hpp"
#include "data_files/character_file.hpp"
#include "data_files/scramble.hpp"
#include "places/program_end.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Element 4 of a floor's header set to 1 marks the floor as missing.
constexpr int kLargestCharacter = 999;  // above it a call is silent
constexpr int kMissingMark = 4;         // FloorHeaders element
constexpr int kUsualNoticeRow = 11;
constexpr int kTeleportNoticeRow = 18;
constexpr int kNoticeColumn = 29;
constexpr int kLastFloorKind = 3;  // effects of kinds 1 and 2 end at a floor change
// Both answer boxes and the gap between them; the gap answers nothing.
constexpr ClickBox kAnswerBoxes{220, 340, 376, 368};

// Each box is 68 by 28 pixels at row 340. YES spans x 220-288 and NO spans x 308-376.
void DrawAnswerBox(Game& game, int x1, int text_x, const char* text) {
  auto& screen = game.screen();
  screen.Box(x1, 340, x1 + 68, 368, 15);
  screen.FillBox(x1 + 1, 341, x1 + 67, 367, 1);
  screen.DrawText(text_x, 345, 1, 1, 13, text);
}

// Yes or no to the save question, by a key or a click in a box.
bool AskSave(Game& game) {
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const Number x = game.control(ca::kClickX);
      const Number y = game.control(ca::kClickY);
      if (!kAnswerBoxes.Contains(x, y)) continue;
      // Clicks from x 289 to 307 fall in the gap between the boxes and are ignored.
      if (x < 289) return true;
      if (x > 307) return false;
      continue;
    }
    // Y, y and + answer yes; N, n and - answer no. Other keys are ignored.
    if (answer.key == "Y" || answer.key == "y" || answer.key == "+") return true;
    if (answer.key == "N" || answer.key == "n" || answer.key == "-") return false;
  }
}

// This never returns: the program ends whichever answer is given.
[[noreturn]] void EndOnMissingFloor(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(6);
  screen.Clear();
  screen.Locate(19, 11);
  screen.Print("移動先のマップデータファイルがありません");
  screen.Locate(23, 13);
  screen.Print("プログラムを終了します");
  screen.SetTextColour(7);
  screen.Locate(17, 16);
  screen.Print("ここまでのユーザーデータをＳＡＶＥしますか ?");
  DrawAnswerBox(game, 220, 230, "ＹＥＳ");
  DrawAnswerBox(game, 308, 326, "ＮＯ");
  const bool save = AskSave(game);
  screen.FillBox(220, 400, 376, 428, 0);
  if (save) {
    PartyState& party = game.state.tables.party;
    // The party is saved on the floor and square it came from, not on the missing floor.
    party.Cell(party_field::kFloorFacing.cell) = party.Cell(party_field::kPreviousFloorFacing.cell);
    party.Cell(party_field::kSquare.cell) = party.Cell(party_field::kPreviousSquare.cell);
    CHWRT(game);
  }
  TerminateProgram(game);
}

}  // namespace

// The floor comes from the party's floor-facing value. Its dungeon cells, first four header
// entries and messages are copied into the working tables, unscrambled together with the floor's
// first key, and layer 3 becomes the room map.
void FLREAD(Game& game) {
  ScenarioTables& t = game.state.tables;
  auto& screen = game.screen();
  const int floor = FloorOf(t.party.Get(party_field::kFloorFacing));
  // Above character 999 no notice is printed. The blanking at the end still runs.
  const bool silent = game.control(ca::kCurrentCharacter) > kLargestCharacter;
  const bool teleport_layout = game.control(ca::kFloorMessageLayout) != 0;
  // A silent change too: a missing floor has no row to build the working floor from.
  if (t.floor_headers.Floor(floor)[kMissingMark] == 1) EndOnMissingFloor(game);
  if (!silent) {
    // The teleport layout clears 50 columns of row 18 and 10 columns at (27, 20) before the notice
    // goes on row 18.
    if (teleport_layout) {
      screen.Locate(20, kTeleportNoticeRow);
      screen.Print(std::string(50, ' '));
      screen.Locate(27, 20);
      screen.Print(std::string(10, ' '));
    }
    screen.Locate(kNoticeColumn, teleport_layout ? kTeleportNoticeRow : kUsualNoticeRow);
    screen.Print("別の階へ移動しています");
  }
  t.map_cells = t.dungeon.Floor(floor);
  const auto& headers = t.floor_headers.Floor(floor);
  // Only header entries 0-3 are copied, so the missing mark at element 4 stays out of the
  // settings.
  for (int i = 0; i < 4; ++i) t.floor_settings[static_cast<std::size_t>(i)] = headers[static_cast<std::size_t>(i)];
  t.floor_messages = t.floor_message_store.Floor(floor);
  // The three working parts are copied first, because they are unscrambled together.
  ScrambleFloor({t.map_cells, t.floor_settings.data(), t.floor_messages}, t.floor_keys.Floor(floor)[0],
                ScrambleStep::kLowerByRule);
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) t.room_map.Cell(x, y) = t.map_cells.Cell(x, y, 3);
  }
  Number& identification = t.party.Cell(party_field::kIdentification.cell);
  // The value modulo 1000 decides. 2002 gives 2, which is below 3, so it is cleared; 3000 gives 0
  // and becomes 0; 1005 gives 5 and stays.
  if (Mod(identification, 1000) < kLastFloorKind) identification = 0;
  // 24 blanks erase the notice at the position where it was printed.
  screen.Locate(kNoticeColumn, teleport_layout ? kTeleportNoticeRow : kUsualNoticeRow);
  screen.Print(std::string(24, ' '));
  // A map mode of 0-2 returns to 0; 3 and above stay.
  if (game.control(ca::kMapMode) < kLastFloorKind) game.control(ca::kMapMode) = 0;
}

}  // namespace tavro
