// The shop's buy-back rate and identification fee (group F of the settings menu).
#include <string>

#include "scenario/game.hpp"
#include "settings_editor/settings_pages.hpp"
#include "settings_editor/town_prices/percent_choice.hpp"

namespace tavro::settings_editor {

namespace {

// One percentage question of the shop page: where its prompt, its two rows of boxes and their
// labels go, and which setting the chosen value is written to.
struct PercentQuestion {
  const char* question;  // white at (19, question_row)
  int question_row;
  SettingField element;
  int top;      // y0: the upper row's top
  int lower;    // y1: the lower row's top
  int text_up;  // t0
  int text_low; // t1
  // PercentChoice treats a click with y above this value as the lower row. It lies 10 below
  // `lower`, so for kBuyBack a click at y 170, in the gap between the rows, still picks the lower
  // row.
  int split;    // a click below this y is the lower row
};

// The upper boxes span y 108-158 and the lower ones 178-228. EditShopPrices later erases exactly x
// 110-562 by y 108-228 and text rows 7-11 to remove this chooser.
constexpr PercentQuestion kBuyBack = {"商品の買い取り価格は売値の何％にしますか ?", 3,
                                      setting::kShopBuyPercent, 108, 178, 7, 11, 168};
constexpr PercentQuestion kIdentify = {"商品の鑑別料金は売値の何％にしますか ?", 14,
                                       setting::kIdentifyPercent, 310, 380, 18, 22, 370};

// Shows the stored value one text row below the question, so it can be reprinted after the value
// changes.
void PrintNow(Game& game, const PercentQuestion& q) {
  PrintText(game, 33, q.question_row + 1, kTextYellow,
            "現在 " + PlainNumberText(game.state.tables.settings.Get(q.element)) + "%");
}

// Draws boxes 0-5 on the upper row and 6-10 on the lower row, with key "A" for 10. It then waits
// until a choice is valid and stores ten times the tenth, so choosing 7 stores 70.
void AskPercent(Game& game, const PercentQuestion& q) {
  for (int v = 0; v <= 5; ++v) {
    DrawChoiceBox(game, 80 * v + 110, q.top, 80 * v + 162, q.top + 50);
    PrintText(game, 10 * v + 12, q.text_up, kTextYellow, std::to_string(v));
    PrintText(game, 10 * v + 16, q.text_up, kTextYellow, NumberField(10 * v, 2));
  }
  for (int v = 6; v <= 10; ++v) {
    const int k = v - 6;
    DrawChoiceBox(game, 80 * k + 110, q.lower, 80 * k + 162, q.lower + 50);
    PrintText(game, 10 * k + 12, q.text_low, kTextYellow, v == 10 ? "A" : std::to_string(v));
    PrintText(game, 10 * k + 15, q.text_low, kTextYellow, PlainNumberText(10 * v));
  }
  PrintNow(game, q);
  PrintText(game, 19, q.question_row, kTextWhite, q.question);
  for (;;) {
    const Answer a = WaitAnswer(game);
    // Clicks outside the whole chooser are dropped here, because PercentChoice tests only the
    // columns and the row split.
    if (a.click && !a.ClickIn({110, q.top, 562, q.lower + 50})) continue;
    const int v = PercentChoice(a, q.split);
    if (v == kNoPercent) continue;
    game.state.tables.settings.Set(q.element, 10 * v);
    return;
  }
}

}  // namespace

void EditShopPrices(Game& game) {
  game.screen().Clear();
  PrintText(game, 9, 1, kTextYellow, "商店");
  AskPercent(game, kBuyBack);
  // When kItemUnidentifiedOff holds 1, only the buy-back rate is asked and the fee question is
  // skipped.
  if (game.state.tables.settings.Get(setting::kItemUnidentifiedOff) == 1) return;
  // Clears the buy-back chooser and its label rows, then reprints that question's current line so
  // the new rate shows above the fee question.
  Erase(game, 110, 108, 562, 228);
  for (int row = 7; row <= 11; ++row) PrintBlanks(game, 10, row, 60);
  PrintNow(game, kBuyBack);
  AskPercent(game, kIdentify);
}

}  // namespace tavro::settings_editor
