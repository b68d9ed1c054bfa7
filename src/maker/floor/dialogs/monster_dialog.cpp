// The monster square dialog: the monster, the items won and the item a rule depends on.
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/list_pages.hpp"
#include "common/wait.hpp"
#include "maker/floor/dialogs/dialog_parts.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"
#include "maker/floor/item_picker.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// One page holds 120 monsters, six columns of 20 rows.
constexpr int kListEntries = 120;
// The next-page box cycles pages 0, 1, 2 and back to 0.
constexpr int kPages = 3;
// Passed to Sleep while the once-only warning stays on screen.
constexpr int kOneSecond = 100;
constexpr ClickBox kNextPageBox{440, 384, 580, 425};

bool DependsOnItem(int code) { return code == feature::kMonsterWithoutItem || code == feature::kMonsterWithItem; }

// The once-in-the-scenario monster may stand in one first slot of a floor only.
bool FloorHasOnceMonster(Game& game) {
  const MapCells& map = game.state.tables.map_cells;
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      if (Mod(map.Cell(x, y, 0), 100) == feature::kMonsterOnce) return true;
    }
  }
  return false;
}

// Clears the whole screen; state i's box spans y 36i + 156 to 36i + 186.
void DrawStateMenu(Game& game) {
  static constexpr const char* kStates[] = {
      "1  他の階に移動してから戻ると再度出現する", "2  一度倒すとデータを初期化しない限り現れない",
      "3  あるアイテムを持っていないときだけ出現する", "4  あるアイテムを持っているときだけ出現する"};
  auto& screen = game.screen();
  screen.Clear();
  screen.SetTextColour(7);
  PrintAt(screen, 21, 6, "モンスターの出現状態はどれにしますか ?");
  screen.SetTextColour(6);
  for (int i = 1; i <= 4; ++i) {
    DrawFramedBox(screen, 160, 36 * i + 156, 512, 36 * i + 186);
    PrintAt(screen, 18, 9 + 2 * i, kStates[i - 1]);
  }
}

int ChooseAppearanceState(Game& game) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (!input.click) {
      const int n = KeyValue(input.key);
      if (n >= 1 && n <= 4) return n;
      continue;
    }
    const int x = ToInteger(game.control(ca::kClickX));
    const int y = ToInteger(game.control(ca::kClickY));
    // A click in a gap of y 36i + 187 to 36i + 191 matches no state and waits again.
    if (x < 160 || x > 512 || y < 192 || y > 330) continue;
    for (int i = 1; i <= 4; ++i) {
      if (y > 36 * i + 155 && y < 36 * i + 187) return i;
    }
  }
}

// The code of a conditional monster: 20, 23, 29 or 30.
int ChooseConditionalCode(Game& game) {
  DrawStateMenu(game);
  auto& screen = game.screen();
  for (;;) {
    // State 2, the once-in-the-scenario monster, falls through to the floor check below.
    switch (ChooseAppearanceState(game)) {
      case 1: return feature::kMonsterUntilLeft;
      case 3: return feature::kMonsterWithoutItem;
      case 4: return feature::kMonsterWithItem;
      default: break;
    }
    if (!FloorHasOnceMonster(game)) return feature::kMonsterOnce;
    // The menu stays drawn; the warning is shown, held, blanked, and the state asked again.
    PrintAt(screen, 19, 20, "シナリオに一度しか出現しないモンスターは");
    PrintAt(screen, 17, 21, "ひとつの階に一箇所しか設定できません");
    game.clock().Sleep(kOneSecond);
    PrintBlanksAt(screen, 19, 20, 50);
    PrintBlanksAt(screen, 17, 21, 50);
  }
}

void ShowMonsterPage(Game& game, int page) {
  auto& screen = game.screen();
  // The page goes into the kListPage control before MHYOJI is called.
  game.control(ca::kListPage) = static_cast<Number>(page);
  MHYOJI(game);
  screen.FillBox(0, 360, 639, 431, 0);
  for (int row = 20; row <= 23; ++row) PrintBlanksAt(screen, 0, row, 79);
  DrawFramedBox(screen, kNextPageBox);
  screen.SetTextColour(6);
  PrintAt(screen, 56, 22, "次のページを見る");
  PrintAt(screen, 19, 23, "（キーボード入力はできません）");
  PrintAt(screen, 20, 22, CurrentMonsterLine(game, SlotParameter(game, 0)));
  screen.SetTextColour(7);
  PrintAt(screen, 19, 21, "どのモンスターが出現しますか ?");
}

// The monster list keeps its own right bound of a column (104c + 109), narrower than the
// item picker's.
int ChooseSquareMonster(Game& game) {
  int page = 0;
  ShowMonsterPage(game, page);
  for (;;) {
    // Clicks only; the line drawn at row 23 says the keyboard does nothing here.
    WaitKeyOrClick(game, WaitFor::kClickOnly);
    const int x = ToInteger(game.control(ca::kClickX));
    const int y = ToInteger(game.control(ca::kClickY));
    if (kNextPageBox.Contains(x, y)) {
      page = (page + 1) % kPages;
      ShowMonsterPage(game, page);
      continue;
    }
    // The next-page box is tested first, since it lies below the list's y limit of 359.
    if (y > 359) continue;
    for (int k = 0; k < kListEntries; ++k) {
      const int c = k / 20;
      const int r = k % 20;
      // Column c spans x 106c + 26 to 104c + 109 and row r y 18r to 18r + 17; on page 1, entry 25
      // (column 1, row 5) returns 120 + 25 + 1 = 146.
      if (ClickBox{106 * c + 26, 18 * r, 104 * c + 109, 18 * r + 17}.Contains(x, y)) {
        return kListEntries * page + k + 1;
      }
    }
  }
}

// The items won: up to three in a row, "無し" ending the list; one for the item rules.
void ChooseRewardItems(Game& game, int code) {
  auto& screen = game.screen();
  for (int n = 1; n <= 3; ++n) {
    // The picker starts on its first page for each item.
    game.state.maker.item_picker_page = 0;
    const int item = PickOneItem(game, true, [&] {
      screen.SetTextColour(7);
      PrintAt(screen, 12, 21, "勝つと得られるアイテム");
      if (DependsOnItem(code)) {
        PrintAt(screen, 34, 21, "は何ですか ?");
      } else {
        PrintAt(screen, 34, 21, "の" + NumberText(static_cast<Number>(n)) + "番目は何ですか?");
        screen.SetTextColour(6);
        PrintAt(screen, 25, 22, "(３つまでです)");
      }
    });
    // "無し" (item 0) clears this parameter and every later one, up to 3.
    if (item == 0) {
      for (int k = n; k <= 3; ++k) ClearSlotParameter(game, k);
      return;
    }
    WriteSlotParameter(game, n, item);
    // The item rules keep only parameter 1, clear 2 and leave 3 for ChooseConditionItem.
    if (DependsOnItem(code)) {
      ClearSlotParameter(game, 2);
      return;
    }
  }
}

void ChooseConditionItem(Game& game) {
  auto& screen = game.screen();
  const int item = PickOneItem(game, false, [&] {
    PrintBlanksAt(screen, 0, 22, 79);
    PrintBlanksAt(screen, 30, 23, 40);
    screen.SetTextColour(7);
    PrintAt(screen, 8, 21, "モンスターの出現条件となるアイテムは何ですか ?");
    screen.SetTextColour(6);
    // Shows the item now in parameter 3, the one being replaced.
    PrintAt(screen, 20, 22, CurrentItemLine(game, SlotParameter(game, 3)));
  });
  WriteSlotParameter(game, 3, item);
}

MakerPlace EditMonsterSquare(Game& game, int code) {
  const int monster = ChooseSquareMonster(game);
  // The 1-based pick is stored 0-based: monster 146 gives 145 * 100 + code.
  SlotLayer(game, 0) = static_cast<Number>((monster - 1) * 100 + code);
  ChooseRewardItems(game, code);
  if (DependsOnItem(code)) ChooseConditionItem(game);
  RedrawMapAfterDialog(game);
  return MakerPlace::kEditFeatures;
}

}  // namespace

MakerPlace EditEntryMonsterSquare(Game& game) { return EditMonsterSquare(game, feature::kMonsterOnArrival); }

MakerPlace EditSearchMonsterSquare(Game& game) { return EditMonsterSquare(game, feature::kMonsterOnSearch); }

// The code is asked before the monster, so a refused once-only monster never reaches the list.
MakerPlace EditConditionalMonsterSquare(Game& game) { return EditMonsterSquare(game, ChooseConditionalCode(game)); }

}  // namespace tavro
