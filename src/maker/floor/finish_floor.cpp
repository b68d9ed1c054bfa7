// The end of a floor's editing.
#include "maker/floor/finish_floor.hpp"

#include <array>
#include <string_view>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "maker/floor_map.hpp"
#include "places/maker_floor_file.hpp"
#include "places/maker_save.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// The prompt changes every 5000 poll counts.
constexpr int kPromptPeriod = 5000;
// Counts wrap to 0 after 30000, which is six whole periods.
constexpr int kPromptCountWrap = 30000;

bool FloorHasUpStairs(const MapCells& map) {
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      // Layer 0 holds slot 1's feature code and layer 4 holds slot 2's; the code is the layer's
      // value mod 100.
      if (Mod(map.Cell(x, y, 0), 100) == feature::kUpStairs || Mod(map.Cell(x, y, 4), 100) == feature::kUpStairs) {
        return true;
      }
    }
  }
  return false;
}

// 30000 steps to 0; both counts show the click prompt, so the wrap does not flicker.
int NextPromptCount(int count) { return count + 1 > kPromptCountWrap ? 0 : count + 1; }

// The wait sleeps no longer than the passes until the other prompt is due.
int PassesToPromptChange(int count) {
  const std::string_view now = FirstFloorPrompt(count);
  int passes = 1;
  // Counts the steps until the prompt differs, e.g. from 4998: 4999 is the same, 5000 differs, so
  // 2. The kPromptCountWrap cap stops the loop even if the prompt never changed.
  for (count = NextPromptCount(count); FirstFloorPrompt(count) == now && passes < kPromptCountWrap; ++passes) {
    count = NextPromptCount(count);
  }
  return passes;
}

// "地下１階では必ず登り階段を設定して下さい" until a key or a click.
void ShowUpStairsNotice(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  PrintAt(screen, 19, 11, "地下１階では必ず登り階段を設定して下さい");
  // The flag is armed before clicks are enabled, so the loop below sees kClickArrived only for a
  // click made during this notice.
  game.control(ca::kClickFlag) = ca::kClickArmed;
  screen.SetTextColour(6);
  game.input().EnableClick(true);
  int count = 0;
  bool shown = false;
  for (;;) {
    // What the poll took is looked at before the sleep: the sleep lasts until the prompt
    // changes, and a key whose press and release came together wakes nothing.
    if (!game.input().PollKey().empty() || game.control(ca::kClickFlag) == ca::kClickArrived) break;
    // Until the first prompt is printed, the wait is a single pass, so a prompt appears at once.
    const int passed = game.input().IdleWhileWaiting(shown ? PassesToPromptChange(count) : 1);
    // No pass elapsed: nothing to advance or print, so poll again.
    if (passed == 0) continue;
    for (int pass = 0; pass < passed; ++pass) count = NextPromptCount(count);
    // Both prompts are as long as each other: the last one printed covers the others.
    PrintAt(screen, 31, 17, FirstFloorPrompt(count));
    shown = true;
  }
  game.input().EnableClick(false);
}

// Settings cell 3 turns on the fourth restriction, the alignment rule.
bool UsesAlignments(Game& game) { return ToInteger(game.state.tables.settings.Cell(3)) != 0; }

// Restriction r is shown in text row 3 + 2r, with key r + 3, and stored in floor_settings element
// r.
int Restrictions(Game& game) { return UsesAlignments(game) ? 4 : 3; }

Number& Setting(Game& game, int element) {
  return game.state.tables.floor_settings[static_cast<std::size_t>(element)];
}

void ShowRestrictionValues(Game& game) {
  static constexpr std::array<std::string_view, 7> kAlignmentRules = {
      "Ｎｏ        ", "善のみ      ", "中立のみ    ", "悪のみ      ",
      "善と中立のみ", "悪と中立のみ", "善と悪のみ  "};
  auto& screen = game.screen();
  // Labels are padded to one width so each print fully covers the label before it; only exactly 1
  // reads as Yes.
  PrintAt(screen, 52, 3, Setting(game, 0) == 1 ? "Ｙｅｓ" : "Ｎｏ  ");
  const Number locating = Setting(game, 1);
  PrintAt(screen, 52, 5, locating == 2 ? "Ｙｅｓ    " : locating == 1 ? "座標のみ可" : "Ｎｏ      ");
  PrintAt(screen, 52, 7, Setting(game, 2) == 1 ? "Ｙｅｓ" : "Ｎｏ  ");
  if (!UsesAlignments(game)) return;
  const Number rule = Setting(game, 3);
  // Any other value, such as 7 or 2.5, prints nothing and leaves the old label on screen.
  if (rule >= 0 && rule <= 6 && rule == Int(rule)) {
    PrintAt(screen, 52, 9, kAlignmentRules[static_cast<std::size_t>(rule)]);
  }
}

void DrawRestrictionsScreen(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  screen.SetTextColour(6);
  PrintAt(screen, 29, 0, "地下" + NumberText(static_cast<Number>(game.state.maker.edit_floor)) + "階");
  for (int r = 0; r < Restrictions(game); ++r) {
    // Box r spans y 48 + 36r to 78 + 36r, e.g. r 3 spans 156-186; ReadRestrictionInput tests the
    // same spans.
    DrawFramedBox(screen, 524, 48 + 36 * r, 628, 78 + 36 * r);
    PrintAt(screen, 64, 3 + 2 * r, std::to_string(r + 3) + "   設定変更");
  }
  PrintAt(screen, 9, 3, "この階ではすべての魔法が使えない");
  PrintAt(screen, 9, 5, "この階では位置確認の魔法が使えない");
  PrintAt(screen, 9, 7, "この階にはテレポートの魔法では来られない");
  if (UsesAlignments(game)) {
    PrintAt(screen, 9, 9, "この階には特定の性格の者しか来られない");
  } else {
    // With alignments off the fourth rule is forced to 0, so no hidden rule reaches the access row
    // on save.
    Setting(game, 3) = 0;
  }
  screen.SetTextColour(7);
  PrintAt(screen, 23, 13, "以上の設定でよろしいですか ?");
  screen.SetTextColour(6);
  DrawFramedBox(screen, 164, 283, 428, 310);
  DrawFramedBox(screen, 164, 337, 428, 364);
  DrawFramedBox(screen, 164, 391, 428, 418);
  PrintAt(screen, 19, 16, "1   この階のデータをＳＡＶＥする");
  PrintAt(screen, 19, 19, "2   ＳＡＶＥしないで終了する");
  PrintAt(screen, 19, 22, "0   この階のデータ修正に戻る");
  ShowRestrictionValues(game);
}

enum class FloorEndChoice { kNone, kSave, kEndUnsaved, kBack, kToggle };

struct RestrictionInput {
  FloorEndChoice choice = FloorEndChoice::kNone;
  int restriction = 0;
};

RestrictionInput ReadRestrictionInput(Game& game) {
  const WaitOutcome input = WaitKeyOrClick(game);
  if (input.click) {
    const int x = ToInteger(game.control(ca::kClickX));
    const int y = ToInteger(game.control(ca::kClickY));
    // Outside the area covering all boxes; the save, unsaved and back boxes are x 164-428 and the
    // restriction boxes x 524-627.
    if (x < 164 || x > 627 || y < 48 || y > 418) return {};
    if (x <= 428 && y >= 283 && y <= 310) return {FloorEndChoice::kSave};
    if (x <= 428 && y >= 337 && y <= 364) return {FloorEndChoice::kEndUnsaved};
    if (x <= 428 && y >= 391 && y <= 418) return {FloorEndChoice::kBack};
    // Between the two box columns.
    if (x < 524) return {};
    for (int r = 0; r < Restrictions(game); ++r) {
      if (y >= 48 + 36 * r && y <= 78 + 36 * r) return {FloorEndChoice::kToggle, r};
    }
    return {};
  }
  if (input.key == "0" || input.key == "O" || input.key == "o") return {FloorEndChoice::kBack};
  const int n = KeyValue(input.key);
  if (n == 1) return {FloorEndChoice::kSave};
  if (n == 2) return {FloorEndChoice::kEndUnsaved};
  // Keys from "3" on toggle restriction n - 3: "6" reaches the alignment rule only when alignments
  // are in use.
  if (n >= 3 && n - 3 < Restrictions(game)) return {FloorEndChoice::kToggle, n - 3};
  return {};
}

// A sub-choice of boxes k = 0..count-1 at (232, top + step k)-(right, top + step k + height).
int ChooseRestrictionValue(Game& game, int count, int top, int step, int height, int right) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      // The bounds cover box 0 to the bottom of the last box; a click in a gap between boxes finds
      // no k and is read again.
      if (x < 232 || x > right || y < top || y > top + step * (count - 1) + height) continue;
      for (int k = 0; k < count; ++k) {
        // For the locating choice (top 319, step 36, height 27), y 360 gives k 1.
        if (y >= top + step * k && y <= top + step * k + height) return k;
      }
      continue;
    }
    if (input.key == "0" || input.key == "O" || input.key == "o") return 0;
    const int n = KeyValue(input.key);
    // Digits 1 to count - 1 choose directly; 0 is reached by the "0"/"O" test above.
    if (input.key.size() == 1 && n >= 1 && n < count) return n;
  }
}

int ChooseLocatingRule(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(7);
  PrintAt(screen, 29, 15, "制限はどれにしますか ?");
  for (int k = 0; k < 3; ++k) DrawFramedBox(screen, 232, 319 + 36 * k, 424, 346 + 36 * k);
  screen.SetTextColour(6);
  PrintAt(screen, 27, 18, "0   制限なし");
  PrintAt(screen, 27, 20, "1   座標のみで地図は不可");
  PrintAt(screen, 27, 22, "2   すべて不可");
  // Three boxes from y 319, 36 pixels apart and 27 high, ending at x 424.
  return ChooseRestrictionValue(game, 3, 319, 36, 27, 424);
}

int ChooseAlignmentRule(Game& game) {
  static constexpr std::array<std::string_view, 6> kLabels = {"1   善のみ",       "2   中立のみ",     "3   悪のみ",
                                                              "4   善と中立のみ", "5   悪と中立のみ", "6   善と悪のみ"};
  auto& screen = game.screen();
  screen.SetTextColour(7);
  PrintAt(screen, 29, 14, "侵入可能な性格は ?");
  for (int k = 0; k < 7; ++k) DrawFramedBox(screen, 232, 288 + 18 * k, 360, 305 + 18 * k);
  screen.SetTextColour(6);
  PrintAt(screen, 27, 16, "0   制限なし");
  for (int k = 1; k <= 6; ++k) PrintAt(screen, 31, 16 + k, kLabels[static_cast<std::size_t>(k - 1)]);
  // Seven boxes from y 288, 18 pixels apart and 17 high, ending at x 360.
  return ChooseRestrictionValue(game, 7, 288, 18, 17, 360);
}

// A toggle swaps 0 and 1; a sub-choice takes its value. Either marks the scenario files due,
// a sub-choice only when its value changed.
void ChangeRestriction(Game& game, int restriction) {
  GameState& state = game.state;
  Number& value = Setting(game, restriction);
  if (restriction == 0 || restriction == 2) {
    // Restrictions 0 and 2 are yes/no: 1 becomes 0 and 0 becomes 1.
    value = 1 - value;
    state.editor[ep::kFloorRuleChanged] = 1;
    ShowRestrictionValues(game);
    return;
  }
  auto& screen = game.screen();
  // Clears the save boxes and rows 13-23, where the sub-choice is drawn; the whole screen is
  // redrawn after it.
  screen.FillBox(164, 283, 428, 418, 0);
  for (int row = 13; row <= 23; ++row) PrintBlanksAt(screen, 9, row, 65);
  const int chosen = restriction == 1 ? ChooseLocatingRule(game) : ChooseAlignmentRule(game);
  if (static_cast<Number>(chosen) != value) state.editor[ep::kFloorRuleChanged] = 1;
  value = static_cast<Number>(chosen);
  DrawRestrictionsScreen(game);
}

bool AccessRulesChanged(GameState& state) {
  // Compares both access columns of each snapshotted floor with the values held when the snapshot
  // was taken.
  for (int f = 0; f < kSnapshotFloors; ++f) {
    for (int c = 0; c < 2; ++c) {
      if (state.tables.floor_access_rules.Cell(f, c) !=
          state.maker.floor_access_snapshot[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)]) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

const char* FirstFloorPrompt(int count) {
  // E.g. count 7000 gives 7000 / 5000 = 1, odd, so the key prompt.
  return (count / kPromptPeriod) % 2 == 0 ? "Click Left Button" : "   Hit Any Key   ";
}

MakerPlace FinishFloorEditing(Game& game) {
  MakerState& maker = game.state.maker;
  // Only floor 1 needs an up staircase.
  if (maker.edit_floor == 1 && !FloorHasUpStairs(game.state.tables.map_cells)) {
    ShowUpStairsNotice(game);
    game.screen().Clear();
    DrawFloorMap(game);
    // The feature editor shows the letters whichever editor asked to end the floor;
    // otherwise the moving cursor would erase them for good.
    maker.floor_edit_mode = 2;
    return MakerPlace::kEditFeatures;
  }
  DrawRestrictionsScreen(game);
  for (;;) {
    const RestrictionInput input = ReadRestrictionInput(game);
    switch (input.choice) {
      // Unrecognised input: read again.
      case FloorEndChoice::kNone: break;
      // The screen stays; the loop reads the next input.
      case FloorEndChoice::kToggle: ChangeRestriction(game, input.restriction); break;
      case FloorEndChoice::kSave: return MakerPlace::kSaveEditedFloor;
      case FloorEndChoice::kEndUnsaved: return MakerPlace::kShowFloorEndMenu;
      case FloorEndChoice::kBack:
        game.screen().Clear();
        DrawFloorMap(game);
        return MakerPlace::kShowFloorEditMenu;
    }
  }
}

MakerPlace SaveEditedFloor(Game& game) {
  GameState& state = game.state;
  const int floor = state.maker.edit_floor;
  // Access row floor - 1 takes settings 2 and 3 (the teleport and alignment rules), so floor 1 is
  // row 0.
  state.tables.floor_access_rules.Cell(floor - 1, 0) = Setting(game, 2);
  state.tables.floor_access_rules.Cell(floor - 1, 1) = Setting(game, 3);
  state.editor[ep::kArgument] = static_cast<Number>(floor);
  // Reset to 0 so the next test play reads the new files.
  game.control(ca::kFloorsCurrent) = 0;
  SaveFloorFile(game);
  // The scenario files are written only when a restriction was marked changed or the access rows
  // differ from their snapshot.
  if (state.editor[ep::kFloorRuleChanged] == 1 || AccessRulesChanged(state)) SaveScenarioFiles(game);
  return MakerPlace::kShowFloorEndMenu;
}

}  // namespace tavro
