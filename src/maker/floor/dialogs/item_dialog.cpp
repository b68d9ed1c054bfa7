// The item square dialog: the item, free or for sale, how the square names it, and its price.
#include <cmath>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/typed_reply.hpp"
#include "common/wait.hpp"
#include "maker/floor/dialogs/dialog_parts.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kLabelColour = 13;
// A double, so ReadPrice compares the rounded reply before any conversion to int.
constexpr double kHighestPrice = 1000000;

// Every box sits in the band y 403-431, with its label at y 408.
void DrawLabelledBox(Game& game, int x1, int x2, int label_x, const char* label) {
  DrawFramedBox(game.screen(), x1, 403, x2, 431);
  game.screen().DrawText(label_x, 408, 1, 1, kLabelColour, label);
}

bool AskFree(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(7);
  PrintAt(screen, 21, 21, "アイテムは無料で手に入りますか ?");
  DrawLabelledBox(game, 240, 308, 250, "ＹＥＳ");
  DrawLabelledBox(game, 332, 400, 350, "ＮＯ");
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      // Clicks above y 403 are ignored, and so are those in the gap x 309-331 between YES and NO.
      if (x < 240 || x > 400 || y < 403) continue;
      if (x < 309) return true;
      if (x > 331) return false;
      continue;
    }
    if (input.key == "Y" || input.key == "y" || input.key == "+") return true;
    if (input.key == "N" || input.key == "n" || input.key == "-") return false;
  }
}

// The sale's FeatureCode by how the square names its item.
int AskNameDisplay(Game& game) {
  auto& screen = game.screen();
  // The unidentified-name box and key "2" are offered only when settings cell 54 is not 1.
  const bool unidentified_offered = ToInteger(game.state.tables.settings.Cell(54)) != 1;
  PrintBlanksAt(screen, 0, 21, 79);
  PrintBlanksAt(screen, 0, 22, 79);
  screen.FillBox(200, 403, 600, 431, 0);
  screen.SetTextColour(7);
  PrintAt(screen, 21, 21, "アイテム名を表示しますか ?");
  DrawLabelledBox(game, 212, 300, 200, "0 表示しない");
  DrawLabelledBox(game, 352, 440, 340, "1 確定名表示");
  if (unidentified_offered) DrawLabelledBox(game, 492, 596, 480, "2 不確定名表示");
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      // Clicks split by x alone: below 326 (box and gap) hidden, above 466 unidentified, and
      // between them named, so x 400 gives kItemForSaleNamed.
      if (x < 212 || x > 596 || y < 403) continue;
      if (x < 326) return feature::kItemForSaleHidden;
      if (x > 466) {
        if (unidentified_offered) return feature::kItemForSaleUnidentified;
        continue;
      }
      return feature::kItemForSaleNamed;
    }
    if (input.key == "1") return feature::kItemForSaleNamed;
    if (input.key == "0") return feature::kItemForSaleHidden;
    if (input.key == "2" && unidentified_offered) return feature::kItemForSaleUnidentified;
  }
}

// The typed price, rounded half to even; 0 when it is no price of 1-1,000,000.
int ReadPrice(Game& game) {
  auto& screen = game.screen();
  PrintBlanksAt(screen, 0, 21, 79);
  screen.FillBox(200, 403, 600, 431, 0);
  screen.SetTextColour(6);
  PrintAt(screen, 29, 23, "Input 1 - 1000000");
  screen.SetTextColour(7);
  PrintAt(screen, 17, 21, "手にいれるにはいくら支払う必要がありますか ?  ");
  const double price = std::nearbyint(ReadTypedReplyNumber(game));
  // Written as a negation, so a NaN reply also gives 0.
  if (!(price >= 1 && price <= kHighestPrice)) return 0;
  return static_cast<int>(price);
}

}  // namespace

MakerPlace EditItemSquare(Game& game) {
  // The picker opens on the item now in parameter 0.
  const int item = AskSquareItem(game, 21, "どのアイテムが得られますか ?", SlotParameter(game, 0));
  if (game.state.maker.feature_by_key == 0) {
    game.screen().Clear();
  } else {
    PrintBlanksAt(game.screen(), 0, 21, 79);
    PrintBlanksAt(game.screen(), 0, 22, 79);
  }
  if (AskFree(game)) {
    SlotLayer(game, 0) = static_cast<Number>(item * 100 + feature::kItem);
    for (int k = 1; k <= 3; ++k) ClearSlotParameter(game, k);
  } else {
    int code = 0;
    int price = 0;
    // A refused price asks again from the name display, so both the code and the price are always
    // taken from the same pass.
    while (price == 0) {
      code = AskNameDisplay(game);
      price = ReadPrice(game);
    }
    SlotLayer(game, 0) = static_cast<Number>(item * 100 + code);
    // The price is split into two-digit parameters: 123456 gives 56 in layer 3, 34 in layer 2 and
    // 12 in layer 1.
    WriteSlotParameter(game, 3, price % 100);
    WriteSlotParameter(game, 2, price / 100 % 100);
    WriteSlotParameter(game, 1, price / 10000);
  }
  // Unlike the side-panel dialogs, this one redraws the map and returns kEditFeatures.
  RedrawMapAfterDialog(game);
  return MakerPlace::kEditFeatures;
}

}  // namespace tavro
