// The conditional warp dialog: the condition and its value, then the one destination.
#include <array>
#include <string>
#include <string_view>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/number_chooser.hpp"
#include "common/wait.hpp"
#include "maker/floor/dialogs/destination_dialogs.hpp"
#include "maker/floor/dialogs/dialog_parts.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"
#include "maker/floor/item_picker.hpp"
#include "maker/floor/side_panel.hpp"
#include "maker/floor_map.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kYellow = 13;
constexpr int kConditions = 6;
constexpr std::array<std::string_view, kConditions> kConditionLabels = {
    "1  アイテムが無いとワープ",         "2  アイテムが有るとワープ",         "3  パーティが二人以上だとワープ",
    "4  高レベル者のレベル不足でワープ", "5  低レベル者のレベル不足でワープ", "6  有料でワープ"};

// Numbered from 1 to match the box numbers that ChooseFromBoxColumn returns, so a choice is used
// as a Condition directly.
enum Condition { kItemLacked = 1, kItemHeld, kPartyOfTwo, kHighestLevel, kLowestLevel, kFee };

// A stored 100 is shown as 100000 gold, since AskFee displays 1000 times the parameter.
constexpr Number kHighestFee = 100;  // in thousands of gold

int AskItem(Game& game, int condition) {
  auto& screen = game.screen();
  // Each call starts the picker on its first page.
  game.state.maker.item_picker_page = 0;
  const std::string question =
      std::string("どのアイテムを持ってい") + (condition == kItemLacked ? "ないとワープしますか ?" : "るとワープしますか ?");
  for (;;) {
    ShowItemPage(game);
    PrintAt(screen, 9, 21, 7, question);
    // When PickItem gives no item, the page and the question are drawn again and the wait starts
    // anew.
    if (const std::optional<int> item = PickItem(game, false)) return *item;
  }
}

// The level 1-20 on a grid of twenty boxes.
int AskLevel(Game& game, int condition) {
  auto& screen = game.screen();
  ClearSidePanel(game);
  screen.SetTextColour(7);
  PrintAt(screen, 47, 2, std::string("パーティで最もレベルの") + (condition == kHighestLevel ? "高い" : "低い"));
  PrintAt(screen, 47, 3, "キャラクターのレベルがいくつ");
  PrintAt(screen, 47, 4, "以下ならワープしますか ?");
  DrawTwentyBoxes(game);
  for (int i = 0; i < 20; ++i) {
    const int level = i + 1;
    const int c = i % 4;
    const int r = i / 4;
    screen.DrawText((level < 10 ? 372 : 360) + 66 * c, 137 + 60 * r, 3, 2, kYellow, " " + std::to_string(level));
    // Each box also shows its key: the digit for levels 1-9, then letters from 'A', so level 12
    // shows 'C' and level 20 shows 'K'.
    if (level < 10) {
      screen.DrawText(366 + 66 * c, 146 + 60 * r, 1, 1, kYellow, " " + std::to_string(level));
    } else {
      screen.DrawText(374 + 66 * c, 146 + 60 * r, 1, 1, kYellow, std::string(1, static_cast<char>('A' + level - 10)));
    }
  }
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      if (const std::optional<int> box =
              TwentyBoxAt(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)))) {
        return *box + 1;
      }
      continue;
    }
    // Lower-case letters count too, so 'c' gives level 12.
    const char key = KeyUpper(input.key);
    if (key >= '1' && key <= '9') return key - '0';
    if (key >= 'A' && key <= 'K') return 10 + (key - 'A');
  }
}

// The fee in thousands, 0-100: typed when "J" came by key, else on the number grid. A typed
// fraction is cut to its whole part, so the fee never reaches the layer's low digits.
int AskFee(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  // The code is stored bare here, which drops any parameter the first layer held.
  SlotLayer(game, 0) = static_cast<Number>(feature::kWarpForFee);
  PrintAt(screen, 9, 7, 7, "ワープに必要な金はいくらにしますか ?                     ");
  PrintAt(screen, 21, 9, 6,
          "（千単位）                   現在は " + PlainNumberText(1000.0 * SlotParameter(game, 3)));
  const bool typed = game.state.maker.feature_by_key == 1;
  // A typed 2.5 becomes 2.
  return static_cast<int>(Int(ChooseNumber(game, 0, kHighestFee, typed, 63, 7)));
}

// The map is redrawn under this dialog's own lines, so the floor grid is asked without its generic
// question.
MakerPlace AskDestination(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  DrawFloorMap(game);
  PrintAt(screen, 47, 1, 6, "条件を満たさない場合は");
  PrintAt(screen, 47, 2, 7, "地下何階にワープしますか ?");
  return ChooseDestinationFloor(game, false);
}

}  // namespace

MakerPlace RunConditionalWarpDialog(Game& game) {
  auto& screen = game.screen();
  ClearSidePanel(game);
  PrintAt(screen, 47, 2, 7, "ワープする条件はどれにしますか ?");
  for (int f = 0; f < kConditions; ++f) DrawFramedBox(screen, 376, 102 + 36 * f, 632, 132 + 36 * f);
  screen.SetTextColour(6);
  for (int f = 0; f < kConditions; ++f) PrintAt(screen, 45, 6 + 2 * f, kConditionLabels[static_cast<std::size_t>(f)]);
  const int condition = ChooseFromBoxColumn(game, 376, 632, 102, kConditions);
  int value = 0;
  switch (condition) {
    // The party-size condition has no value. SetPartySizeWarp stores its own code and asks for the
    // floor with its question, and p4 is not written.
    case kPartyOfTwo: return SetPartySizeWarp(game);
    case kItemLacked:
    case kItemHeld:
      SlotLayer(game, 0) = static_cast<Number>(condition == kItemLacked ? feature::kWarpWithoutItem : feature::kWarpWithItem);
      value = AskItem(game, condition);
      break;
    case kHighestLevel:
    case kLowestLevel:
      SlotLayer(game, 0) =
          static_cast<Number>(condition == kHighestLevel ? feature::kWarpByHighestLevel : feature::kWarpByLowestLevel);
      value = AskLevel(game, condition);
      break;
    // Only kFee is left here, since ChooseFromBoxColumn returns 1-6.
    default: value = AskFee(game); break;
  }
  // The value goes into p4 and its low two digits stay. ChooseDestinationFloor leaves p4 in place
  // for these codes.
  WriteSlotParameter(game, 3, value);
  return AskDestination(game);
}

}  // namespace tavro
